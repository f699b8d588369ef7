#include "components/Glyphs.h"

#include <QBitmap>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <optional>

#include "components/GlyphShapes.h"

// The pictures are XPM sources, compiled in.
#include "resources/glyphs/clear.xpm"
#include "resources/glyphs/help.xpm"
#include "resources/glyphs/no.xpm"
#include "resources/glyphs/ok.xpm"
#include "resources/glyphs/retry.xpm"

namespace ui {
namespace {

struct Glyph {
    const char* const* sheet;  // the 18 × 18 pictures, pixel by pixel
    GlyphShapes shapes;        // the same at any other size
};

std::optional<Glyph> GlyphOf(ButtonKind kind, std::string_view ownGlyph) {
    switch (kind) {
        case ButtonKind::Ok: return Glyph{ok_xpm, DrawOkShapes};
        case ButtonKind::No: return Glyph{no_xpm, DrawNoShapes};
        case ButtonKind::Help: return Glyph{help_xpm, DrawHelpShapes};
        case ButtonKind::Retry: return Glyph{retry_xpm, DrawRetryShapes};
        case ButtonKind::Custom: break;
    }
    if (ownGlyph == "clear") return Glyph{clear_xpm, DrawClearShapes};
    return std::nullopt;
}

QPixmap Transparent(const QImage& image) {
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1),
                                                                Qt::MaskInColor)));
    return pixmap;
}

// Hands out the pixel pictures at their own size and draws the shapes at
// every other, so a button whose picture grows with its text (on a scaled
// desktop) gets it drawn at that size.
class GlyphEngine : public QIconEngine {
public:
    explicit GlyphEngine(const Glyph& glyph) : glyph_(glyph) {
        const QImage sheet(glyph.sheet);
        normal_ = Transparent(sheet.copy(0, 0, kGlyphSize, kGlyphSize));
        disabled_ = Transparent(sheet.copy(kGlyphSize, 0, kGlyphSize, kGlyphSize));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        if (size == QSize(kGlyphSize, kGlyphSize)) return disabled ? disabled_ : normal_;
        QPixmap drawn(size);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        const double side = std::min(size.width(), size.height());
        painter.translate((size.width() - side) / 2, (size.height() - side) / 2);
        painter.scale(side / kGlyphSize, side / kGlyphSize);
        if (disabled) {
            // A grey silhouette over its white copy one unit down and right,
            // as the pixel pictures' disabled half.
            painter.translate(1, 1);
            glyph_.shapes(painter, GlyphInk{Qt::white});
            painter.translate(-1, -1);
            glyph_.shapes(painter, GlyphInk{QColor(0x80, 0x80, 0x80)});
        } else {
            glyph_.shapes(painter, GlyphInk{});
        }
        return drawn;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatioF();
        QPixmap drawn = pixmap(rect.size() * ratio, mode, state);
        drawn.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, drawn);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(kGlyphSize, kGlyphSize)}; }

    QIconEngine* clone() const override { return new GlyphEngine(*this); }

private:
    Glyph glyph_;
    QPixmap normal_, disabled_;
};

}  // namespace

QIcon GlyphIcon(ButtonKind kind, std::string_view ownGlyph) {
    const std::optional<Glyph> glyph = GlyphOf(kind, ownGlyph);
    return glyph ? QIcon(new GlyphEngine(*glyph)) : QIcon();
}

}  // namespace ui
