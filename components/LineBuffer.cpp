#include "components/LineBuffer.h"

#include <algorithm>
#include <utility>

namespace ui {
namespace {

// White space of Windows-1251 as Qt's QChar::isSpace has it: tab, line
// feed, vertical tab, form feed, carriage return, space, no-break space.
bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0; }

}  // namespace

std::string_view LineBuffer::Selected() const {
    return std::string_view(text_).substr(SelectionStart(), SelectionEnd() - SelectionStart());
}

void LineBuffer::SetText(std::string text) {
    text_ = std::move(text);
    ++revision_;
    caret_ = anchor_ = 0;
    history_.clear();
    done_ = 0;
    historyBytes_ = 0;
    separate_ = false;
}

// ---- Caret and selection ----

void LineBuffer::MoveCaret(size_t to, bool extend) {
    to = std::min(to, text_.size());
    if (to != caret_) separate_ = true;
    caret_ = to;
    if (!extend) anchor_ = caret_;
}

void LineBuffer::Select(size_t anchor, size_t caret) {
    MoveCaret(anchor, false);
    MoveCaret(caret, true);
}

void LineBuffer::SelectAll() {
    caret_ = anchor_ = 0;
    MoveCaret(text_.size(), true);
}

size_t LineBuffer::WordStartBefore(size_t from) const {
    size_t at = std::min(from, text_.size());
    while (at > 0 && IsBlank(text_[at - 1])) --at;
    while (at > 0 && !IsBlank(text_[at - 1])) --at;
    return at;
}

size_t LineBuffer::WordStartAfter(size_t from) const {
    size_t at = std::min(from, text_.size());
    while (at < text_.size() && !IsBlank(text_[at])) ++at;
    while (at < text_.size() && IsBlank(text_[at])) ++at;
    return at;
}

void LineBuffer::SelectWordAt(size_t position) {
    position = std::min(position, text_.size());
    const size_t start = WordStartBefore(std::min(position + 1, text_.size()));
    size_t end = WordStartAfter(start);
    while (end > position && IsBlank(text_[end - 1])) --end;
    Select(start, std::max(start, end));
}

// ---- Editing ----

void LineBuffer::Insert(std::string_view typed) {
    RemoveSelection();
    InsertAtCaret(typed);
    Forget();
}

void LineBuffer::Paste(std::string_view pasted) {
    if (pasted.empty() && !HasSelection()) return;
    separate_ = true;
    Insert(pasted);
    separate_ = true;
}

void LineBuffer::ReplaceAroundCaret(long start, size_t length, std::string_view committed) {
    if (!committed.empty() || length > 0) RemoveSelection();
    const long caret = static_cast<long>(caret_);
    // Where the caret ends when nothing is committed: after what is kept.
    long after = caret;
    if (start <= 0) after += static_cast<long>(committed.size()) - std::min(-start, static_cast<long>(length));
    caret_ = anchor_ = std::min(static_cast<size_t>(std::max(0L, caret + start)), text_.size());
    if (length > 0) {
        anchor_ = std::min(caret_ + length, text_.size());
        RemoveSelection();
    }
    if (!committed.empty()) InsertAtCaret(committed);
    else caret_ = anchor_ = std::min(static_cast<size_t>(std::max(0L, after)), text_.size());
    Forget();
}

void LineBuffer::DeleteBackward() {
    if (HasSelection()) RemoveSelection();
    else if (caret_ > 0) RemoveAt(caret_ - 1, Kind::Remove);
    Forget();
}

void LineBuffer::DeleteForward() {
    if (HasSelection()) RemoveSelection();
    else if (caret_ < text_.size()) RemoveAt(caret_, Kind::Delete);
    Forget();
}

void LineBuffer::DeleteSelection() {
    RemoveSelection();
    Forget();
}

void LineBuffer::RemoveSelection() {
    if (!HasSelection()) return;
    separate_ = true;
    const size_t start = SelectionStart();
    const size_t length = SelectionEnd() - start;
    Add({Kind::SetSelection, caret_, {}, anchor_});
    Add({Kind::RemoveSelection, start, text_.substr(start, length), 0});
    Splice(start, length, {});
    caret_ = anchor_ = start;
}

void LineBuffer::InsertAtCaret(std::string_view typed) {
    if (typed.empty()) return;
    Add({Kind::Insert, caret_, std::string(typed), 0});
    Splice(caret_, 0, typed);
    caret_ = anchor_ = caret_ + typed.size();
}

void LineBuffer::Splice(size_t position, size_t length, std::string_view inserted) {
    if (followed_) changes_.push_back({position, text_.substr(position, length), std::string(inserted)});
    text_.replace(position, length, inserted);
    ++revision_;
}

void LineBuffer::Follow(bool follow) {
    followed_ = follow;
    changes_.clear();
}

std::vector<LineBuffer::Change> LineBuffer::TakeChanges() { return std::exchange(changes_, {}); }

void LineBuffer::RemoveAt(size_t position, Kind kind) {
    caret_ = anchor_ = position;
    Add({kind, position, text_.substr(position, 1), 0});
    Splice(position, 1, {});
}

// ---- The history ----

// A run of typed, backspaced or deleted characters grows the record before it.
bool LineBuffer::Joins(const Record& record) const {
    if (separate_ || history_.empty() || history_.back().kind != record.kind) return false;
    const Record& last = history_.back();
    switch (record.kind) {
        case Kind::Insert: return last.position + last.text.size() == record.position;
        case Kind::Remove: return record.position + record.text.size() == last.position;
        case Kind::Delete: return record.position == last.position;
        default: return false;
    }
}

void LineBuffer::Add(Record record) {
    for (size_t i = done_; i < history_.size(); ++i) historyBytes_ -= history_[i].text.size();
    history_.resize(done_);  // a new edit drops what could have been redone
    historyBytes_ += record.text.size();
    if (Joins(record)) {
        Record& last = history_.back();
        if (record.kind == Kind::Remove) {
            last.text.insert(0, record.text);
            last.position = record.position;
        } else {
            last.text += record.text;
        }
    } else {
        // The boundary keeps the caret to put back when a redo stops there.
        // Before an insertion it is QLineEdit's: one past where the insertion
        // starts (it counts the first character in before it records), so a
        // redo leaves the caret where a QLineEdit user's would be.
        if (separate_ && !history_.empty() && history_.back().kind != Kind::Separator) {
            const size_t at = record.kind == Kind::Insert ? caret_ + 1 : caret_;
            history_.push_back({Kind::Separator, at, {}, record.kind == Kind::Insert ? at : anchor_});
        }
        history_.push_back(std::move(record));
    }
    separate_ = false;
    done_ = history_.size();
}

// Undo stops between `earlier` and the `later` record it has just undone:
// QLineEdit's rule (the kinds are ordered as its commands are), so the steps
// are the ones its users know.
bool LineBuffer::EndsStep(Kind earlier, Kind later) {
    return earlier != later && earlier < Kind::RemoveSelection &&
           (later < Kind::RemoveSelection || earlier == Kind::Separator);
}

// Drops the oldest steps while the history holds more than its bound; the
// newest step always stays, however large.
void LineBuffer::Forget() {
    const size_t bound = 2 * text_.size() + kUndoSlack;
    if (historyBytes_ <= bound) return;
    size_t newest = history_.size();
    while (newest > 0) {
        --newest;
        if (history_[newest].kind == Kind::Separator) continue;
        if (newest > 0 && EndsStep(history_[newest - 1].kind, history_[newest].kind)) break;
    }
    size_t dropped = 0;
    while (dropped < newest && historyBytes_ > bound) {
        historyBytes_ -= history_[dropped].text.size();
        ++dropped;
        while (dropped < newest && history_[dropped].kind != Kind::Separator) {
            historyBytes_ -= history_[dropped].text.size();
            ++dropped;
        }
    }
    // A boundary left in front of the kept steps would be an undo step of its
    // own that changes nothing but drops the selection.
    while (dropped < newest && history_[dropped].kind == Kind::Separator) ++dropped;
    history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(dropped));
    done_ = history_.size();
}

void LineBuffer::Undo() {
    if (!CanUndo()) return;
    anchor_ = caret_;
    while (done_ > 0) {
        const Record& record = history_[--done_];
        switch (record.kind) {
            case Kind::Separator: continue;
            case Kind::SetSelection:
                caret_ = record.position;
                anchor_ = record.anchor;
                break;
            case Kind::Insert:
                Splice(record.position, record.text.size(), {});
                caret_ = anchor_ = record.position;
                break;
            case Kind::Remove:
                Splice(record.position, 0, record.text);
                caret_ = anchor_ = record.position + record.text.size();
                break;
            case Kind::Delete:
            case Kind::RemoveSelection:
                Splice(record.position, 0, record.text);
                caret_ = anchor_ = record.position;
                break;
        }
        if (done_ > 0 && EndsStep(history_[done_ - 1].kind, record.kind)) break;
    }
}

void LineBuffer::Redo() {
    if (!CanRedo()) return;
    anchor_ = caret_;
    while (done_ < history_.size()) {
        const Record& record = history_[done_++];
        switch (record.kind) {
            case Kind::Separator:
            case Kind::SetSelection:
                caret_ = std::min(record.position, text_.size());
                anchor_ = std::min(record.anchor, text_.size());
                break;
            case Kind::Insert:
                Splice(record.position, 0, record.text);
                caret_ = anchor_ = record.position + record.text.size();
                break;
            case Kind::Remove:
            case Kind::Delete:
            case Kind::RemoveSelection:
                Splice(record.position, record.text.size(), {});
                caret_ = anchor_ = record.position;
                break;
        }
        if (done_ < history_.size()) {
            // Redo stops where undo would: before the next step's first record.
            const Kind next = history_[done_].kind;
            if (next != Kind::Separator && EndsStep(record.kind, next)) break;
        }
    }
}

}  // namespace ui
