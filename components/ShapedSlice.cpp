#include "components/ShapedSlice.h"

#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <algorithm>
#include <cmath>

#include "components/QtText.h"

namespace ui {

namespace {

// At most this many characters before a slice are measured to place its tab
// stops: of a longer run without a tab only its last ones count.
constexpr size_t kMostMeasuredForTabs = 2048;

// Qt's own distance between tab stops, which QLineEdit keeps.
constexpr qreal kTabStopDistance = 80;

QTextOption LineOption() {
    QTextOption option;
    option.setTabStopDistance(kTabStopDistance);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    return option;
}

qreal WidthOf(std::string_view text, const QFont& font) {
    QTextLayout layout(ToQString(text), font);
    layout.setTextOption(LineOption());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();  // lays the line out
    return line.naturalTextWidth();
}

// The tab stops of text[from, to) where the whole line's stops fall, every
// kTabStopDistance from the start of the text: the slice starts `lead`
// pixels past a stop, lead being the width since the last tab before it
// (each tab ends on a stop).
QList<QTextOption::Tab> StopsOfSlice(std::string_view text, size_t from, size_t to, const QFont& font) {
    constexpr qreal distance = kTabStopDistance;
    const size_t afterTab = text.substr(0, from).rfind('\t') + 1;  // 0 where there is none
    const size_t measured = std::max(afterTab, from - std::min(from, kMostMeasuredForTabs));
    const qreal lead = std::fmod(WidthOf(text.substr(measured, from - measured), font), distance);
    const std::string_view slice = text.substr(from, to - from);
    const auto tabs = static_cast<qreal>(std::count(slice.begin(), slice.end(), '\t'));
    // Laid out on stops from its own start, each tab ends less than a stop's
    // distance from where it ends on the line's.
    const qreal reach = WidthOf(slice, font) + tabs * distance;
    QList<QTextOption::Tab> stops;
    for (qreal stop = distance - lead; stop <= reach + distance; stop += distance) stops.append(QTextOption::Tab(stop, QTextOption::LeftTab));
    return stops;
}

}  // namespace

void ShapedSlice::Shape(std::string_view text, size_t from, size_t to, const QFont& font) {
    // Each Windows-1251 byte is one UTF-16 unit, so positions carry over.
    const std::string_view slice = text.substr(from, to - from);
    layout_.setText(ToQString(slice));
    layout_.setFont(font);
    QTextOption option = LineOption();
    if (from > 0 && slice.find('\t') != std::string_view::npos)
        option.setTabs(StopsOfSlice(text, from, to, font));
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
