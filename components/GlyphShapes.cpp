#include "components/GlyphShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace ui {
namespace {

// The colours of resources/glyphs/draw_glyphs.py.
constexpr unsigned kBlack = 0x000000, kMaroon = 0x800000, kGreen = 0x008000, kNavy = 0x000080,
                   kTeal = 0x008080, kGrey = 0x808080, kRed = 0xFF0000, kLime = 0x00FF00;
constexpr unsigned kDitheredPurple = 0xC000C0;  // magenta and purple, alternating
constexpr unsigned kDitheredCyan = 0x80FFFF;    // cyan and white, alternating

QPen RoundPen(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Stroke(QPainter& painter, const QPainterPath& path, const QColor& colour, double width) {
    painter.strokePath(path, RoundPen(colour, width));
}

}  // namespace

// A tick: dark green edged, lime inside.
void DrawOkShapes(QPainter& painter, const GlyphInk& ink) {
    QPainterPath tick;
    tick.moveTo(2.6, 9.6);
    tick.lineTo(6.4, 13.8);
    tick.lineTo(15.0, 4.6);
    Stroke(painter, tick, ink(kGreen), 3.6);
    Stroke(painter, tick, ink(kLime), 1.6);
}

// A red ring struck through from top left to bottom right, shaded maroon
// below and right.
void DrawNoShapes(QPainter& painter, const GlyphInk& ink) {
    QPainterPath sign;
    sign.addEllipse(QPointF(9, 9), 6.6, 6.6);
    sign.moveTo(4.6, 4.6);
    sign.lineTo(13.4, 13.4);
    Stroke(painter, sign.translated(0.6, 0.6), ink(kMaroon), 2.6);
    Stroke(painter, sign, ink(kRed), 2.6);
}

// A teal question mark with a black shadow below and right.
void DrawHelpShapes(QPainter& painter, const GlyphInk& ink) {
    QPainterPath mark;
    mark.arcMoveTo(QRectF(5.6, 1.8, 8.4, 7.4), 180);
    mark.arcTo(QRectF(5.6, 1.8, 8.4, 7.4), 180, -235);
    mark.lineTo(9.4, 11.2);
    QPainterPath dot;
    dot.addEllipse(QPointF(9.4, 14.4), 1.5, 1.5);
    for (const auto& [offset, colour] : {std::pair{0.8, kBlack}, std::pair{0.0, kTeal}}) {
        Stroke(painter, mark.translated(offset, offset), ink(colour), 2.6);
        painter.fillPath(dot.translated(offset, offset), ink(colour));
    }
}

// Two green arrows chasing each other round a circle: over the top to the
// right, under the bottom to the left.
void DrawRetryShapes(QPainter& painter, const GlyphInk& ink) {
    const QRectF circle(3.2, 4.0, 11.6, 10.0);
    QPainterPath arcs;
    arcs.arcMoveTo(circle, 165);
    arcs.arcTo(circle, 165, -150);
    arcs.arcMoveTo(circle, -15);
    arcs.arcTo(circle, -15, -150);
    QPainterPath heads;
    heads.addPolygon(QPolygonF({{11.6, 8.0}, {17.0, 8.0}, {14.3, 11.2}, {11.6, 8.0}}));
    heads.addPolygon(QPolygonF({{1.0, 10.4}, {6.4, 10.4}, {3.7, 7.2}, {1.0, 10.4}}));
    Stroke(painter, arcs, ink(kGreen), 2.0);
    painter.fillPath(heads, ink(kGreen));
    Stroke(painter, arcs.translated(-0.5, -0.5), ink(kLime), 0.7);
}

// An eraser: a lime-topped black sleeve over a navy-edged block, purple on
// the left and pale cyan on the right of a black seam, with a grey shadow.
void DrawClearShapes(QPainter& painter, const GlyphInk& ink) {
    painter.fillRect(QRectF(5, 1, 7, 3), ink(kBlack));
    painter.fillRect(QRectF(6, 2, 5, 1), ink(kLime));
    painter.fillRect(QRectF(3, 4, 11, 12), ink(kNavy));
    painter.fillRect(QRectF(4, 5, 4, 10), ink(kDitheredPurple));
    painter.fillRect(QRectF(8, 5, 1, 10), ink(kBlack));
    painter.fillRect(QRectF(9, 5, 4, 10), ink(kDitheredCyan));
    painter.fillRect(QRectF(2, 16, 13, 1), ink(kGrey));
}

}  // namespace ui
