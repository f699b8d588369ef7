#pragma once
// The text of a single-line editor and what editing does to it: the caret,
// the selection (from the anchor to the caret), insertion and deletion, word
// steps and undo. The text is Windows-1251, one byte per character, and has
// no length limit; every operation costs at most one pass over the text, so a
// keystroke in a text of megabytes stays cheap. Knows nothing of drawing.
//
// Words are runs between white space, as in the platform's single-line edit:
//   "x = -1.5E-3 + 2"  Ctrl+Right from 0 -> 2, 4, 12, 14, 15
//   double-click in "-1.5E-3" selects "-1.5E-3"
//
// Undo steps are QLineEdit's: a run of typed characters, of Backspaces or of
// Deletes is one step; a paste is one step; typing over a selection undoes to
// the selected text in one step ("12,5", select all, type "3,75", undo ->
// "12,5" selected); a move of the caret ends a step. The history forgets its
// oldest steps once it holds more than the text's size twice over plus
// kUndoSlack bytes, so ten pastes of ten megabytes are not all kept.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class LineBuffer {
public:
    // Bytes the undo history may hold beyond twice the text's length.
    static constexpr size_t kUndoSlack = 1 << 20;

    const std::string& Text() const { return text_; }
    size_t Length() const { return text_.size(); }
    size_t Caret() const { return caret_; }
    size_t Anchor() const { return anchor_; }

    bool HasSelection() const { return caret_ != anchor_; }
    size_t SelectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
    size_t SelectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
    std::string_view Selected() const;

    // Replaces the whole text, caret at its start, and forgets the undo steps.
    void SetText(std::string text);

    // Moves the caret (clamped to the text); with extend the anchor stays and
    // the selection grows or shrinks, otherwise the selection is dropped.
    void MoveCaret(size_t to, bool extend);
    void SelectAll();

    // Typing or an input method's commit: replaces the selection.
    void Insert(std::string_view typed);
    // Pasting: the same as Insert, as an undo step of its own.
    void Paste(std::string_view pasted);
    // An input method's commit that also replaces `length` characters from
    // `start` characters after the caret (negative: before it), which are
    // replaced whether selected or not:  "12|" Replace(-1, 1, "5") -> "15|".
    void ReplaceAroundCaret(long start, size_t length, std::string_view committed);
    // Backspace and Delete: the selection, else one character.
    void DeleteBackward();
    void DeleteForward();
    void DeleteSelection();

    // Where Ctrl+Left and Ctrl+Right go from a position: the start of the word
    // before it, the start of the word after it.
    size_t WordStartBefore(size_t from) const;
    size_t WordStartAfter(size_t from) const;
    // A double-click at a caret position: selects the word there; on white
    // space, the word before it without the blanks ("ab |  cd" -> "ab").
    void SelectWordAt(size_t position);

    // Grows with every change of the text, so a caller can tell whether an
    // operation changed it without comparing texts.
    size_t Revision() const { return revision_; }

    // The edits of the text since the last TakeChanges, in order, for those
    // who follow the text as it changes (screen readers): at `position`,
    // `removed` gave way to `inserted`. Kept only while followed.
    struct Change {
        size_t position;
        std::string removed;
        std::string inserted;
    };
    void Follow(bool follow);
    std::vector<Change> TakeChanges();

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < history_.size(); }
    void Undo();
    void Redo();

private:
    // What the history records, in QLineEdit's terms: runs of typed,
    // backspaced and deleted characters, a removed selection, the selection
    // before that removal, and the boundary of a step. Undo walks back over
    // the records and stops where their kinds say one step ends.
    enum class Kind { Separator, Insert, Remove, Delete, RemoveSelection, SetSelection };
    struct Record {
        Kind kind;
        size_t position;   // where the characters go, or the caret for a selection or boundary
        std::string text;  // the characters inserted or removed
        size_t anchor;     // the anchor, for a selection or boundary
    };

    static bool EndsStep(Kind earlier, Kind later);
    void Select(size_t anchor, size_t caret);
    void RemoveSelection();
    void InsertAtCaret(std::string_view typed);
    void RemoveAt(size_t position, Kind kind);
    void Splice(size_t position, size_t length, std::string_view inserted);
    void Add(Record record);
    void Forget();
    bool Joins(const Record& record) const;

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    std::vector<Record> history_;
    size_t done_ = 0;          // history_[0, done_) is applied; the rest can be redone
    bool separate_ = false;    // the next record starts a new step
    size_t historyBytes_ = 0;  // characters held by history_
    size_t revision_ = 0;
    bool followed_ = false;
    std::vector<Change> changes_;
};

}  // namespace ui
