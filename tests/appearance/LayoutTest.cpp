// Where every control lies on the client area, which lies above which, and
// how the grid's box holds its cells at both orders.

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <vector>

#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/TestProductFolder.h"

namespace {

struct Placement {
    const char* name;
    QRect bounds;
};

// Controls whose size is their own, not their caption's.
const Placement kFixedPlacements[] = {
    {"RadioGroup1", {8, 24, 161, 89}},     {"RadioButton1", {16, 40, 113, 17}},
    {"RadioButton2", {16, 56, 113, 17}},   {"BitBtn1", {16, 80, 145, 25}},
    {"BitBtn2", {312, 32, 145, 25}},       {"BitBtn3", {312, 56, 145, 25}},
    {"StringGrid1", {8, 120, 137, 57}},    {"BitBtn4", {312, 344, 145, 25}},
    {"BitBtn5", {312, 104, 145, 25}},      {"BitBtn6", {312, 80, 145, 25}},
    {"Edit1", {248, 120, 41, 21}},         {"Edit2", {248, 152, 41, 21}},
    {"Edit3", {248, 184, 41, 21}},         {"Edit4", {48, 296, 57, 21}},
    {"Edit5", {48, 320, 57, 21}},          {"Edit6", {48, 344, 57, 21}},
    {"Edit7", {160, 320, 57, 21}},
};

// Auto-sized labels: the top-left corner is stored, the size is the caption's.
const Placement kLabelCorners[] = {
    {"Label1", {160, 0, 0, 0}},  {"Label3", {16, 296, 0, 0}}, {"Label4", {16, 320, 0, 0}},
    {"Label5", {16, 344, 0, 0}}, {"Label6", {120, 320, 0, 0}},
};

// Creation order, which is the stacking order from the bottom up; the radio
// buttons lie inside their group, above it.
const char* const kCreationOrder[] = {
    "Label1",  "Label2",  "Label3",  "Label4",  "Label5", "Label6", "RadioGroup1", "BitBtn1", "BitBtn2", "BitBtn3", "StringGrid1", "BitBtn4", "BitBtn5", "BitBtn6",
    "Edit1",   "Edit2",   "Edit3",   "Edit4",   "Edit5",  "Edit6",  "Edit7",
};

QSize CaptionExtent(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    return {metrics.horizontalAdvance(label->text()), metrics.height()};
}

class LayoutTest : public MainWindowTest {
protected:
    // Where a control lies on the client area, if it lies inside another.
    QRect OnClient(const QWidget* control) const {
        return {control->mapTo(form.Client(), QPoint(0, 0)), control->size()};
    }
};

TEST_F(LayoutTest, WindowHasItsCaptionAndOuterPlace) {
    const QWidget* window = form.Window();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelvano"));
    // The offscreen platform draws a frame of its own, as a window manager does.
    ASSERT_FALSE(window->frameGeometry().size() == window->size()) << "no frame drawn";
    EXPECT_EQ(window->frameGeometry(), QRect(229, 129, 486, 416));
    EXPECT_EQ(form.Client()->size(), window->size());
}

// With no frame drawn, the classic one is assumed: the outer 486 x 416 less a
// 4-pixel border all round and a 19-pixel title bar.
TEST(UnframedWindowTest, ClientIsTheOuterSizeLessTheClassicFrame) {
    TForm1 form{kTestProductFolder};
    form.Window()->setWindowFlag(Qt::FramelessWindowHint);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    ASSERT_EQ(form.Window()->frameGeometry().size(), form.Window()->size()) << "a frame is drawn";
    EXPECT_EQ(form.Window()->geometry(), QRect(229, 129, 478, 389));
    EXPECT_EQ(form.Client()->size(), QSize(478, 389));
}

TEST_F(LayoutTest, ControlsLieAtTheirStoredBounds) {
    for (const Placement& placement : kFixedPlacements)
        EXPECT_EQ(OnClient(Control(placement.name)), placement.bounds) << placement.name;
}

TEST_F(LayoutTest, LabelsSizeThemselvesToTheirCaptions) {
    for (const Placement& placement : kLabelCorners) {
        const auto* label = qobject_cast<QLabel*>(Control(placement.name));
        ASSERT_NE(label, nullptr) << placement.name;
        EXPECT_FALSE(label->text().isEmpty()) << placement.name;
        EXPECT_EQ(label->geometry(), QRect(placement.bounds.topLeft(), CaptionExtent(label))) << placement.name;
    }
    // The window font's captions measure as designed.
    EXPECT_EQ(Control("Label3")->size(), QSize(13, 13));
    EXPECT_EQ(Control("Label6")->size(), QSize(31, 13));
}

TEST_F(LayoutTest, VerdictLabelGrowsFromItsLeftEdge) {
    const auto* verdict = qobject_cast<QLabel*>(Control("Label2"));
    // Empty, it measures as one space of the window font.
    EXPECT_EQ(verdict->geometry(), QRect(24, 256, 3, 13));
    Reach(Stage::Order2Solved);
    ASSERT_FALSE(verdict->text().isEmpty());
    EXPECT_EQ(verdict->geometry(), QRect(QPoint(24, 256), CaptionExtent(verdict)));
    EXPECT_GT(verdict->width(), 3);
}

TEST_F(LayoutTest, LaterCreatedControlsLieAbove) {
    QStringList stacking;
    for (QObject* child : form.Client()->children())
        if (child->isWidgetType()) stacking << child->objectName();
    QStringList created;
    for (const char* name : kCreationOrder) created << QString::fromLatin1(name);
    EXPECT_EQ(stacking, created);
    QStringList inGroup;
    for (QObject* child : Control("RadioGroup1")->children())
        if (child->isWidgetType()) inGroup << child->objectName();
    EXPECT_EQ(inGroup, QStringList({"RadioButton1", "RadioButton2"}));

    // Where two controls share pixels, the later one is the one found there.
    const struct {
        QPoint point;
        const char* topmost;
    } kOverlaps[] = {
        {{380, 56}, "BitBtn3"},       // BitBtn2's bottom row
        {{380, 80}, "BitBtn6"},       // BitBtn3's bottom row
        {{380, 104}, "BitBtn6"},      // BitBtn5's top row
        {{17, 41}, "RadioButton1"},   // inside RadioGroup1
        {{17, 57}, "RadioButton2"},
        {{160, 104}, "BitBtn1"},
    };
    for (const auto& overlap : kOverlaps) {
        const QWidget* found = form.Client()->childAt(overlap.point);
        ASSERT_NE(found, nullptr) << overlap.topmost;
        EXPECT_EQ(found->objectName(), QString::fromLatin1(overlap.topmost));
    }
}

// The orders accepted one after another; the grid's box follows the last.
struct GridBox {
    std::vector<int> accepted;
    QSize box;
};

void PrintTo(const GridBox& grid, std::ostream* out) {
    for (int order : grid.accepted) *out << order << ' ';
}

class GridBoxTest : public MainWindowTest, public ::testing::WithParamInterface<GridBox> {};

TEST_P(GridBoxTest, HoldsEveryCellWithoutScrollBars) {
    for (int order : GetParam().accepted) AcceptOrder(form, order);
    const int order = GetParam().accepted.back();
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    ASSERT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->geometry(), QRect(QPoint(8, 120), GetParam().box));
    EXPECT_EQ(grid->model()->rowCount(), order);
    EXPECT_EQ(grid->model()->columnCount(), order);
    // A 2-pixel sunken border; 64 x 25 cells, each with its 1-pixel line.
    EXPECT_EQ(grid->frameWidth(), 2);
    EXPECT_EQ(grid->frameShadow(), QFrame::Sunken);
    EXPECT_TRUE(grid->showGrid());
    for (int i = 0; i < order; ++i) {
        EXPECT_EQ(grid->columnWidth(i), 65);
        EXPECT_EQ(grid->rowHeight(i), 26);
    }
    const QRect viewport = grid->viewport()->rect();
    for (int row = 0; row < order; ++row)
        for (int col = 0; col < order; ++col)
            EXPECT_TRUE(viewport.contains(grid->visualRect(grid->model()->index(row, col))))
                << "cell " << row << "," << col << " of " << viewport.width() << "x" << viewport.height();
    EXPECT_FALSE(grid->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(grid->verticalScrollBar()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Orders, GridBoxTest,
                         ::testing::Values(GridBox{{2}, {135, 60}}, GridBox{{3}, {200, 90}},
                                           GridBox{{3, 2}, {135, 60}}, GridBox{{2, 3}, {200, 90}},
                                           GridBox{{3, 3}, {200, 90}}));

}  // namespace
