#include "components/ShapedSlice.h"

#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <algorithm>

#include "components/QtText.h"

namespace ui {

void ShapedSlice::Shape(std::string_view text, size_t from, size_t to, const QFont& font) {
    // Each Windows-1251 byte is one UTF-16 unit, so positions carry over.
    layout_.setText(ToQString(text.substr(from, to - from)));
    layout_.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    layout_.beginLayout();
    layout_.createLine();
    layout_.endLayout();
    from_ = from;
    to_ = to;
    shaped_ = true;
}

qreal ShapedSlice::XOf(size_t position) const {
    const size_t at = std::clamp(position, from_, to_) - from_;
    return layout_.lineAt(0).cursorToX(static_cast<int>(at));
}

size_t ShapedSlice::PositionAt(qreal x) const {
    return from_ + static_cast<size_t>(layout_.lineAt(0).xToCursor(x, QTextLine::CursorBetweenCharacters));
}

size_t ShapedSlice::EndBefore(qreal x) const {
    if (x >= layout_.lineAt(0).naturalTextWidth()) return to_;
    const auto under = static_cast<size_t>(layout_.lineAt(0).xToCursor(x, QTextLine::CursorOnCharacter));
    return std::min(from_ + under + 1, to_);
}

void ShapedSlice::Draw(QPainter& painter, QPointF at, size_t selectedFrom, size_t selectedTo,
                       const QPalette& palette) const {
    QList<QTextLayout::FormatRange> selections;
    selectedFrom = std::clamp(selectedFrom, from_, to_);
    selectedTo = std::clamp(selectedTo, from_, to_);
    if (selectedFrom < selectedTo) {
        QTextLayout::FormatRange selection;
        selection.start = static_cast<int>(selectedFrom - from_);
        selection.length = static_cast<int>(selectedTo - selectedFrom);
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    painter.setPen(palette.color(QPalette::Text));
    layout_.draw(&painter, at, selections);
}

}  // namespace ui
