#include "companion/ReportFiles.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <memory>

#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace {

constexpr int kDialogColumns = 90;
constexpr int kDialogLines = 26;

// Numbers in full: a saved or printed report is read with every digit.
linalg::NumberStyle FileStyle(char separator) { return linalg::NumberStyle::Whole(separator); }

constexpr const char* kFixedPitchFamily = "DejaVu Sans Mono";
constexpr int kPrintPointSize = 9;

QString HtmlPage(const linalg::WorkedReport& report, char separator) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"uk\"><head><meta charset=\"utf-8\">"
                          "<title>Kelvano</title></head>\n<body>\n") +
           QString::fromStdString(linalg::Html(report, FileStyle(separator))) + QStringLiteral("\n</body></html>\n");
}

// The report as a rich-text document, in a fixed-pitch face so its matrices
// keep their columns on paper and in a word processor.
std::unique_ptr<QTextDocument> RichDocument(const linalg::WorkedReport& report, char separator) {
    auto document = std::make_unique<QTextDocument>();
    QFont font(QString::fromLatin1(kFixedPitchFamily));
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(kPrintPointSize);
    document->setDefaultFont(font);
    document->setHtml(HtmlPage(report, separator));
    return document;
}

QByteArray LatexDocument(const linalg::WorkedReport& report, char separator) {
    const std::string body = linalg::Latex(report, FileStyle(separator));
    if (body.find("\\documentclass") != std::string::npos) return QByteArray::fromStdString(body);
    return QByteArray("\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n\\usepackage[T2A]{fontenc}\n"
                      "\\usepackage[ukrainian]{babel}\n\\usepackage{amsmath}\n\\begin{document}\n") +
           QByteArray::fromStdString(body) + QByteArray("\\end{document}\n");
}

[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    throw Exception(rtl::Win1251FromUtf8("Не вдалося записати файл «" + path.toStdString() + "»: " +
                                         reason.toStdString()));
}

std::unique_ptr<QFile> OpenForWriting(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) CannotWrite(path, file->errorString());
    return file;
}

void Finish(QFile& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError) CannotWrite(file.fileName(), file.errorString());
    file.close();
}

}  // namespace

void SaveReport(const linalg::WorkedReport& report, QString path, char separator) {
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != "htm" && suffix != "html" && suffix != "odt" && suffix != "pdf" && suffix != "tex") {
        path += QStringLiteral(".html");
        suffix = QStringLiteral("html");
    }
    const auto file = OpenForWriting(path);
    if (suffix == "odt") {
        QTextDocumentWriter writer(file.get(), "odf");
        if (!writer.write(RichDocument(report, separator).get())) CannotWrite(path, file->errorString());
    } else if (suffix == "pdf") {
        QPdfWriter writer(file.get());
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setTitle(QStringLiteral("Kelvano"));
        RichDocument(report, separator)->print(&writer);
    } else if (suffix == "tex") {
        file->write(LatexDocument(report, separator));
    } else {
        file->write(HtmlPage(report, separator).toUtf8());
    }
    Finish(*file);
}

std::unique_ptr<QFileDialog> ReportFileDialog(QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromUtf8("Зберегти звіт"), QString(),
                                                QString::fromUtf8("Сторінка HTML (*.html *.htm);;"
                                                                  "Документ ODT (*.odt);;"
                                                                  "Документ PDF (*.pdf);;"
                                                                  "Документ LaTeX (*.tex)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog opens at a size made for a 96-dpi font: room for
    // kDialogColumns characters by kDialogLines lines of the font in use.
    const QFontMetrics metrics(dialog->font());
    dialog->resize(dialog->sizeHint().expandedTo(
        QSize(metrics.averageCharWidth() * kDialogColumns, metrics.lineSpacing() * kDialogLines)));
    return dialog;
}

QString ChooseReportFile(QWidget* parent) {
    const std::unique_ptr<QFileDialog> dialog = ReportFileDialog(parent);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return QString();
    return dialog->selectedFiles().first();
}

bool AskForPrinter(QPrinter& printer, QWidget* parent) {
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void PrintReport(const linalg::WorkedReport& report, char separator, const PrinterChooser& choose, QWidget* parent) {
    QPrinter printer;
    if (!choose(printer, parent)) return;
    RichDocument(report, separator)->print(&printer);
}
