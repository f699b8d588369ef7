/*
 * Presents a LineEditor to assistive technology through Qt's accessibility interfaces. Install
 * registers a factory, and Qt reaches the wrapper through it. The wrapper keeps no text or caret
 * of its own: queries read the editor's buffer and geometry, and changes go back through the
 * editor, by Moved for the caret and selection and by Edit for text. Offsets count Windows-1251
 * bytes, one per character, so they serve both the buffer and the QString handed out. Incoming
 * offsets are signed, so negative ones are raised to 0 before they become size_t, where -1 would
 * turn into a huge position.
 */
#include "components/LineEditorAccessible.h"

#include <algorithm>

#include "components/AccessibleText.h"
#include "components/LineEditor.h"
#include "components/QtText.h"

namespace ui {
namespace {

// A reader asking for a sentence, a line or a paragraph of a single line
// gets the text around the offset, this many characters either side at most.
constexpr size_t kLongestUnitHalf = 4096;

// Qt offers its factories all kinds of objects; nullptr for anything but a LineEditor leaves that
// object to the other factories.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* editor = dynamic_cast<LineEditor*>(object);
    return editor ? new LineEditorAccessible(editor) : nullptr;
}

}  // namespace

LineEditorAccessible::LineEditorAccessible(LineEditor* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

void LineEditorAccessible::Install() {
    // The static's initialiser runs once however often Install is called; the comma gives the void
    // call a value to store.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

// The cast needs no check because the constructor accepts only a LineEditor.
LineEditor* LineEditorAccessible::Editor() const { return static_cast<LineEditor*>(widget()); }

QString LineEditorAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value) return AccessibleExcerpt(Editor()->Text());
    return QAccessibleWidget::text(kind);
}

QAccessible::State LineEditorAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
}

// Each interface is a separate base with its own address inside the object. The void pointer must
// carry that base's address, so the cast comes before the conversion; a plain this would be read
// as the wrong type.
void* LineEditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// ---- Text ----

void LineEditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const LineBuffer& buffer = Editor()->buffer_;
    *startOffset = *endOffset = 0;
    // There is at most one selection, index 0; for any other index, or with nothing selected, the
    // range stays 0, 0.
    if (selectionIndex != 0 || !buffer.HasSelection()) return;
    *startOffset = static_cast<int>(buffer.SelectionStart());
    *endOffset = static_cast<int>(buffer.SelectionEnd());
}

int LineEditorAccessible::selectionCount() const { return Editor()->buffer_.HasSelection() ? 1 : 0; }

// With a single selection to hold, adding one replaces the one that is there.
void LineEditorAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditorAccessible::removeSelection(int selectionIndex) {
    // Moving the caret to where it already stands, without extending, drops the selection and
    // leaves the caret in place.
    if (selectionIndex == 0) setCursorPosition(cursorPosition());
}

void LineEditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    LineEditor* editor = Editor();
    // The first move sets the anchor and the second extends from it, so the order decides which
    // end holds the caret: 8, 3 anchors at 8 and leaves the caret at 3. Moved follows once both
    // are done.
    editor->buffer_.MoveCaret(static_cast<size_t>(std::max(startOffset, 0)), false);
    editor->buffer_.MoveCaret(static_cast<size_t>(std::max(endOffset, 0)), true);
    editor->Moved();
}

int LineEditorAccessible::cursorPosition() const { return static_cast<int>(Editor()->buffer_.Caret()); }

void LineEditorAccessible::setCursorPosition(int position) {
    Editor()->buffer_.MoveCaret(static_cast<size_t>(std::max(position, 0)), false);
    Editor()->Moved();
}

QString LineEditorAccessible::text(int startOffset, int endOffset) const {
    const std::string_view whole = Editor()->Text();
    const size_t start = std::min(static_cast<size_t>(std::max(startOffset, 0)), whole.size());
    // The lower bound is start, so a reversed range is empty and the subtraction below can't wrap:
    // in a text of 10, the range 7, 3 becomes 7, 7.
    const size_t end = std::clamp(static_cast<size_t>(std::max(endOffset, 0)), start, whole.size());
    return ToQString(whole.substr(start, end - start));
}

int LineEditorAccessible::characterCount() const { return static_cast<int>(Editor()->Text().size()); }

void LineEditorAccessible::UnitAt(size_t at, QAccessible::TextBoundaryType boundary, size_t* start,
                                  size_t* end) const {
    const LineBuffer& buffer = Editor()->buffer_;
    const size_t length = buffer.Length();
    // A position at or past the end becomes the length, for which the character unit is empty.
    at = std::min(at, length);
    switch (boundary) {
        case QAccessible::CharBoundary:
            *start = at;
            *end = std::min(at + 1, length);
            return;
        case QAccessible::WordBoundary:
            *start = buffer.WordStartBefore(std::min(at + 1, length));
            *end = buffer.WordStartAfter(*start);
            return;
        default:  // one line: the whole text, or its neighbourhood when long
            *start = at - std::min(at, kLongestUnitHalf);
            *end = std::min(length, at + kLongestUnitHalf);
            return;
    }
}

QString LineEditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const {
    size_t start, end;
    UnitAt(static_cast<size_t>(std::max(offset, 0)), boundaryType, &start, &end);
    *startOffset = static_cast<int>(start);
    *endOffset = static_cast<int>(end);
    return text(*startOffset, *endOffset);
}

QString LineEditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const {
    size_t start, end;
    UnitAt(static_cast<size_t>(std::max(offset, 0)), boundaryType, &start, &end);
    // The unit at the offset is the first one, so nothing comes before it.
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return {};
    }
    // The character just before this unit belongs to the previous one: by characters, offset 3 has
    // start 3, so 2 is looked up and gives 2 to 3.
    return textAtOffset(static_cast<int>(start) - 1, boundaryType, startOffset, endOffset);
}

QString LineEditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    size_t start, end;
    UnitAt(static_cast<size_t>(std::max(offset, 0)), boundaryType, &start, &end);
    if (end >= Editor()->buffer_.Length()) {
        *startOffset = *endOffset = characterCount();
        return {};
    }
    // The end is exclusive, so it is already the first position of the next unit.
    return textAtOffset(static_cast<int>(end), boundaryType, startOffset, endOffset);
}

QRect LineEditorAccessible::characterRect(int offset) const {
    const LineEditor* editor = Editor();
    const auto at = static_cast<size_t>(std::max(offset, 0));
    // Only characters now shown have a box; one scrolled out of sight, or an offset at the end of
    // the text, gets an empty rectangle.
    if (at < editor->firstShown_ || at >= editor->ShownEnd()) return {};
    const QRect line = editor->LineRect();
    const int left = editor->XOf(at);
    // The width is the distance between the caret positions on either side of the character, and
    // the corner is in screen coordinates, as Qt expects.
    return QRect(editor->mapToGlobal(QPoint(left, line.top())), QSize(editor->XOf(at + 1) - left, line.height()));
}

int LineEditorAccessible::offsetAtPoint(const QPoint& point) const {
    const LineEditor* editor = Editor();
    const QPoint local = editor->mapFromGlobal(point);
    // Qt's answer for a point that is over no text is -1; inside the widget the nearest position
    // is given.
    if (!editor->rect().contains(local)) return -1;
    return static_cast<int>(editor->PositionAt(local.x()));
}

// Only the start counts: the caret goes there, which also drops a selection.
void LineEditorAccessible::scrollToSubstring(int startIndex, int) { setCursorPosition(startIndex); }

QString LineEditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = offset;
    return {};
}

// ---- EditableText: each edit as the user's own, an undo step ----

void LineEditorAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

// An empty range at the offset selects nothing, so the text goes in without replacing any.
void LineEditorAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineEditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    LineEditor* editor = Editor();
    const std::string typed = FromQString(text);
    // Both moves and the paste run inside one Edit call, so that selecting the range and replacing
    // it count as a single edit.
    editor->Edit([&] {
        editor->buffer_.MoveCaret(static_cast<size_t>(std::max(startOffset, 0)), false);
        editor->buffer_.MoveCaret(static_cast<size_t>(std::max(endOffset, 0)), true);
        editor->buffer_.Paste(typed);
    });
}

}  // namespace ui
