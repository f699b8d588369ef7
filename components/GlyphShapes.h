#pragma once
// The bitmap-button pictures as shapes, for any size other than the 18 × 18
// they were drawn for pixel by pixel (resources/glyphs): the same figures in
// the same colours, drawn smooth at the size asked for, so a picture grows
// with the text instead of being stretched. A dithered area of the pixel
// picture is its mixed colour here.

#include <QColor>
#include <optional>

class QPainter;

namespace ui {

// The colours a picture is drawn in: its own, or one for every shape (the
// disabled picture's silhouette and its shadow).
struct GlyphInk {
    std::optional<QColor> only;
    QColor operator()(unsigned rgb) const { return only ? *only : QColor::fromRgb(rgb); }
};

// Draws a picture into the 18 × 18 unit square at the painter's origin; the
// painter's scale gives the size.
using GlyphShapes = void (*)(QPainter& painter, const GlyphInk& ink);

void DrawOkShapes(QPainter& painter, const GlyphInk& ink);
void DrawNoShapes(QPainter& painter, const GlyphInk& ink);
void DrawHelpShapes(QPainter& painter, const GlyphInk& ink);
void DrawRetryShapes(QPainter& painter, const GlyphInk& ink);
void DrawClearShapes(QPainter& painter, const GlyphInk& ink);

}  // namespace ui
