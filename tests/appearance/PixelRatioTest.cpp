// The window on a screen that draws each logical pixel as 2 x 2 device
// pixels while its dpi for fonts stays 96, as a Wayland session scaled by 2
// does: ctest runs these tests on the headless platform with such a screen
// (offscreen-pixel-ratio-2.json), which takes the same path through Qt as
// the Wayland platform (the screen's own device pixel ratio, with Qt's window
// scaling off). The window text is then drawn in the outline face at its
// designed size, each letter at its place, never the bitmap strike spread
// over doubled advances.

#include <QFontInfo>
#include <QFontMetrics>
#include <QRadioButton>

#include "components/DisplayScale.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

class PixelRatioTest : public MainWindowTest {};

TEST_F(PixelRatioTest, WindowTextIsDrawnInTheOutlineFace) {
    ASSERT_EQ(form.Window()->devicePixelRatioF(), 2.0) << "the test runs on a screen of device pixel ratio 2";
    EXPECT_EQ(ui::DevicePixelRatio(), 2.0);
    const QFont font = form.Client()->font();
    EXPECT_NE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(font.pixelSize(), 11) << "the dpi for fonts is 96: the size as designed";

    // The caption «третього порядку» as drawn: its ink spans twice its
    // logical width in device pixels (within a letter's slack), and the
    // outline face shades its edges between the text and background colours.
    auto* radio = qobject_cast<QRadioButton*>(Control("RadioButton2"));
    const QImage drawn = radio->grab().toImage();
    ASSERT_EQ(drawn.width(), 2 * radio->width());
    const QRgb background = drawn.pixel(drawn.width() - 1, 0);
    int left = drawn.width(), right = -1;
    bool shaded = false;
    const int textStart = 2 * 20;  // right of the round mark
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = textStart; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            if (pixel == background) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            if (qGray(pixel) > 20 && qGray(pixel) < qGray(background) - 20) shaded = true;
        }
    const int logicalWidth = radio->fontMetrics().horizontalAdvance(radio->text());
    EXPECT_NEAR(right - left + 1, 2 * logicalWidth, 2 * 4);
    EXPECT_TRUE(shaded) << "the text is drawn smoothed, in the outline face";
}

}  // namespace
