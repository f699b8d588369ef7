// The window on a desktop scaled for larger text, as the test process was
// started (QT_SCALE_FACTOR; ctest runs these tests at 1, 1.25, 1.5 and 2):
// Qt leaves the window unscaled, the window font grows by the scale, the
// controls grow by the grown font's text height, and every caption still fits
// its control.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <algorithm>
#include <cmath>
#include <set>

#include "components/DisplayScale.h"
#include "components/Glyphs.h"
#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

double DesktopScale() {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

class ScaledDesktopTest : public MainWindowTest {
protected:
    int Measured() const { return QFontMetrics(form.Client()->font()).height(); }
    int Scaled(int length) const { return (length * Measured() + 13 / 2) / 13; }
};

TEST_F(ScaledDesktopTest, QtDrawsTheWindowUnscaled) {
    EXPECT_EQ(form.Window()->devicePixelRatioF(), 1.0);
    EXPECT_EQ(ui::DisplayDpi(), std::lround(96 * DesktopScale()));
}

TEST_F(ScaledDesktopTest, WindowFontGrowsByTheScale) {
    const QFont font = form.Client()->font();
    if (ui::DisplayDpi() == 96) {
        // Unscaled: the bitmap face as designed, unsmoothed.
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
        EXPECT_EQ(font.pixelSize(), 11);
        EXPECT_TRUE(font.styleStrategy() & QFont::NoAntialias);
        EXPECT_EQ(Measured(), 13);
    } else {
        EXPECT_EQ(font.pixelSize(), (11 * ui::DisplayDpi() + 48) / 96);
        EXPECT_GT(Measured(), 13);
    }
}

TEST_F(ScaledDesktopTest, ControlsGrowByTheTextHeight) {
    const struct {
        const char* name;
        QRect designed;
    } kControls[] = {
        {"RadioGroup1", {8, 24, 161, 89}}, {"RadioButton2", {16, 56, 113, 17}}, {"BitBtn1", {16, 80, 145, 25}},
        {"BitBtn4", {312, 344, 145, 25}},  {"StringGrid1", {8, 120, 137, 57}},
    };
    for (const auto& c : kControls) {
        const QRect r = c.designed;
        const QWidget* control = Control(c.name);
        EXPECT_EQ(QRect(control->mapTo(form.Client(), QPoint(0, 0)), control->size()), QRect(Scaled(r.x()), Scaled(r.y()), Scaled(r.width()), Scaled(r.height())))
            << c.name;
    }
    // A field's height is its font's text height and its border.
    EXPECT_EQ(Control("Edit1")->geometry(), QRect(Scaled(248), Scaled(120), Scaled(41), Measured() + 8));
    // Accept sizes the grid's box and its cells on the same scale.
    AcceptOrder(form, 3);
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    EXPECT_EQ(grid->size(), QSize(Scaled(200), Scaled(90)));
    EXPECT_EQ(grid->visualRect(grid->model()->index(0, 0)).size(), QSize(Scaled(64), Scaled(25)));
}

int GreenPixels(const QImage& image) {
    int green = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            green += qAlpha(p) > 128 && qGreen(p) > qRed(p) + 64 && qGreen(p) > qBlue(p) + 64;
        }
    return green;
}

// The buttons' pictures grow with the text, drawn anew at that size: with
// smooth edges (partly see-through pixels), which a stretched 18-pixel
// picture never has. Unscaled they are the pixel pictures themselves.
TEST_F(ScaledDesktopTest, ButtonPicturesGrowWithTheText) {
    const int side = Scaled(ui::kGlyphSize);
    for (const char* name : {"BitBtn1", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"}) {
        auto* button = qobject_cast<QPushButton*>(Control(name));
        ASSERT_EQ(button->iconSize(), QSize(side, side)) << name;
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled}) {
            const QImage picture = button->icon().pixmap(button->iconSize(), mode).toImage();
            ASSERT_EQ(picture.size(), QSize(side, side)) << name;
            bool smooth = false;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x) smooth |= qAlpha(picture.pixel(x, y)) % 255 != 0;
            EXPECT_EQ(smooth, side != ui::kGlyphSize) << name << " mode " << mode;
        }
    }
    // On the window: the tick of «Прийняти» covers its area grown by the scale.
    auto* accept = qobject_cast<QPushButton*>(Control("BitBtn1"));
    const int unscaled = GreenPixels(accept->icon().pixmap(ui::kGlyphSize).toImage());
    const double growth = double(side) * side / (ui::kGlyphSize * ui::kGlyphSize);
    const int drawn = GreenPixels(accept->grab().toImage());
    EXPECT_GE(drawn, 0.55 * growth * unscaled) << side;
    EXPECT_LE(drawn, 1.45 * growth * unscaled) << side;
}

// Each caption's text fits inside what its control leaves for it.
TEST_F(ScaledDesktopTest, NoCaptionIsCut) {
    AcceptOrder(form, 2);
    for (const char* name : {"RadioButton1", "RadioButton2"}) {
        auto* radio = qobject_cast<QRadioButton*>(Control(name));
        QStyleOptionButton option;
        option.initFrom(radio);
        option.text = radio->text();
        const QRect room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        EXPECT_LE(radio->fontMetrics().horizontalAdvance(radio->text()), room.width()) << name;
        EXPECT_LE(radio->fontMetrics().height(), room.height()) << name;
    }
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"}) {
        auto* button = qobject_cast<QPushButton*>(Control(name));
        constexpr int kBevelAndMargins = 2 * 4, kSpacing = 4;
        const int needed = button->iconSize().width() + kSpacing + button->fontMetrics().horizontalAdvance(button->text());
        EXPECT_LE(needed, button->width() - kBevelAndMargins) << name;
        EXPECT_LE(button->fontMetrics().height(), button->height() - kBevelAndMargins) << name;
    }
    auto* group = qobject_cast<QGroupBox*>(Control("RadioGroup1"));
    EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width() - 16);
    // A cell shows its text 2 pixels below its top edge; a field's text sits
    // inside its border.
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    EXPECT_LE(2 + grid->fontMetrics().height(), grid->visualRect(grid->model()->index(0, 0)).height());
    for (const char* name : {"Edit1", "Edit2"})
        EXPECT_LE(Control(name)->fontMetrics().height(), Control(name)->contentsRect().height()) << name;
}

// The captions as drawn: the ink of «другого порядку» and «третього
// порядку» spans the text's whole width (less a letter's side bearing), so
// no letter is cut off at the control's edge.
TEST_F(ScaledDesktopTest, RadioCaptionsAreDrawnWhole) {
    for (const char* name : {"RadioButton1", "RadioButton2"}) {
        auto* radio = qobject_cast<QRadioButton*>(Control(name));
        const QImage drawn = radio->grab().toImage();
        const QRgb background = drawn.pixel(drawn.width() - 1, 0);
        QStyleOptionButton option;
        option.initFrom(radio);
        const int textStart = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).left();
        int right = -1, left = drawn.width();
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = textStart; x < drawn.width(); ++x)
                if (drawn.pixel(x, y) != background) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_GE(right - left + 1, radio->fontMetrics().horizontalAdvance(radio->text()) - Scaled(3))
            << name << ": the caption is cut";
    }
}

// The round mark grows with the text as the control does; unscaled it is
// drawn unsmoothed: every pixel of it in one of the classic colours.
TEST_F(ScaledDesktopTest, RadioMarkGrowsWithTheTextAndIsCrispUnscaled) {
    auto* radio = qobject_cast<QRadioButton*>(Control("RadioButton1"));
    QStyleOptionButton option;
    option.initFrom(radio);
    const QRect mark = radio->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
    EXPECT_EQ(mark.width(), 12 * Measured() / 13);
    if (ui::DisplayDpi() != 96) return;
    const QImage drawn = radio->grab().toImage();
    const QPalette& palette = radio->palette();
    const std::set<QRgb> classic = {palette.color(QPalette::Window).rgb(), palette.color(QPalette::Dark).rgb(),
                                    palette.color(QPalette::Shadow).rgb(), palette.color(QPalette::Midlight).rgb(),
                                    palette.color(QPalette::Light).rgb(),  palette.color(QPalette::Base).rgb(),
                                    palette.color(QPalette::Text).rgb()};
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            EXPECT_TRUE(classic.contains(drawn.pixel(x, y))) << "smoothed pixel at " << x << "," << y << ": "
                                                             << RgbAt(drawn, x, y);
}

}  // namespace
