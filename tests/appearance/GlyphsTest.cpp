// Each bitmap button's 18 x 18 picture: the left half of its 36 x 18 sheet
// when enabled, the right half when disabled, with the sheet's background
// colour see-through.

#include <QIcon>
#include <QImage>
#include <QPushButton>

#include "Glyphs.h"
#include "ShownWindow.h"
#include "glyphs/clear.xpm"
#include "glyphs/help.xpm"
#include "glyphs/no.xpm"
#include "glyphs/ok.xpm"
#include "glyphs/retry.xpm"

namespace {

using ui::ButtonKind;

struct ButtonGlyph {
    const char* button;
    ButtonKind kind;
    const char* ownGlyph;
    const char* const* sheet;
};

const ButtonGlyph kButtonGlyphs[] = {
    {"BitBtn1", ButtonKind::Ok, "", ok_xpm},       {"BitBtn2", ButtonKind::Ok, "", ok_xpm},
    {"BitBtn3", ButtonKind::Custom, "clear", clear_xpm}, {"BitBtn4", ButtonKind::No, "", no_xpm},
    {"BitBtn5", ButtonKind::Help, "", help_xpm},   {"BitBtn6", ButtonKind::Retry, "", retry_xpm},
};

// Where the picture must match its half of the sheet: see-through on the
// background colour, the sheet's own colour elsewhere.
void ExpectPictureFromSheet(const QImage& picture, const QImage& sheet, int halfLeft, const char* what) {
    ASSERT_EQ(picture.size(), QSize(18, 18)) << what;
    const QRgb background = sheet.pixel(0, sheet.height() - 1);
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const QRgb want = sheet.pixel(halfLeft + x, y);
            const QRgb got = drawn.pixel(x, y);
            if (want == background)
                ASSERT_EQ(qAlpha(got), 0) << what << " at " << x << "," << y;
            else
                ASSERT_EQ(got, want | 0xFF000000u) << what << " at " << x << "," << y;
        }
}

bool AllGrey(const QImage& picture) {
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb p = drawn.pixel(x, y);
            if (qAlpha(p) != 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) return false;
        }
    return true;
}

TEST(GlyphIconTest, HoldsBothHalvesOfTheSheetAtEighteenPixels) {
    for (const ButtonGlyph& glyph : kButtonGlyphs) {
        const QIcon icon = ui::GlyphIcon(glyph.kind, glyph.ownGlyph);
        ASSERT_FALSE(icon.isNull()) << glyph.button;
        EXPECT_EQ(icon.availableSizes(QIcon::Normal), QList<QSize>{QSize(18, 18)}) << glyph.button;
        EXPECT_EQ(icon.availableSizes(QIcon::Disabled), QList<QSize>{QSize(18, 18)}) << glyph.button;
        const QImage sheet(glyph.sheet);
        ASSERT_EQ(sheet.size(), QSize(36, 18)) << glyph.button;
        ExpectPictureFromSheet(icon.pixmap(18, QIcon::Normal).toImage(), sheet, 0, glyph.button);
        ExpectPictureFromSheet(icon.pixmap(18, QIcon::Disabled).toImage(), sheet, 18, glyph.button);
        EXPECT_FALSE(AllGrey(icon.pixmap(18, QIcon::Normal).toImage())) << glyph.button;
        EXPECT_TRUE(AllGrey(icon.pixmap(18, QIcon::Disabled).toImage())) << glyph.button;
    }
}

TEST(GlyphIconTest, UnknownOwnPictureGivesNoIcon) {
    EXPECT_TRUE(ui::GlyphIcon(ButtonKind::Custom, "no such picture").isNull());
    EXPECT_TRUE(ui::GlyphIcon(ButtonKind::Custom, "").isNull());
}

class ButtonGlyphTest : public ShownWindowTest {};

TEST_F(ButtonGlyphTest, EachButtonCarriesItsKindsPicture) {
    for (const ButtonGlyph& glyph : kButtonGlyphs) {
        const auto* button = qobject_cast<QPushButton*>(Control(glyph.button));
        ASSERT_NE(button, nullptr) << glyph.button;
        EXPECT_EQ(button->iconSize(), QSize(18, 18)) << glyph.button;
        const QImage sheet(glyph.sheet);
        ExpectPictureFromSheet(button->icon().pixmap(18, QIcon::Normal).toImage(), sheet, 0, glyph.button);
        ExpectPictureFromSheet(button->icon().pixmap(18, QIcon::Disabled).toImage(), sheet, 18, glyph.button);
    }
}

}  // namespace
