#include "components/ClassicLook.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace ui {
namespace {

constexpr const char* kWindowFontFile = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* kTitleFontFile = "/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Regular.otf";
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

const QString& TitleFamily() {
    static const QString family = FamilyFromFile(kTitleFontFile);
    return family;
}

QFont FontOf(const QString& family, int characterHeight) {
    QFont font(family);
    font.setPixelSize(characterHeight);
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

}  // namespace

void InstallClassicLook() {
    QStyle* style = QStyleFactory::create(QStringLiteral("Windows"));
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
    QApplication::setFont(WindowFont());
}

QFont WindowFont() {
    QFont font = FontOf(WindowFamily(), kWindowFontCharacterHeight);
    // A bitmap face: crisp, as drawn, never smoothed.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    return font;
}

QFont TitleFont() { return FontOf(TitleFamily(), kTitleFontCharacterHeight); }

}  // namespace ui
