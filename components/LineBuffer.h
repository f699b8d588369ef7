#pragma once
// The text of a single-line editor and what editing does to it: the caret,
// the selection (from the anchor to the caret), insertion and deletion, word
// steps and undo. The text is Windows-1251, one byte per character, and has
// no length limit; every operation costs at most one pass over the text, so a
// keystroke in a text of megabytes stays cheap. Knows nothing of drawing.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class LineBuffer {
public:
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
    void Select(size_t anchor, size_t caret);

    // Typing, pasting or an input method's commit: replaces the selection.
    void Insert(std::string_view typed);
    // Backspace and Delete: the selection, else one character.
    void DeleteBackward();
    void DeleteForward();
    void DeleteSelection();

    // Where Ctrl+Left and Ctrl+Right go from a position: the start of the word
    // before it, the start of the word after it.
    size_t WordStartBefore(size_t from) const;
    size_t WordStartAfter(size_t from) const;
    // The word (or run of blanks or of punctuation) around a position.
    void SelectWordAt(size_t position);

    // Grows with every change of the text, so a caller can tell whether an
    // operation changed it without comparing texts.
    size_t Revision() const { return revision_; }

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < steps_.size(); }
    void Undo();
    void Redo();

private:
    // One replacement: `removed` at `position` gave way to `inserted`.
    struct Step {
        size_t position;
        std::string removed;
        std::string inserted;
        size_t caretBefore;
        size_t anchorBefore;
    };

    void Replace(size_t start, size_t end, std::string_view inserted, bool mayJoinPrevious);

    std::string text_;
    size_t caret_ = 0;
    size_t anchor_ = 0;
    std::vector<Step> steps_;
    size_t done_ = 0;  // steps_[0, done_) are applied; the rest can be redone
    bool joinTyping_ = false;
    size_t revision_ = 0;
};

}  // namespace ui
