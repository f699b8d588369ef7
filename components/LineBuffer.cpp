#include "components/LineBuffer.h"

#include <algorithm>

namespace ui {
namespace {

// Letters and digits of Windows-1251: ASCII, the Cyrillic block 0xC0-0xFF and
// the Ukrainian, Belarusian and Serbian letters spread over 0x80-0xBF.
bool IsWordCharacter(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') return true;
    if (c >= 0xC0) return true;
    constexpr std::string_view kOtherLetters =
        "\x80\x81\x83\x8A\x8C\x8D\x8E\x8F\x90\x9A\x9C\x9D\x9E\x9F\xA1\xA2\xA3\xA5\xA8\xAA\xAF\xB2\xB3\xB4\xB8\xBA\xBC"
        "\xBD\xBE\xBF";
    return kOtherLetters.find(static_cast<char>(c)) != std::string_view::npos;
}

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == 0xA0; }

// Characters group into words, runs of blanks and runs of anything else.
int ClassOf(unsigned char c) { return IsWordCharacter(c) ? 0 : IsBlank(c) ? 1 : 2; }

}  // namespace

std::string_view LineBuffer::Selected() const {
    return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineBuffer::SetText(std::string text) {
    text_ = std::move(text);
    ++revision_;
    caret_ = anchor_ = 0;
    steps_.clear();
    done_ = 0;
    joinTyping_ = false;
}

void LineBuffer::MoveCaret(size_t to, bool extend) {
    caret_ = std::min(to, text_.size());
    if (!extend) anchor_ = caret_;
    joinTyping_ = false;
}

void LineBuffer::SelectAll() { Select(0, text_.size()); }

void LineBuffer::Select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, text_.size());
    caret_ = std::min(caret, text_.size());
    joinTyping_ = false;
}

void LineBuffer::Insert(std::string_view typed) {
    if (typed.empty() && !HasSelection()) return;
    Replace(SelectionStart(), SelectionEnd(), typed, !HasSelection());
}

void LineBuffer::DeleteBackward() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ > 0) Replace(caret_ - 1, caret_, {}, false);
}

void LineBuffer::DeleteForward() {
    if (HasSelection()) return DeleteSelection();
    if (caret_ < text_.size()) Replace(caret_, caret_ + 1, {}, false);
}

void LineBuffer::DeleteSelection() {
    if (HasSelection()) Replace(SelectionStart(), SelectionEnd(), {}, false);
}

size_t LineBuffer::WordStartBefore(size_t from) const {
    size_t at = std::min(from, text_.size());
    while (at > 0 && IsBlank(text_[at - 1])) --at;
    if (at == 0) return 0;
    const int kind = ClassOf(text_[at - 1]);
    while (at > 0 && ClassOf(text_[at - 1]) == kind) --at;
    return at;
}

size_t LineBuffer::WordStartAfter(size_t from) const {
    size_t at = std::min(from, text_.size());
    if (at < text_.size() && !IsBlank(text_[at])) {
        const int kind = ClassOf(text_[at]);
        while (at < text_.size() && ClassOf(text_[at]) == kind) ++at;
    }
    while (at < text_.size() && IsBlank(text_[at])) ++at;
    return at;
}

void LineBuffer::SelectWordAt(size_t position) {
    if (text_.empty()) return;
    size_t at = std::min(position, text_.size() - 1);
    const int kind = ClassOf(text_[at]);
    size_t start = at;
    size_t end = at;
    while (start > 0 && ClassOf(text_[start - 1]) == kind) --start;
    while (end < text_.size() && ClassOf(text_[end]) == kind) ++end;
    Select(start, end);
}

void LineBuffer::Undo() {
    if (!CanUndo()) return;
    const Step& step = steps_[--done_];
    ++revision_;
    text_.replace(step.position, step.inserted.size(), step.removed);
    caret_ = step.caretBefore;
    anchor_ = step.anchorBefore;
    joinTyping_ = false;
}

void LineBuffer::Redo() {
    if (!CanRedo()) return;
    const Step& step = steps_[done_++];
    ++revision_;
    text_.replace(step.position, step.removed.size(), step.inserted);
    caret_ = anchor_ = step.position + step.inserted.size();
    joinTyping_ = false;
}

void LineBuffer::Replace(size_t start, size_t end, std::string_view inserted, bool mayJoinPrevious) {
    steps_.resize(done_);  // a new edit drops what could have been redone
    // Characters typed one after another undo together, as one word.
    Step* previous = steps_.empty() ? nullptr : &steps_.back();
    const bool join = mayJoinPrevious && joinTyping_ && previous && previous->removed.empty() &&
                      previous->position + previous->inserted.size() == start && start == end;
    if (join) {
        previous->inserted.append(inserted);
    } else {
        steps_.push_back({start, text_.substr(start, end - start), std::string(inserted), caret_, anchor_});
        done_ = steps_.size();
    }
    text_.replace(start, end - start, inserted);
    ++revision_;
    caret_ = anchor_ = start + inserted.size();
    joinTyping_ = mayJoinPrevious && inserted.size() == 1;
}

}  // namespace ui
