#pragma once
// Bitmap-button pictures: 36 × 18 sheets holding the normal and the disabled
// 18 × 18 image side by side, on a background whose colour (that of the
// bottom-left pixel) is transparent. Asked for another size (a button on a
// scaled desktop), an icon draws its picture's shapes at that size
// (GlyphShapes.h).

#include <string_view>

#include "components/ControlDescription.h"

class QIcon;

namespace ui {

inline constexpr int kGlyphSize = 18;

// The icon of a button kind's stock picture, or of a named own picture for
// ButtonKind::Custom ("clear"); an empty icon for an unknown name.
QIcon GlyphIcon(ButtonKind kind, std::string_view ownGlyph);

}  // namespace ui
