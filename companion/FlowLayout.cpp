/*
 * Arranges items in a grid of equal cells whose column count follows from the width. Arrange does
 * the work for both uses: heightForWidth calls it only to measure, setGeometry to place the items,
 * so the two cannot disagree. Cell size, gap and columns are worked out afresh from the items at
 * each call, with nothing cached to invalidate.
 */
#include "companion/FlowLayout.h"

#include <QWidget>
#include <algorithm>

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) {}

// The layout owns its items; takeAt returns null once the list is empty, which ends the loop.
FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::addItem(QLayoutItem* item) { items_.append(item); }
int FlowLayout::count() const { return static_cast<int>(items_.size()); }
QLayoutItem* FlowLayout::itemAt(int index) const { return index >= 0 && index < items_.size() ? items_[index] : nullptr; }
QLayoutItem* FlowLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations FlowLayout::expandingDirections() const { return Qt::Horizontal; }
bool FlowLayout::hasHeightForWidth() const { return true; }
int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

QSize FlowLayout::CellSize() const {
    QSize cell(0, 0);
    for (const QLayoutItem* item : items_) cell = cell.expandedTo(item->sizeHint()).expandedTo(item->minimumSize());
    return cell;
}

QSize FlowLayout::minimumSize() const {
    const QMargins margins = contentsMargins();
    return CellSize() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// As wide as all the cells in one row; the height of that row.
QSize FlowLayout::sizeHint() const {
    const QMargins margins = contentsMargins();
    const QSize cell = CellSize();
    const int width = count() * cell.width() + std::max(0, count() - 1) * Gap() + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

// spacing() can be negative when none is set, which would make cells overlap.
int FlowLayout::Gap() const { return std::max(0, spacing()); }

int FlowLayout::Columns(int width) const {
    const int cell = std::max(1, CellSize().width());
    // n cells need n * cell + (n - 1) * gap, so one gap is added to the width before dividing.
    // With cells of 80 and a gap of 10, a width of 270 gives 280 / 90 = 3 columns, and 259 gives
    // 2. The inner max keeps the upper bound at 1 for an empty layout.
    return std::clamp((width + Gap()) / (cell + Gap()), 1, std::max(1, count()));
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const {
    const QMargins margins = contentsMargins();
    const QRect area = rect.marginsRemoved(margins);
    const int columns = Columns(area.width());
    const int gap = Gap();
    // Spare width is shared among the columns: 300 in 3 columns with gaps of 10 gives cells of 93.
    // In an area narrower than one cell, the cell keeps its full width.
    const int cellWidth = std::max(CellSize().width(), (area.width() - (columns - 1) * gap) / columns);
    const int cellHeight = CellSize().height();
    int row = 0, column = 0;
    for (QLayoutItem* item : items_) {
        if (apply)
            item->setGeometry(QRect(area.x() + column * (cellWidth + gap), area.y() + row * (cellHeight + gap),
                                    cellWidth, cellHeight));
        if (++column == columns) column = 0, ++row;
    }
    // A full last row has already been counted by the wrap. In 3 columns, 6 items end at row 2,
    // column 0, which is 2 rows; 7 end at row 2, column 1, which is 3.
    const int rows = row + (column > 0 ? 1 : 0);
    return margins.top() + margins.bottom() + rows * cellHeight + std::max(0, rows - 1) * gap;
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}
