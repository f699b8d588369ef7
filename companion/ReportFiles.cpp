/*
 * Writes a worked report to a file or onto a printer, and builds the dialogs that ask where.
 * SaveReport picks the format from the path's ending, opens the file, puts converted text or PDF
 * pages into it and closes it through Finish, so a failed open, page or flush ends in the one
 * exception CannotWrite throws. Printing asks the chooser first, then paints the same lines in the
 * same number style.
 */
#include "companion/ReportFiles.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>
#include <algorithm>
#include <optional>

#include "companion/markup/ReportFormats.h"
#include "companion/typeset/PagedReport.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace {

constexpr int kDialogColumns = 90;
constexpr int kDialogLines = 26;

// Numbers in full: a saved or printed report is read with every digit.
linalg::NumberStyle FileStyle(char separator) { return linalg::NumberStyle::Whole(separator); }

// Does not return, so callers need no branch after it. The message is put together in UTF-8 and
// converted once, whole, to Windows-1251.
[[noreturn]] void CannotWrite(const QString& path, const QString& reason) {
    throw Exception(rtl::Win1251FromUtf8("Не вдалося записати файл «" + path.toStdString() + "»: " +
                                         reason.toStdString()));
}

std::unique_ptr<QFile> OpenForWriting(const QString& path) {
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) CannotWrite(path, file->errorString());
    return file;
}

// Buffered bytes may fail only on their way to the disk, so the flush and the error state are
// checked before the file is closed.
void Finish(QFile& file) {
    if (!file.flush() || file.error() != QFileDevice::NoError) CannotWrite(file.fileName(), file.errorString());
    file.close();
}

// "Сторінка HTML (*.html *.htm);;Документ ODT (*.odt);;…" in the dialog's order.
std::string DialogFilters() {
    std::vector<const markup::FormatRow*> offered;
    for (const markup::FormatRow& row : markup::FormatTable())
        if (row.dialogName) offered.push_back(&row);
    // Pointers are sorted, so the table itself keeps its order.
    std::sort(offered.begin(), offered.end(), [](auto* a, auto* b) { return a->dialogOrder < b->dialogOrder; });
    std::string filters;
    for (const markup::FormatRow* row : offered) {
        filters += (filters.empty() ? "" : ";;") + std::string(row->dialogName) + " (";
        for (size_t k = 0; k < row->endings.size(); ++k) filters += (k ? " *." : "*.") + std::string(row->endings[k]);
        filters += ")";
    }
    return filters;
}

}  // namespace

void SaveReport(const linalg::WorkedReport& report, QString path, char separator) {
    // Only what follows the last dot counts, in either case of letters: "a.PDF" is a PDF, while
    // "report.v2" becomes "report.v2.html".
    const QString suffix = QFileInfo(path).suffix().toLower();
    std::optional<markup::ReportFormat> format = markup::FormatOfEnding(suffix.toStdString());
    // A name with no ending of a format the dialog offers is saved as HTML.
    if (!format || !markup::RowOf(*format).dialogName) {
        path += QStringLiteral(".html");
        format = markup::ReportFormat::Html;
    }
    const auto file = OpenForWriting(path);
    if (format != markup::ReportFormat::Pdf) {
        file->write(QByteArray::fromStdString(markup::Written(*format, report.Lines(), FileStyle(separator))));
    } else {
        // The writer lives in this block so that its destructor has run before Finish flushes and
        // closes the file under it.
        QPdfWriter writer(file.get());
        writer.setTitle(QStringLiteral("Kelvano"));
        if (!typeset::PaintPages(report.Lines(), FileStyle(separator), writer)) CannotWrite(path, file->errorString());
    }
    Finish(*file);
}

std::unique_ptr<QFileDialog> ReportFileDialog(QWidget* parent) {
    auto dialog = std::make_unique<QFileDialog>(parent, QString::fromUtf8("Зберегти звіт"), QString(),
                                                QString::fromStdString(DialogFilters()));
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
    // The chooser sets this printer up; when it answers false, nothing is painted.
    QPrinter printer;
    if (!choose(printer, parent)) return;
    typeset::PaintPages(report.Lines(), FileStyle(separator), printer);
}
