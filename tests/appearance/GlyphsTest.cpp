// Each bitmap button's 18 x 18 picture: a picture of its own, in colour on a
// see-through background while the button is enabled, and in greys (a grey
// silhouette with its white shadow) while it is disabled. That the committed
// pictures are the ones drawn by resources/glyphs/draw_glyphs.py is checked
// by the glyphs_match_their_drawing test.

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "components/Glyphs.h"
#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

using ui::ButtonKind;

// The colour a picture is mostly drawn in.
enum class Hue { Green, Red, Teal, Any };

// The expected look of one button. ownGlyph names the picture for a Custom kind and stays empty
// for the others; hue set to Any skips the check of the dominant colour.
struct ButtonGlyph {
    const char* button;
    ButtonKind kind;
    const char* ownGlyph;
    Hue hue;
};

// Order matters here: EachKindHasAPictureOfItsOwn picks its entries by index.
const ButtonGlyph kButtonGlyphs[] = {
    {"BitBtn1", ButtonKind::Ok, "", Hue::Green},      {"BitBtn2", ButtonKind::Ok, "", Hue::Green},
    {"BitBtn3", ButtonKind::Custom, "clear", Hue::Any}, {"BitBtn4", ButtonKind::No, "", Hue::Red},
    {"BitBtn5", ButtonKind::Help, "", Hue::Teal},     {"BitBtn6", ButtonKind::Retry, "", Hue::Green},
};

// Converting to one fixed format lets pictures be compared by colour and alpha, whatever format
// the pixmap gave back.
QImage Picture(const QIcon& icon, QIcon::Mode mode) {
    return icon.pixmap(ui::kGlyphSize, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Partly see-through pixels are left out, so the size of the result counts only the fully drawn
// ones.
std::vector<QRgb> OpaquePixels(const QImage& picture) {
    std::vector<QRgb> opaque;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) opaque.push_back(picture.pixel(x, y));
    return opaque;
}

bool IsGrey(QRgb p) { return qRed(p) == qGreen(p) && qGreen(p) == qBlue(p); }

// Green and red must be strictly the largest channel, so a tie of green and blue falls through to
// Teal: (0,128,0) is Green, (0,128,128) is Teal, and white or yellow end as Any.
Hue HueOf(QRgb p) {
    if (qGreen(p) > qRed(p) && qGreen(p) > qBlue(p)) return Hue::Green;
    if (qRed(p) > qGreen(p) && qRed(p) > qBlue(p)) return Hue::Red;
    if (qGreen(p) == qBlue(p) && qGreen(p) > qRed(p)) return Hue::Teal;
    return Hue::Any;
}

// Every pixel is either fully see-through or fully drawn, the corners are
// see-through, and between a tenth and nine tenths of the picture is drawn.
void ExpectPictureOnSeeThroughBackground(const QImage& picture, const char* what) {
    // The size comes first because the loops below read up to pixel 17,17. A failed ASSERT leaves
    // only this helper; the calling test goes on.
    ASSERT_EQ(picture.size(), QSize(18, 18)) << what;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            ASSERT_TRUE(alpha == 0 || alpha == 255) << what << " at " << x << "," << y;
        }
    for (QPoint corner : {QPoint(0, 0), QPoint(17, 0), QPoint(0, 17), QPoint(17, 17)})
        EXPECT_EQ(qAlpha(picture.pixel(corner)), 0) << what << " corner " << corner.x() << "," << corner.y();
    const size_t drawn = OpaquePixels(picture).size();
    // Integer division gives bounds of 32 and 291 out of 324 pixels, so 33 to 290 drawn pixels
    // pass.
    EXPECT_GT(drawn, 18u * 18 / 10) << what;
    EXPECT_LT(drawn, 18u * 18 * 9 / 10) << what;
}

TEST(GlyphIconTest, AColourPictureWhenEnabledAndAGreyOneWhenDisabled) {
    for (const ButtonGlyph& glyph : kButtonGlyphs) {
        SCOPED_TRACE(glyph.button);
        const QIcon icon = ui::GlyphIcon(glyph.kind, glyph.ownGlyph);
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(QIcon::Normal), QList<QSize>{QSize(18, 18)});
        EXPECT_EQ(icon.availableSizes(QIcon::Disabled), QList<QSize>{QSize(18, 18)});

        const QImage enabled = Picture(icon, QIcon::Normal);
        ExpectPictureOnSeeThroughBackground(enabled, "enabled");
        const std::vector<QRgb> colours = OpaquePixels(enabled);
        // all_of is also true for an empty list, so a picture with no opaque pixel fails here too.
        EXPECT_FALSE(std::all_of(colours.begin(), colours.end(), IsGrey)) << "the enabled picture has colour";
        if (glyph.hue != Hue::Any) {
            const auto inHue = std::count_if(colours.begin(), colours.end(),
                                             [&](QRgb p) { return HueOf(p) == glyph.hue; });
            // Doubling the count asks for a strict majority without halving: of 101 pixels, 51
            // pass and 50 fail.
            EXPECT_GT(2 * size_t(inHue), colours.size()) << "mostly drawn in its colour";
        }

        const QImage disabled = Picture(icon, QIcon::Disabled);
        ExpectPictureOnSeeThroughBackground(disabled, "disabled");
        const std::vector<QRgb> greys = OpaquePixels(disabled);
        // An empty list would pass this check; the least number of drawn pixels tested just above
        // catches that.
        EXPECT_TRUE(std::all_of(greys.begin(), greys.end(), IsGrey)) << "the disabled picture is grey";
        EXPECT_NE(enabled, disabled);
    }
}

TEST(GlyphIconTest, EachKindHasAPictureOfItsOwn) {
    // Entry 1 is left out because BitBtn2 shares the Ok kind with BitBtn1, so their pictures are
    // equal.
    const ButtonGlyph* const kinds[] = {&kButtonGlyphs[0], &kButtonGlyphs[2], &kButtonGlyphs[3], &kButtonGlyphs[4],
                                        &kButtonGlyphs[5]};
    for (const ButtonGlyph* a : kinds)
        for (const ButtonGlyph* b : kinds) {
            if (a == b) continue;
            EXPECT_NE(Picture(ui::GlyphIcon(a->kind, a->ownGlyph), QIcon::Normal),
                      Picture(ui::GlyphIcon(b->kind, b->ownGlyph), QIcon::Normal))
                << a->button << " and " << b->button;
        }
}

TEST(GlyphIconTest, UnknownOwnPictureGivesNoIcon) {
    EXPECT_TRUE(ui::GlyphIcon(ButtonKind::Custom, "no such picture").isNull());
    EXPECT_TRUE(ui::GlyphIcon(ButtonKind::Custom, "").isNull());
}

class ButtonGlyphTest : public MainWindowTest {};

TEST_F(ButtonGlyphTest, EachButtonCarriesItsKindsPicture) {
    for (const ButtonGlyph& glyph : kButtonGlyphs) {
        const auto* button = qobject_cast<QPushButton*>(Control(glyph.button));
        // The cast gives null for a control that is not a push button, so stop before it is
        // dereferenced.
        ASSERT_NE(button, nullptr) << glyph.button;
        EXPECT_EQ(button->iconSize(), QSize(18, 18)) << glyph.button;
        // QIcon has no equality operator, so both icons are rendered and their pixels compared, in
        // each mode.
        const QIcon kinds = ui::GlyphIcon(glyph.kind, glyph.ownGlyph);
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            EXPECT_EQ(Picture(button->icon(), mode), Picture(kinds, mode)) << glyph.button << " mode " << mode;
    }
}

}  // namespace
