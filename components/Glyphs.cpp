#include "components/Glyphs.h"

#include <QBitmap>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures are XPM sources, compiled in.
#include "resources/glyphs/clear.xpm"
#include "resources/glyphs/help.xpm"
#include "resources/glyphs/no.xpm"
#include "resources/glyphs/ok.xpm"
#include "resources/glyphs/retry.xpm"

namespace ui {
namespace {

const char* const* SheetOf(ButtonKind kind, std::string_view ownGlyph) {
    switch (kind) {
        case ButtonKind::Ok: return ok_xpm;
        case ButtonKind::No: return no_xpm;
        case ButtonKind::Help: return help_xpm;
        case ButtonKind::Retry: return retry_xpm;
        case ButtonKind::Custom: break;
    }
    return ownGlyph == "clear" ? clear_xpm : nullptr;
}

QPixmap Transparent(const QImage& image) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1),
                                                                Qt::MaskInColor)));
    return pixmap;
}

}  // namespace

QIcon GlyphIcon(ButtonKind kind, std::string_view ownGlyph) {
    const char* const* sheet = SheetOf(kind, ownGlyph);
    if (!sheet) return {};
    const QImage image(sheet);
    QIcon icon;
    icon.addPixmap(Transparent(image.copy(0, 0, kGlyphSize, kGlyphSize)), QIcon::Normal);
    icon.addPixmap(Transparent(image.copy(kGlyphSize, 0, kGlyphSize, kGlyphSize)), QIcon::Disabled);
    return icon;
}

}  // namespace ui
