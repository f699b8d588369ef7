// Saving and printing the report: each format written into a temporary
// folder and read back, a file that cannot be written reported in the error
// box, and the keys. The file and printer choosers are replaced, so no
// dialog ever waits for a click.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "rtl/Win1251.h"

namespace {

// x + 2y = 1, 3x + 4y = 0: x = -2, y = 3/2.
const SystemTexts kSystem = {{"1", "0"}, {{"1", "2"}, {"3", "4"}}};

class SaveReportTest : public MatrixWindowTest {
protected:
    void SetUp() override {
        MatrixWindowTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        form.chooseSaveFile = [this](QWidget*) { return chosen_; };
        EnterByTyping(form, kSystem);
        Click(form.ButtonOf(linalg::Method::Cramer));
        ASSERT_NE(Output(), "");
    }

    QByteArray SaveAs(const QString& name) {
        chosen_ = folder_.filePath(name);
        Click(form.SaveButton);
        QFile file(chosen_);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return file.readAll();
    }

    QTemporaryDir folder_;
    QString chosen_;
};

// One page, not a page nested in another, its mathematics as MathML. What a
// browser shows of it is checked in report-formats.py.
TEST_F(SaveReportTest, HtmlIsOnePageWithMathMl) {
    const QByteArray page = SaveAs(QStringLiteral("report.html"));
    ASSERT_TRUE(page.startsWith("<!DOCTYPE html>")) << page.left(80).toStdString();
    for (const char* element : {"<html", "<head", "<body", "</html>"}) EXPECT_EQ(page.count(element), 1) << element;
    EXPECT_TRUE(page.contains("<math")) << page.toStdString();
}

// An OpenDocument text is a zip whose first entry, stored uncompressed,
// names its type; the text itself lies compressed in content.xml.
TEST_F(SaveReportTest, OdtIsAnOpenDocumentText) {
    const QByteArray odt = SaveAs(QStringLiteral("report.odt"));
    EXPECT_TRUE(odt.startsWith("PK\x03\x04"));
    EXPECT_TRUE(odt.contains("mimetypeapplication/vnd.oasis.opendocument.text"));
    EXPECT_TRUE(odt.contains("content.xml"));
    EXPECT_TRUE(odt.contains("Object 1/content.xml")) << "a formula object";
}

// An Office Open XML document is a zip holding word/document.xml.
TEST_F(SaveReportTest, DocxIsAWordDocument) {
    const QByteArray docx = SaveAs(QStringLiteral("report.docx"));
    EXPECT_TRUE(docx.startsWith("PK\x03\x04"));
    EXPECT_TRUE(docx.contains("[Content_Types].xml"));
    EXPECT_TRUE(docx.contains("word/document.xml"));
}

TEST_F(SaveReportTest, PdfIsAPdfDocument) {
    const QByteArray pdf = SaveAs(QStringLiteral("report.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << pdf.left(16).toStdString();
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
}

TEST_F(SaveReportTest, LatexIsADocumentWithTheReport) {
    const QByteArray tex = SaveAs(QStringLiteral("report.tex"));
    EXPECT_TRUE(tex.contains("\\documentclass")) << tex.toStdString();
    EXPECT_TRUE(tex.contains("\\begin{document}"));
    EXPECT_TRUE(tex.trimmed().endsWith("\\end{document}"));
}

TEST_F(SaveReportTest, ANameWithoutAFormatGetsHtml) {
    SaveAs(QStringLiteral("report"));
    EXPECT_TRUE(QFile::exists(folder_.filePath(QStringLiteral("report.html"))));
}

TEST_F(SaveReportTest, CtrlSSavesFromAnywhereInTheWindow) {
    chosen_ = folder_.filePath(QStringLiteral("by-key.html"));
    QTest::keyClick(form.ResultMemo->Widget(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(chosen_));
}

TEST_F(SaveReportTest, CancellingTheChoiceWritesNothing) {
    chosen_.clear();
    Click(form.SaveButton);
    EXPECT_TRUE(QDir(folder_.path()).isEmpty());
}

TEST_F(SaveReportTest, AFileThatCannotBeWrittenIsReported) {
    for (const QString& name : {QStringLiteral("missing/report.pdf"), QStringLiteral("missing/report.html")}) {
        SCOPED_TRACE(name.toStdString());
        std::vector<std::string> boxes;
        const ErrorBoxPresenterGuard recorder([&](const std::string&, const std::string& text) {
            boxes.push_back(rtl::Utf8FromWin1251(text));
        });
        SaveAs(name);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].starts_with("Не вдалося записати файл «" + chosen_.toStdString() + "»")) << boxes[0];
        EXPECT_FALSE(QFile::exists(chosen_));
    }
}

// Printing onto a PDF printer stands for a real one.
TEST_F(SaveReportTest, PrintPrintsOnTheChosenPrinter) {
    const QString path = folder_.filePath(QStringLiteral("printed.pdf"));
    int asked = 0;
    form.choosePrinter = [&](QPrinter& printer, QWidget*) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    QTest::keyClick(form.ResultMemo->Widget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    QFile printed(path);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF-"));
}

}  // namespace
