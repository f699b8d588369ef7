// Colours read back from a grab of the whole window, as a person sees them.

#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

const std::string kMoneyGreen = "rgb(192,220,192)";
const std::string kSilver = "rgb(192,192,192)";
const std::string kWhite = "rgb(255,255,255)";

// Counts the pixels of one colour inside a rectangle of an image.
int CountOf(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return count;
}

class PaintTest : public MainWindowTest {};

TEST_F(PaintTest, ClientAreaIsMoneyGreen) {
    const QImage shot = Grab();
    // Open ground, away from every control: beside the buttons, under the
    // radio group, at the bottom edge.
    for (const QPoint& ground : {QPoint(200, 60), QPoint(100, 220), QPoint(470, 380), QPoint(0, 388)})
        EXPECT_EQ(RgbAt(shot, ground.x(), ground.y()), kMoneyGreen) << ground.x() << "," << ground.y();
}

TEST_F(PaintTest, LabelsAreOpaqueOnTheWindowColour) {
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"}) {
        const QWidget* label = Control(name);
        EXPECT_TRUE(label->autoFillBackground()) << name;
        EXPECT_EQ(label->palette().color(label->backgroundRole()), QColor(192, 220, 192)) << name;
    }
}

TEST_F(PaintTest, TitleIsWhiteOnMoneyGreen) {
    const QImage shot = Grab();
    const QRect title = Control("Label1")->geometry();
    EXPECT_GT(CountOf(shot, title, 0xFFFFFF), 20) << "white pixels of the title";
    EXPECT_GT(CountOf(shot, title, 0xC0DCC0), title.width() * title.height() / 2) << "ground within the title";
    // Nothing but white letters smoothed into the ground: no dark pixel.
    for (int y = title.top(); y <= title.bottom(); ++y)
        for (int x = title.left(); x <= title.right(); ++x)
            ASSERT_GE(qGray(shot.pixel(x, y)), qGray(qRgb(192, 220, 192)) - 1) << x << "," << y;
}

class GridPaintTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

// Silver lines right of and below each 64 x 25 cell; whatever the cells leave
// of the box inside its border is white like the cells. (The cells probed lie
// in the last row: the current cell, top left, is highlighted while the grid
// has no focus.)
TEST_P(GridPaintTest, SilverLinesAndWhiteSpareStrip) {
    const int order = GetParam();
    AcceptOrder(form, order);
    const auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    const QImage shot = Grab();
    const QPoint inner = grid->geometry().topLeft() + QPoint(2, 2);  // inside the sunken border
    const QRect box = grid->geometry().adjusted(2, 2, -2, -2);
    for (int i = 0; i < order; ++i) {
        const int line = 64 + 65 * i;
        const int lineAcross = 26 * i + 25;
        EXPECT_EQ(RgbAt(shot, inner.x() + line, inner.y() + 10), kSilver) << "vertical line " << i;
        EXPECT_EQ(RgbAt(shot, inner.x() + 10, inner.y() + lineAcross), kSilver) << "horizontal line " << i;
        EXPECT_EQ(RgbAt(shot, inner.x() + line - 1, inner.y() + 26 * (order - 1) + 10), kWhite)
            << "cell left of line " << i;
    }
    const int cellsRight = inner.x() + 65 * order;
    const int cellsBottom = inner.y() + 26 * order;
    ASSERT_LE(cellsRight, box.right()) << "no strip to the right";
    ASSERT_LE(cellsBottom, box.bottom()) << "no strip below";
    for (int y = box.top(); y <= box.bottom(); ++y)
        EXPECT_EQ(RgbAt(shot, cellsRight, y), kWhite) << "strip right, y=" << y;
    for (int x = box.left(); x <= box.right(); ++x)
        EXPECT_EQ(RgbAt(shot, x, cellsBottom), kWhite) << "strip below, x=" << x;
}

INSTANTIATE_TEST_SUITE_P(BothOrders, GridPaintTest, ::testing::Values(2, 3));

// Solve is disabled until an order is accepted: its picture is the grey copy
// and its caption is etched, grey letters over a white shadow.
TEST_F(PaintTest, DisabledButtonShowsGreyPictureAndEtchedCaption) {
    ASSERT_FALSE(Control("BitBtn2")->isEnabled());
    const QImage disabled = Control("BitBtn2")->grab().toImage();
    const QImage enabled = Control("BitBtn1")->grab().toImage();  // the same OK picture
    const QRect inside = disabled.rect().adjusted(3, 3, -3, -3);   // within the bevel
    constexpr QRgb kGlyphGreen = 0x008000, kGlyphLightGreen = 0x00FF00;
    EXPECT_GT(CountOf(enabled, inside, kGlyphGreen), 0);
    EXPECT_EQ(CountOf(disabled, inside, kGlyphGreen) + CountOf(disabled, inside, kGlyphLightGreen), 0);

    const QPalette palette = Control("BitBtn2")->palette();
    const QRgb greyText = palette.color(QPalette::Disabled, QPalette::ButtonText).rgb() & 0xFFFFFF;
    const QRgb shadow = palette.color(QPalette::Disabled, QPalette::Light).rgb() & 0xFFFFFF;
    ASSERT_NE(greyText, shadow);
    // The caption lies right of the 18-pixel picture.
    const QRect caption = inside.adjusted(inside.width() / 4, 0, 0, 0);
    EXPECT_GT(CountOf(disabled, caption, greyText), 10);
    EXPECT_GT(CountOf(disabled, caption, shadow), 10);
    EXPECT_EQ(CountOf(disabled, caption, 0x000000), 0) << "black letters on a disabled button";
    EXPECT_EQ(CountOf(enabled, caption, shadow), 0) << "etched letters on an enabled button";
}

}  // namespace
