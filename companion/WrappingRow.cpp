/*
 * Turns a box layout from row to column and back at each new geometry, by comparing the width
 * given with the sum of the parts' preferred widths.
 */
#include "companion/WrappingRow.h"

#include <algorithm>

QSize WrappingRow::minimumSize() const {
    int widest = 0;
    for (int i = 0; i < count(); ++i) widest = std::max(widest, itemAt(i)->minimumSize().width());
    const QMargins margins = contentsMargins();
    return {widest + margins.left() + margins.right(), QBoxLayout::minimumSize().height()};
}

// Stacking or unstacking invalidates the layout, so the window asks again for
// the height the row now needs.
void WrappingRow::setGeometry(const QRect& rect) {
    const Direction fitting = rect.width() >= SideBySideWidth() ? LeftToRight : TopToBottom;
    // An unchanged direction is not set again, which would invalidate the layout needlessly.
    if (direction() != fitting) setDirection(fitting);
    QBoxLayout::setGeometry(rect);
}

int WrappingRow::SideBySideWidth() const {
    const QMargins margins = contentsMargins();
    int width = margins.left() + margins.right();
    int parts = 0;
    for (int i = 0; i < count(); ++i) {
        const QLayoutItem* item = itemAt(i);
        if (item->isEmpty()) continue;
        width += item->sizeHint().width();
        ++parts;
    }
    // Three parts have two gaps; the clamps keep an empty row or a negative spacing from reducing
    // the sum.
    return width + std::max(0, parts - 1) * std::max(0, spacing());
}
