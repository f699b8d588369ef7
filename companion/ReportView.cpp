/*
 * Shows a worked report as typeset rows and gives a screen reader the same report in words.
 * SetReport builds two texts side by side, the plain one for selecting and copying and the spoken
 * one for the caret, each with a table of where every report line starts; the line number is the
 * bridge between them and the rows of the layout. The selection lives in places of the plain text
 * and the caret in places of the spoken one, so a place must go through its line to cross over.
 * AccessibleReport keeps no state and asks the view for everything.
 */
#include "companion/ReportView.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "companion/linalg/Render.h"
#include "companion/linalg/Spoken.h"
#include "companion/typeset/ReportLayout.h"
#include "components/DisplayScale.h"

namespace {

// Text of a size that reads like the window's own, on a scaled desktop grown by the scale.
constexpr int kReportTextHeight = 14;
// In unscaled pixels; Margin() applies the display scale.
constexpr int kMarginPixels = 6;

// A screen reader's view of the area: a read-only text of many lines, the
// report in words, with the area's caret and selection. Qt's own interface
// for a scroll area has no text.
class AccessibleReport : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleReport(ReportView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}

    // Qt asks here for the text interface; the base class alone would not offer this one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The view has one selection at most, so any index but 0, like an empty selection, gives 0 and
    // 0.
    void selection(int index, int* startOffset, int* endOffset) const override {
        const auto [from, to] = View()->ReadingSelection();
        const bool any = index == 0 && from < to;
        *startOffset = any ? from : 0;
        *endOffset = any ? to : 0;
    }
    int selectionCount() const override {
        const auto [from, to] = View()->ReadingSelection();
        return from < to ? 1 : 0;
    }
    // With room for one selection, adding replaces it, and the range given grows to whole report
    // lines.
    void addSelection(int startOffset, int endOffset) override { View()->SelectReading(startOffset, endOffset); }
    // Equal ends make SelectReading move the caret to where it already stands, which collapses the
    // selection.
    void removeSelection(int) override { View()->SelectReading(View()->Caret(), View()->Caret()); }
    void setSelection(int, int startOffset, int endOffset) override { View()->SelectReading(startOffset, endOffset); }
    int cursorPosition() const override { return View()->Caret(); }
    void setCursorPosition(int position) override { View()->MoveCaret(position); }
    QString text(int startOffset, int endOffset) const override {
        return View()->ReadingText().mid(startOffset, endOffset - startOffset);
    }
    // Declaring the text() with two offsets hides the base's overload of the same name in this
    // class, so it is passed on here.
    QString text(QAccessible::Text kind) const override { return QAccessibleWidget::text(kind); }
    int characterCount() const override { return static_cast<int>(View()->ReadingText().size()); }
    // A line runs to its "\n" and takes it, as AT-SPI's line boundaries do;
    // Qt's own gives the line without it, and a reader that drops a line's
    // last character as its break would lose the line's last digit.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
        return Line(offset, startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
        int start = 0, end = 0;
        Line(offset, &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = 0;
            return {};
        }
        // The character before a line's start is the "\n" of the line above, and Line() counts a
        // "\n" to the line it ends, so this gives the whole line above.
        return Line(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        if (boundary != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
        int start = 0, end = 0;
        Line(offset, &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = characterCount();
            return {};
        }
        // end is one past this line's "\n", which is the first place of the next line.
        return Line(end, startOffset, endOffset);
    }
    // Spoken words have no places of their own among the typeset formulas, so every character
    // answers with the box of its whole report line.
    QRect characterRect(int offset) const override { return View()->ReadingRect(offset); }
    int offsetAtPoint(const QPoint& point) const override {
        return View()->ReadingPlaceAt(View()->viewport()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { View()->ShowReadingPlace(startIndex); }
    // One run of the same (no) attributes over the whole text: a reader
    // speaks a line run by run, and runs of no length lost it a character.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    ReportView* View() const { return static_cast<ReportView*>(widget()); }
    // Finds the line around an offset, its "\n" included. In "ab\ncd\n" offset 4 gives 3 to 6, and
    // offset 2, the first "\n" itself, gives 0 to 3. Offset 6, the very end, gives an empty line
    // from 6 to 6. Offset 0 is a case apart because a search from -1 would start at the text's
    // last character.
    QString Line(int offset, int* startOffset, int* endOffset) const {
        const QString& text = View()->ReadingText();
        const int length = static_cast<int>(text.size());
        offset = std::clamp(offset, 0, length);
        const int start = offset == 0 ? 0 : static_cast<int>(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1;
        const int newline = static_cast<int>(text.indexOf(QLatin1Char('\n'), offset));
        const int end = newline < 0 ? length : newline + 1;
        *startOffset = start;
        *endOffset = end;
        return text.mid(start, end - start);
    }
};

// ReportView declares no Q_OBJECT, so the class name Qt passes is that of a base; the cast tells
// the view apart. A null answer leaves other objects to Qt's other factories.
QAccessibleInterface* AccessibleReportFactory(const QString&, QObject* object) {
    auto* view = dynamic_cast<ReportView*>(object);
    return view ? new AccessibleReport(view) : nullptr;
}

bool IsSpace(QChar c) { return c.isSpace(); }

}  // namespace

ReportView::ReportView(QWidget* parent)
    : QAbstractScrollArea(parent), faces_(typeset::ReportFaces(ui::ScaledToDisplay(kReportTextHeight))) {
    // A static local runs this once for the whole program, however many views are made; a second
    // call would only add the same factory again.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleReportFactory);
        return true;
    }();
    (void)installed;
    // The layout is made for the viewport's width, so there is no sideways scrolling to offer.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // SetUp reads this font again for the height of one scroll step.
    setFont(faces_.regular);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
}

ReportView::~ReportView() = default;

// Replaces the whole report: both texts and their tables first, then caret and selection, then the
// layout, and only then the news to a screen reader, which may ask for text and places as soon as
// it hears of the change.
void ReportView::SetReport(std::vector<linalg::ReportLine> lines, const linalg::NumberStyle& style) {
    lines_ = std::move(lines);
    style_ = style;
    const QString before = reading_;
    plain_.clear();
    reading_.clear();
    // Each table starts with 0 and gains an end per report line, so n lines make n + 1 entries and
    // line k runs from entry k to entry k + 1. Lines of 10 and 15 characters give 0, 10, 25. Code
    // that reads entry line + 1 depends on that last one.
    lineStarts_.assign(1, 0);
    readingStarts_.assign(1, 0);
    for (const linalg::ReportLine& line : lines_) {
        plain_ += QString::fromStdString(linalg::RenderPlainText({line}, style));
        lineStarts_.push_back(static_cast<int>(plain_.size()));
        // One report line may be spoken as several lines, so the spoken table counts report lines,
        // not "\n".
        for (const std::string& spoken : linalg::SpokenLines(line, style))
            reading_ += QString::fromStdString(spoken) + QLatin1Char('\n');
        readingStarts_.push_back(static_cast<int>(reading_.size()));
    }
    anchor_ = cursor_ = caret_ = 0;
    // No real width is below 1, so -1 makes SetUp build a new layout even when the width has not
    // changed.
    laidOutWidth_ = -1;
    SetUp();
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, reading_);
        QAccessible::updateAccessibility(&changed);
        TellCaret();
    }
}

void ReportView::Clear() {
    const QString before = reading_;
    lines_.clear();
    // Without a style SetUp builds no layout, which is how an empty view is told from one with a
    // report.
    style_.reset();
    plain_.clear();
    reading_.clear();
    lineStarts_.assign(1, 0);
    readingStarts_.assign(1, 0);
    anchor_ = cursor_ = caret_ = 0;
    // The old text goes with the event, as it is already gone from the view; a view that was empty
    // has nothing to announce.
    if (QAccessible::isActive() && !before.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, 0, before);
        QAccessible::updateAccessibility(&removed);
    }
    // Dropped before SetUp, which then finds no layout, takes the height as 0 and sets the scroll
    // range to 0.
    layout_.reset();
    laidOutWidth_ = -1;
    SetUp();
    viewport()->update();
}

qreal ReportView::Margin() const { return ui::ScaledToDisplay(kMarginPixels); }

// Sets the report for the viewport's width, once per width.
void ReportView::SetUp() {
    // A viewport of 412 pixels with margins of 6 leaves 400. The floor of 1 keeps the width
    // positive in a viewport narrower than its margins.
    const qreal width = std::max<qreal>(viewport()->width() - 2 * Margin(), 1);
    if (style_ && width != laidOutWidth_) {
        layout_ = std::make_unique<typeset::ReportLayout>(lines_, *style_, faces_,
                                                          width);
        laidOutWidth_ = width;
    }
    const int height = layout_ ? qCeil(layout_->Height() + 2 * Margin()) : 0;
    // The range is the part that does not fit: a report 900 high in a viewport of 300 scrolls from
    // 0 to 600. A scroll bar that appears here can narrow the viewport, and resizeEvent then calls
    // SetUp again with the new width.
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(QFontMetrics(font()).lineSpacing());
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SetUp();
}

void ReportView::paintEvent(QPaintEvent* event) {
    if (!layout_) return;
    QPainter painter(viewport());
    // The layout's zero point in the viewport; scrolling down moves it up. Rows are placed by
    // adding it, and the area to repaint is brought into the layout's coordinates by taking it
    // away.
    const QPointF origin(Margin(), Margin() - verticalScrollBar()->value());
    const QRectF visible = QRectF(event->rect()).translated(-origin);
    const int from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
    for (const typeset::Row& row : layout_->Rows()) {
        if (row.Bottom() < visible.top() || row.top > visible.bottom()) continue;
        const bool selected = from < to && lineStarts_[row.line] < to && lineStarts_[row.line + 1] > from;
        if (selected)
            painter.fillRect(QRectF(0, origin.y() + row.top, viewport()->width(), row.box.Height()),
                             palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        // Boxes are painted from their baseline, so the ascent is added to the row's top.
        row.box.Paint(painter, origin + QPointF(row.left, row.top + row.box.ascent));
    }
    // The caret's report line framed while the area has the focus.
    if (hasFocus()) {
        QStyleOptionFocusRect frame;
        // initFrom fills in the widget's own rectangle, so the frame's must be set after it.
        frame.initFrom(this);
        frame.rect = LineBox(ReportLineOfReading(caret_)).toAlignedRect().adjusted(1, 0, -1, 0);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
    }
}

QString ReportView::SelectedText() const {
    const int from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
    return plain_.mid(from, to - from);
}

// Both ends are held inside the plain text, so callers may pass one place too far, as Shift with
// an arrow does at either end. The caret stays where it is.
void ReportView::Select(int anchor, int cursor) {
    const int length = static_cast<int>(plain_.size());
    anchor_ = std::clamp(anchor, 0, length);
    cursor_ = std::clamp(cursor, 0, length);
    viewport()->update();
}

void ReportView::CopySelection() const {
    // With nothing selected the clipboard keeps what it had.
    if (anchor_ != cursor_) QGuiApplication::clipboard()->setText(SelectedText());
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    const int length = static_cast<int>(plain_.size());
    const int spoken = static_cast<int>(reading_.size());
    // The spoken line the caret is on: from its start to its "\n".
    const int lineStart = caret_ == 0 ? 0 : reading_.lastIndexOf(QLatin1Char('\n'), caret_ - 1) + 1;
    // Past the last "\n" the search gives -1, and the maximum turns that into an empty line at the
    // caret. In "ab\ncd\n" place 4 has its line from 3 to 5, and place 6 from 6 to 6.
    const int lineEnd = std::max<int>(lineStart, reading_.indexOf(QLatin1Char('\n'), caret_));
    if (event == QKeySequence::Copy) {
        CopySelection();
    } else if (event == QKeySequence::SelectAll) {
        Select(0, length);
    } else if (event == QKeySequence::MoveToStartOfDocument || event == QKeySequence::MoveToEndOfDocument) {
        // The end is the last line's start: a reader there hears that line.
        const int lastLine = spoken < 2 ? 0 : reading_.lastIndexOf(QLatin1Char('\n'), spoken - 2) + 1;
        const bool end = event == QKeySequence::MoveToEndOfDocument;
        MoveCaret(end ? lastLine : 0);
        // MoveCaret scrolls no further than the line needs; this goes on to the very edge, so that
        // the margin shows too.
        verticalScrollBar()->setValue(end ? verticalScrollBar()->maximum() : 0);
    } else if (event == QKeySequence::MoveToNextChar || event == QKeySequence::MoveToPreviousChar) {
        MoveCaret(caret_ + (event == QKeySequence::MoveToNextChar ? 1 : -1));
    } else if (event == QKeySequence::MoveToNextLine) {
        // lineEnd is the "\n", so the next line starts one after it; on the empty line at the very
        // end the two are equal and the caret stays.
        if (lineEnd < spoken) MoveCaret(lineEnd + 1);
    } else if (event == QKeySequence::MoveToPreviousLine) {
        // lineStart - 1 is the "\n" above, so the search begins one before it: from line start 3
        // in "ab\ncd\n" it begins at 1, finds nothing, and -1 + 1 gives 0.
        if (lineStart > 0) MoveCaret(lineStart < 2 ? 0 : reading_.lastIndexOf(QLatin1Char('\n'), lineStart - 2) + 1);
    } else if (event == QKeySequence::MoveToStartOfLine || event == QKeySequence::MoveToEndOfLine) {
        MoveCaret(event == QKeySequence::MoveToStartOfLine ? lineStart : lineEnd);
    } else if (event == QKeySequence::MoveToNextWord) {
        // Out of the present word, then over the spaces, "\n" among them, so the next word may be
        // on the next line.
        int place = caret_;
        while (place < spoken && !IsSpace(reading_[place])) ++place;
        while (place < spoken && IsSpace(reading_[place])) ++place;
        MoveCaret(place);
    } else if (event == QKeySequence::MoveToPreviousWord) {
        int place = caret_;
        while (place > 0 && IsSpace(reading_[place - 1])) --place;
        while (place > 0 && !IsSpace(reading_[place - 1])) --place;
        MoveCaret(place);
    } else if (event == QKeySequence::SelectNextChar || event == QKeySequence::SelectPreviousChar) {
        // The Shift keys move the selection's free end through the plain text, while the anchor
        // and the spoken caret stay.
        Select(anchor_, cursor_ + (event == QKeySequence::SelectNextChar ? 1 : -1));
    } else if (event == QKeySequence::SelectNextLine) {
        const int end = plain_.indexOf(QLatin1Char('\n'), cursor_);
        Select(anchor_, end < 0 ? length : end + 1);
    } else if (event == QKeySequence::SelectPreviousLine) {
        // The same search as for the caret: a free end at a line's start goes to the start of the
        // line above, one inside a line to the start of its own.
        Select(anchor_, cursor_ < 2 ? 0 : plain_.lastIndexOf(QLatin1Char('\n'), cursor_ - 2) + 1);
    } else {
        // Page Up and Page Down scroll, as in any read-only area; other keys
        // (Enter, Tab) are the window's.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

// The caret on its report line, which is brought into view; the selection
// collapses to that line's start, so that Shift with an arrow selects from there.
void ReportView::MoveCaret(int place) {
    caret_ = std::clamp(place, 0, static_cast<int>(reading_.size()));
    const int line = ReportLineOfReading(caret_);
    // Both texts share only line numbers, so a caret anywhere in a line's speech becomes that
    // line's start in the plain text.
    Select(line < 0 ? 0 : lineStarts_[line], line < 0 ? 0 : lineStarts_[line]);
    ShowReadingPlace(caret_);
    TellCaret();
}

// The event wants a pointer that is not const, hence the cast; nothing in the view changes.
void ReportView::TellCaret() const {
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent moved(const_cast<ReportView*>(this), caret_);
    QAccessible::updateAccessibility(&moved);
}

int ReportView::ReportLineOfReading(int place) const {
    if (lines_.empty()) return -1;
    const auto after = std::upper_bound(readingStarts_.begin(), readingStarts_.end(), place);
    const int line = static_cast<int>(after - readingStarts_.begin()) - 1;
    return std::clamp(line, 0, static_cast<int>(lines_.size()) - 1);
}

std::pair<int, int> ReportView::ReadingSelection() const {
    const int from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
    // With nothing selected both ends are the caret, which readers of the pair take as no
    // selection.
    if (from == to || lines_.empty()) return {caret_, caret_};
    const auto lineOf = [this](int place) {
        return static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), place) - lineStarts_.begin()) - 1;
    };
    const int first = std::clamp(lineOf(from), 0, static_cast<int>(lines_.size()) - 1);
    const int last = std::clamp(lineOf(to - 1), first, static_cast<int>(lines_.size()) - 1);
    return {readingStarts_[first], readingStarts_[last + 1]};
}

void ReportView::SelectReading(int from, int to) {
    if (from == to) return MoveCaret(from);
    const int first = ReportLineOfReading(std::min(from, to)), last = ReportLineOfReading(std::max(from, to) - 1);
    if (first < 0) return;
    Select(lineStarts_[first], lineStarts_[last + 1]);
}

// Joins the rows of one report line across the full width, in coordinates that already allow for
// scrolling. The box stays empty without a layout or with line -1, and callers test for that.
QRectF ReportView::LineBox(int line) const {
    QRectF box;
    if (!layout_ || line < 0) return box;
    const QPointF origin(Margin(), Margin() - verticalScrollBar()->value());
    for (const typeset::Row& row : layout_->Rows())
        if (row.line == line)
            box |= QRectF(0, origin.y() + row.top, viewport()->width(), row.box.Height());
    return box;
}

QRect ReportView::ReadingRect(int place) const {
    const QRectF box = LineBox(ReportLineOfReading(place));
    if (box.isEmpty()) return {};
    return QRect(viewport()->mapToGlobal(box.topLeft().toPoint()), box.size().toSize());
}

int ReportView::ReadingPlaceAt(QPoint viewportPoint) const {
    const int line = LineAt(viewportPoint);
    return line < 0 ? -1 : readingStarts_[line];
}

// The report line of a place in view: its top where the whole does not fit.
void ReportView::ShowReadingPlace(int place) {
    const QRectF box = LineBox(ReportLineOfReading(place));
    if (box.isEmpty()) return viewport()->update();
    // A box that starts at -30 with the bar at 100 moves it to 70; one that ends at 340 in a
    // viewport of 300 moves it down by 40. Rounding goes outwards, so no part of a pixel stays
    // hidden.
    QScrollBar* bar = verticalScrollBar();
    if (box.top() < 0 || box.height() > viewport()->height())
        bar->setValue(bar->value() + qFloor(box.top()));
    else if (box.bottom() > viewport()->height())
        bar->setValue(bar->value() + qCeil(box.bottom() - viewport()->height()));
    viewport()->update();
}

void ReportView::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    // The frame around the caret's line depends on the focus, so gaining or losing it needs a
    // repaint.
    viewport()->update();
}

void ReportView::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

int ReportView::LineAt(QPoint point) const {
    if (!layout_) return -1;
    // The reverse of the origin used in painting: out goes the margin, in comes the scrolled
    // distance.
    const int row = layout_->RowAt(point.y() - Margin() + verticalScrollBar()->value());
    return row < 0 ? -1 : layout_->Rows()[row].line;
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    // Another button, or a press where there is no line, leaves -1, and mouseMoveEvent then
    // selects nothing.
    anchorLine_ = event->button() == Qt::LeftButton ? LineAt(event->position().toPoint()) : -1;
    if (anchorLine_ < 0) return QAbstractScrollArea::mousePressEvent(event);
    Select(lineStarts_[anchorLine_], lineStarts_[anchorLine_ + 1]);
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    const int line = LineAt(event->position().toPoint());
    if (!(event->buttons() & Qt::LeftButton) || anchorLine_ < 0 || line < 0) return;
    // Whole lines from the one pressed on to the one under the mouse.
    if (line >= anchorLine_)
        Select(lineStarts_[anchorLine_], lineStarts_[line + 1]);
    else
        Select(lineStarts_[anchorLine_ + 1], lineStarts_[line]);
}
