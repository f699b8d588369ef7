#include "components/ClassicLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QPalette>
#include <QStyle>

#include "components/ClassicStyle.h"
#include "components/DisplayScale.h"

namespace ui {
namespace {

constexpr const char* kWindowFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
// Its proportions are close to the window font's, so captions that fit at 96
// dpi fit in their scaled controls too (a wider face would be cut off).
constexpr const char* kScaledWindowFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
// An installed system face, so fontconfig knows it already: named, not loaded
// from its file again (loading a file costs more than a million instructions
// at start-up). Its regular weight is the one a plain font asks for.
constexpr const char* kTitleFamily = "Yanone Kaffeesatz";
constexpr const char* kFallbackFamily = "DejaVu Sans";  // always installed with Qt on Debian
constexpr int kWindowFontCharacterHeight = 11;
constexpr int kTitleFontCharacterHeight = 19;

// The family a font file provides, loaded once; the fallback when the file
// is missing or unreadable.
QString FamilyFromFile(const char* path) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString::fromLatin1(kFallbackFamily) : families.first();
}

const QString& WindowFamily() {
    static const QString family = FamilyFromFile(kWindowFontFile);
    return family;
}

const QString& ScaledWindowFamily() {
    static const QString family = FamilyFromFile(kScaledWindowFontFile);
    return family;
}

// Unshaped: a face's ligatures would join letters the classic window draws
// apart (the window face makes "™" of "TM", so "HTML" read "H™L").
constexpr QFont::StyleStrategy kWindowTextStrategy = QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping);

QFont FontOf(const QString& family, int characterHeight) {
    QFont font(family);
    font.setPixelSize(characterHeight);
    font.setStyleStrategy(kWindowTextStrategy);
    return font;
}

// Selected text and cells are white on navy, in an inactive window too; the
// inner light line of sunken borders and raised bevels is the button face.
QPalette ClassicPalette(const QStyle& style) {
    QPalette palette = style.standardPalette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, QColor(0, 0, 128));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Midlight, palette.color(group, QPalette::Button));
    // A hint in an empty field is the desktop's grey text. Qt's own
    // placeholder is the text's black at half opacity, which the window's
    // bitmap face draws as solid black: a hint would look typed.
    const QColor greyText = palette.color(QPalette::Disabled, QPalette::Text);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::PlaceholderText, greyText);
    return palette;
}

}  // namespace

void InstallClassicLook() {
    QStyle* style = CreateClassicStyle();
    QApplication::setStyle(style);
    QApplication::setPalette(ClassicPalette(*style));
    QApplication::setFont(WindowFont());
}

// The bitmap face has one strike of 11 pixels: wherever a logical pixel is
// more than one device pixel, Qt would draw that strike unscaled and spread
// its letters over the doubled advances, so the outline face is used there.
QFont WindowFont() {
    if (DisplayDpi() != kDesignDpi || DevicePixelRatio() != 1.0) {
        QFont font = FontOf(ScaledWindowFamily(), ScaledToDisplay(kWindowFontCharacterHeight));
        font.setStretch(QFont::SemiCondensed);
        return font;
    }
    QFont font = FontOf(WindowFamily(), kWindowFontCharacterHeight);
    // A bitmap face: crisp, as drawn, never smoothed.
    font.setStyleStrategy(QFont::StyleStrategy(kWindowTextStrategy | QFont::NoAntialias));
    return font;
}

QFont TitleFont() { return FontOf(QString::fromLatin1(kTitleFamily), kTitleFontCharacterHeight); }

}  // namespace ui
