// The report area as it is seen: a two-row determinant stays two rows tall,
// brackets and bars look different, an order-3 Cramer report with fractions
// fits the window's opening width, and a screen reader reads the plain text.
// Each picture is the area's own painting, grabbed, at device pixel ratios 1 and 2.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <string>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "companion/ReportView.h"
#include "companion/linalg/ReportModel.h"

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

TEST_F(ReportViewTest, AScreenReaderReadsThePlainText) {
    linalg::ReportBuilder report;
    report.Display().Text("Δ = ").Determinant(twoByTwo).Text(" = ").Number(5);
    view.setAccessibleName(QStringLiteral("Результат"));
    view.SetReport(report.lines, linalg::NumberStyle('.'));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&view);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Результат"));
    EXPECT_EQ(accessible->text(QAccessible::Value), view.PlainText());
    EXPECT_EQ(view.PlainText().toStdString(), "    │2  1│\nΔ = │1  3│ = 5\n");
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

}  // namespace
