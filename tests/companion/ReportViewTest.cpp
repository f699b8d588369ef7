// The report area as it is seen: a two-row determinant stays two rows tall,
// brackets and bars look different, an order-3 Cramer report with fractions
// fits the window's opening width; and as it is heard: a screen reader reads
// the report in words and moves through it by keys.
// Each picture is the area's own painting, grabbed, at device pixel ratios 1 and 2.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <string>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "companion/ReportView.h"
#include "companion/linalg/ReportModel.h"
#include "RationalLiteral.h"

namespace {

using linalg::Matrix;

bool Dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// What the area's viewport shows, in device pixels at a pixel ratio.
QImage Painted(QWidget* viewport, qreal ratio) {
    QPixmap pixmap(viewport->size() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    viewport->render(&pixmap);
    return pixmap.toImage();
}

// The longest unbroken vertical stroke, and the height from the first inked row to the last.
struct Ink {
    int longestStroke = 0;
    int top = -1, bottom = -1;
    int Height() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink InkOf(const QImage& image, int fromX = 0) {
    Ink ink;
    for (int x = fromX; x < image.width(); ++x) {
        int run = 0;
        for (int y = 0; y < image.height(); ++y) {
            run = Dark(image, x, y) ? run + 1 : 0;
            ink.longestStroke = std::max(ink.longestStroke, run);
            if (run > 0) {
                if (ink.top < 0 || y < ink.top) ink.top = y;
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

class ReportViewTest : public ::testing::Test {
protected:
    // A view showing one display: the text, "A = " unless given, then the block.
    QImage Show(const linalg::MatrixBlock& block, qreal ratio, const std::string& before = "A = ") {
        linalg::ReportBuilder report;
        report.Display().Text(before).Block(block);
        view.SetReport(report.lines, linalg::NumberStyle('.'));
        view.resize(400, 200);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
        return Painted(view.viewport(), ratio);
    }

    ReportView view{nullptr};
    const Matrix twoByTwo{{2, 1}, {1, 3}};
};

TEST_F(ReportViewTest, ATwoByTwoDeterminantIsAtMostThreeTextLinesTall) {
    const int line = QFontMetrics(view.font()).lineSpacing();
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const Ink ink = InkOf(Show(linalg::MatrixBlock(twoByTwo, linalg::MatrixBlock::Frame::Bars), ratio));
        EXPECT_GT(ink.Height(), ratio * line) << "the determinant is not drawn on two rows";
        EXPECT_LE(ink.Height(), ratio * 3 * line);
    }
}

// Bars are straight: one stroke nearly as tall as the ink. Round brackets
// curve: no vertical stroke runs two thirds of their height.
TEST_F(ReportViewTest, BracketsAndBarsAreDistinct) {
    for (const qreal ratio : {1.0, 2.0}) {
        SCOPED_TRACE(ratio);
        const Ink bars = InkOf(Show(linalg::MatrixBlock(twoByTwo, linalg::MatrixBlock::Frame::Bars), ratio));
        const Ink brackets = InkOf(Show(linalg::MatrixBlock(twoByTwo), ratio));
        EXPECT_GE(bars.longestStroke, bars.Height() * 9 / 10);
        EXPECT_LT(brackets.longestStroke, brackets.Height() * 2 / 3);
        EXPECT_GT(brackets.Height(), QFontMetrics(view.font()).lineSpacing() * ratio);
    }
}

// The augmented bar, thinner than a pixel, is drawn wherever the text
// before it puts it: a rule that fell between the pixels' centres once
// vanished from a practice chain's first matrix.
TEST_F(ReportViewTest, AnAugmentedBarIsDrawnWhereverItFalls) {
    const linalg::MatrixBlock augmented(twoByTwo, linalg::MatrixBlock::Frame::Parentheses, 1);
    for (const std::string before : {"", "A", "A =", "A = ", "~ ", "x", "xx", "1", "11", "111", "W"}) {
        SCOPED_TRACE(before);
        const Ink ink = InkOf(Show(augmented, 1.0, before));
        EXPECT_GE(ink.longestStroke, ink.Height() * 9 / 10) << "no straight bar";
    }
}

// A screen reader reads a text of the report in words, a line per report
// line and per matrix row, and the arrows move its caret: by line, by
// character, by word, to a line's ends and the report's.
TEST_F(ReportViewTest, AScreenReaderReadsTheReportInWordsAndMovesByLines) {
    linalg::ReportBuilder report;
    report.Caption("Головний визначник системи:");
    report.Display().Text("Δ = ").Determinant(twoByTwo).Text(" = ").Number(5);
    report.Verdict("Єдиний розв'язок:");
    report.Answer().Text("x_1 = ").NumberWithDecimal(Q("1/3"));
    view.setAccessibleName(QStringLiteral("Результат"));
    view.SetReport(report.lines, linalg::NumberStyle('.'));
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.setFocus();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Результат"));
    EXPECT_TRUE(accessible->state().readOnly);
    EXPECT_TRUE(accessible->state().multiLine);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    const QString words = QString::fromUtf8(
        "Головний визначник системи:\n"
        "дельта дорівнює визначник 2 на 2:\nрядок 1: 2, 1\nрядок 2: 1, 3\nкінець визначника дорівнює 5\n"
        "Єдиний розв'язок:\n"
        "x індекс 1 дорівнює дріб 1 на 3, приблизно 0.333333333333333\n");
    EXPECT_EQ(text->text(0, text->characterCount()), words);
    EXPECT_NE(view.PlainText().toStdString().find("│2  1│"), std::string::npos) << "the page's own text is kept for copying";

    const auto lineAtCaret = [&] {
        int start = 0, end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
    };
    struct Move {
        QKeyCombination key;
        const char* line;  // the line the caret is then on
        int column;        // the caret's place in it
    };
    const Move moves[] = {
        {Qt::Key_Down, "дельта дорівнює визначник 2 на 2:", 0},
        {Qt::Key_Down, "рядок 1: 2, 1", 0},
        {Qt::Key_Right, "рядок 1: 2, 1", 1},
        {Qt::CTRL | Qt::Key_Right, "рядок 1: 2, 1", 6},
        {Qt::Key_End, "рядок 1: 2, 1", 13},
        {Qt::Key_Down, "рядок 2: 1, 3", 0},
        {Qt::Key_Up, "рядок 1: 2, 1", 0},
        {Qt::CTRL | Qt::Key_End, "x індекс 1 дорівнює дріб 1 на 3, приблизно 0.333333333333333", 0},
        {Qt::CTRL | Qt::Key_Right, "x індекс 1 дорівнює дріб 1 на 3, приблизно 0.333333333333333", 2},
        {Qt::CTRL | Qt::Key_Left, "x індекс 1 дорівнює дріб 1 на 3, приблизно 0.333333333333333", 0},
        {Qt::CTRL | Qt::Key_Left, "Єдиний розв'язок:", 7},
        {Qt::CTRL | Qt::Key_Home, "Головний визначник системи:", 0},
        {Qt::Key_Up, "Головний визначник системи:", 0},
    };
    for (const Move& move : moves) {
        QTest::keyClick(&view, move.key.key(), move.key.keyboardModifiers());
        const int caret = text->cursorPosition();
        const int lineStart = caret == 0 ? 0 : static_cast<int>(words.lastIndexOf(QLatin1Char('\n'), caret - 1)) + 1;
        // The line with its break, as AT-SPI gives lines: a reader drops the
        // last character as the break, which must not be the last digit.
        EXPECT_EQ(lineAtCaret(), QString::fromUtf8(move.line) + QLatin1Char('\n'))
            << QKeySequence(move.key).toString().toStdString();
        EXPECT_EQ(caret - lineStart, move.column) << QKeySequence(move.key).toString().toStdString();
    }

    // The text has one run of attributes, the whole of it: a reader speaks a
    // line run by run.
    int runStart = -1, runEnd = -1;
    text->attributes(5, &runStart, &runEnd);
    EXPECT_EQ(runStart, 0);
    EXPECT_EQ(runEnd, text->characterCount());

    // A selection made with Shift covers whole report lines for the reader;
    // Ctrl+C still copies the page's own text.
    QTest::keyClick(&view, Qt::Key_Down);
    QTest::keyClick(&view, Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(text->selectionCount(), 1);
    int from = 0, to = 0;
    text->selection(0, &from, &to);
    EXPECT_EQ(text->text(from, to), words.section(QLatin1Char('\n'), 1, 4) + QLatin1Char('\n'));
    EXPECT_EQ(view.SelectedText(), view.PlainText().mid(view.PlainText().indexOf(QLatin1Char('\n')) + 1, 1));
}

// The caret's report line is kept in view as the arrows move down a long report.
TEST_F(ReportViewTest, TheCaretsLineIsKeptInView) {
    linalg::ReportBuilder report;
    for (int i = 0; i < 60; ++i) report.Sentence("Рядок звіту " + std::to_string(i + 1));
    view.SetReport(report.lines, linalg::NumberStyle('.'));
    view.resize(300, 150);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&view)->textInterface();
    for (int i = 0; i < 40; ++i) QTest::keyClick(&view, Qt::Key_Down);
    const QRect caret = text->characterRect(text->cursorPosition());
    const QRect shown(view.viewport()->mapToGlobal(QPoint(0, 0)), view.viewport()->size());
    EXPECT_GT(view.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(shown.contains(caret)) << "the caret's line is out of view";
}

// 2x - y/2 + 3z = 1, x + 4y - 2z/3 = 2, 3x + y + z = 3: a Sarrus line with
// fractions, far wider than the window, broken into rows that fit it.
TEST_F(MatrixWindowTest, AnOrderThreeCramerReportWithFractionsNeedsNoSidewaysScrolling) {
    ChooseSizeByTyping(form, 3, 3);
    EnterByTyping(form, {{"1", "2", "3"}, {{"2", "-1/2", "3"}, {"1", "4", "-2/3"}, {"3", "1", "1"}}});
    Click(form.ButtonOf(linalg::Method::Cramer));
    ASSERT_NE(Output(), "");
    auto* area = static_cast<QAbstractScrollArea*>(form.ResultMemo->Widget());
    QApplication::processEvents();
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    QScrollBar* down = area->verticalScrollBar();
    ASSERT_GT(down->maximum(), 0) << "a report this long scrolls down";
    // Page by page, nothing reaches the area's right edge.
    const int edge = 3;
    for (int at = 0;; at = std::min(at + down->pageStep(), down->maximum())) {
        down->setValue(at);
        const QImage page = Painted(area->viewport(), 1);
        const Ink rightEdge = InkOf(page, page.width() - edge);
        EXPECT_EQ(rightEdge.Height(), 0) << "ink at the right edge, scrolled to " << at;
        if (at == down->maximum()) break;
    }
}

// After a method a screen reader is told its verdict and answer; every
// control of every tab has a name of its own.
TEST_F(MatrixWindowTest, AMethodsVerdictIsAnnouncedAndEveryControlIsNamed) {
    ChooseSizeByTyping(form, 3, 3);
    EnterByTyping(form, {{"3", "1", "5"}, {{"1", "1", "0"}, {"1", "-1", "0"}, {"0", "0", "1"}}});
    Click(form.ButtonOf(linalg::Method::Gauss));
    EXPECT_EQ(form.Announced().toStdString(), "Єдиний розв'язок: x дорівнює 2, y дорівнює 1, z дорівнює 5");
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(form.ResultMemo->Widget())->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text(0, text->characterCount()).contains(QString::fromUtf8("z дорівнює 5")));
    Click(form.ButtonOf(linalg::Method::Determinant));
    EXPECT_EQ(form.Announced().toStdString(), "визначник A дорівнює мінус 2");

    for (int tab = 0; tab < form.ResultTabs->count(); ++tab) {
        form.ResultTabs->setCurrentIndex(tab);
        for (QWidget* control : form.Window()->findChildren<QWidget*>()) {
            // A control is what Tab reaches; a spin box's field is the box's own.
            const bool proxy = qobject_cast<QAbstractSpinBox*>(control->parentWidget()) != nullptr;
            if (!(control->focusPolicy() & Qt::TabFocus) || !control->isVisible() || proxy) continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(accessible, nullptr);
            EXPECT_FALSE(accessible->text(QAccessible::Name).trimmed().isEmpty())
                << "on the tab " << form.ResultTabs->tabText(tab).toStdString() << ": an unnamed "
                << control->metaObject()->className() << " " << control->objectName().toStdString();
        }
    }
}

}  // namespace
