// The line editor's text buffer without a widget: words, the selection a
// double-click makes, undo steps and the bound on the undo history.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "components/LineBuffer.h"

namespace {

using ui::LineBuffer;

void Type(LineBuffer& buffer, const std::string& text) {
    for (char c : text) buffer.Insert(std::string(1, c));
}

// Ctrl+Right and Ctrl+Left stop only at the starts of runs between blanks:
// numbers with signs, points and exponents are one word each.
TEST(LineBufferTest, WordsAreRunsBetweenBlanks) {
    LineBuffer buffer;
    buffer.SetText("x = -1.5E-3 +\t0.333333333333333");
    const std::string& text = buffer.Text();
    std::vector<size_t> forward{0};
    while (forward.back() < text.size()) forward.push_back(buffer.WordStartAfter(forward.back()));
    EXPECT_EQ(forward, (std::vector<size_t>{0, 2, 4, 12, 14, text.size()}));
    std::vector<size_t> backward{text.size()};
    while (backward.back() > 0) backward.push_back(buffer.WordStartBefore(backward.back()));
    EXPECT_EQ(backward, (std::vector<size_t>{text.size(), 14, 12, 4, 2, 0}));
}

// A double-click selects the word at the caret position it hits; on white
// space, as QLineEdit does, the word before it up to that position.
TEST(LineBufferTest, DoubleClickSelection) {
    const struct {
        const char* text;
        size_t position;
        const char* selected;
    } kCases[] = {
        {"0.333333333333333", 5, "0.333333333333333"},
        {"-1.5E-3", 0, "-1.5E-3"},
        {"-1.5E-3", 7, "-1.5E-3"},
        {"12,5 -3", 3, "12,5"},
        {"12,5   -3", 5, "12,5 "},  // on the blanks
        {"12,5 -3", 5, "-3"},
        {"   7", 1, " "},  // leading blanks
        {"", 0, ""},
    };
    for (const auto& c : kCases) {
        LineBuffer buffer;
        buffer.SetText(c.text);
        buffer.SelectWordAt(c.position);
        EXPECT_EQ(buffer.Selected(), c.selected) << c.text << " at " << c.position;
        if (*c.selected) {
            EXPECT_EQ(buffer.Caret(), buffer.SelectionEnd()) << c.text;
        }
    }
}

// Each case edits "12,5" (caret at its end after the setup) and then undoes
// once: the text and selection after that one undo are QLineEdit's.
TEST(LineBufferTest, UndoSteps) {
    const struct {
        const char* what;
        std::function<void(LineBuffer&)> edit;
        const char* afterUndo;
        const char* selectedAfterUndo;
    } kCases[] = {
        {"typing over a selection", [](LineBuffer& b) { b.SelectAll(); Type(b, "3,75"); }, "12,5", "12,5"},
        {"a typed run", [](LineBuffer& b) { Type(b, "678"); }, "12,5", ""},
        {"a run of Backspaces", [](LineBuffer& b) { b.DeleteBackward(); b.DeleteBackward(); b.DeleteBackward(); },
         "12,5", ""},
        {"Backspaces after typing", [](LineBuffer& b) { Type(b, "67"); b.DeleteBackward(); }, "12,567", ""},
        {"typing after Backspaces", [](LineBuffer& b) { b.DeleteBackward(); Type(b, "9"); }, "12,", ""},
        {"a run of Deletes", [](LineBuffer& b) { b.MoveCaret(0, false); b.DeleteForward(); b.DeleteForward(); },
         "12,5", ""},
        {"a one-character paste after typing", [](LineBuffer& b) { Type(b, "6"); b.Paste("7"); }, "12,56", ""},
        {"typing after a paste", [](LineBuffer& b) { b.Paste("67"); Type(b, "8"); }, "12,567", ""},
        {"typing after a click", [](LineBuffer& b) { Type(b, "6"); b.MoveCaret(0, false); Type(b, "-"); }, "12,56",
         ""},
        {"a deleted selection", [](LineBuffer& b) { b.MoveCaret(1, true); b.DeleteBackward(); }, "12,5", "2,5"},
    };
    for (const auto& c : kCases) {
        LineBuffer buffer;
        buffer.SetText("12,5");
        buffer.MoveCaret(4, false);
        c.edit(buffer);
        ASSERT_TRUE(buffer.CanUndo()) << c.what;
        buffer.Undo();
        EXPECT_EQ(buffer.Text(), c.afterUndo) << c.what;
        EXPECT_EQ(buffer.Selected(), c.selectedAfterUndo) << c.what;
    }
}

// Undo, then redo, gives back each state in turn, and the typed text again.
TEST(LineBufferTest, RedoRetracesTheUndoneSteps) {
    LineBuffer buffer;
    buffer.SetText("12,5");
    buffer.SelectAll();
    Type(buffer, "3,75");
    buffer.MoveCaret(0, false);
    buffer.Paste("-");
    buffer.Undo();
    buffer.Undo();
    EXPECT_EQ(buffer.Text(), "12,5");
    EXPECT_FALSE(buffer.CanUndo());
    buffer.Redo();
    EXPECT_EQ(buffer.Text(), "3,75");
    buffer.Redo();
    EXPECT_EQ(buffer.Text(), "-3,75");
    EXPECT_FALSE(buffer.CanRedo());
}

// A redo that stops before the next step leaves the caret where QLineEdit's
// does: at the boundary it recorded, which before an insertion is one past
// the insertion's start, wherever the caret was moved after the undo.
TEST(LineBufferTest, RedoLeavesTheCaretAsQLineEdit) {
    const struct {
        const char* what;
        std::function<void(LineBuffer&)> edit;  // on "abc", caret at its end
        const char* afterRedo;
        size_t caret;
    } kCases[] = {
        {"an insertion, then one inside the text",
         [](LineBuffer& b) { Type(b, "X"); b.MoveCaret(1, false); Type(b, "Y"); }, "abcX", 2},
        {"an insertion, then one at the start", [](LineBuffer& b) { Type(b, "X"); b.MoveCaret(0, false); Type(b, "YZ"); },
         "abcX", 1},
        {"a Backspace, then a Delete at the start",
         [](LineBuffer& b) { b.DeleteBackward(); b.MoveCaret(0, false); b.DeleteForward(); }, "ab", 0},
        {"the last step alone", [](LineBuffer& b) { Type(b, "X"); }, "abcX", 4},
    };
    for (const auto& c : kCases) {
        LineBuffer buffer;
        buffer.SetText("abc");
        buffer.MoveCaret(3, false);
        c.edit(buffer);
        while (buffer.CanUndo()) buffer.Undo();
        buffer.MoveCaret(buffer.Length(), false);
        buffer.Redo();
        EXPECT_EQ(buffer.Text(), c.afterRedo) << c.what;
        EXPECT_EQ(buffer.Caret(), c.caret) << c.what;
        EXPECT_FALSE(buffer.HasSelection()) << c.what;
    }
}

// An input method's commit that replaces the character before the caret.
TEST(LineBufferTest, InputMethodReplacesAroundTheCaret) {
    LineBuffer buffer;
    buffer.SetText("12");
    buffer.MoveCaret(2, false);
    buffer.ReplaceAroundCaret(-1, 1, "5");
    EXPECT_EQ(buffer.Text(), "15");
    EXPECT_EQ(buffer.Caret(), 2u);
}

// Ten pastes of a long text over the whole text keep the history within
// twice the text plus the slack, and the newest paste still undoes.
TEST(LineBufferTest, UndoHistoryIsBounded) {
    LineBuffer buffer;
    const std::string big(4 << 20, '7');
    for (int i = 0; i < 10; ++i) {
        buffer.SelectAll();
        buffer.Paste(big.substr(i));
    }
    int steps = 0;
    while (buffer.CanUndo()) {
        buffer.Undo();
        ++steps;
    }
    EXPECT_LT(steps, 4) << "most of the ten pastes are forgotten";
    // Each step undoes one paste, one character longer than the next; none
    // only drops a selection.
    EXPECT_EQ(buffer.Text().size(), big.size() - 9 + steps) << "the newest pastes undo";
}

// Trimming the history after a long paste over a selection and a delete
// leaves whole steps: every undo step left changes the text (none only drops
// a selection), the last one bringing back what the paste replaced.
TEST(LineBufferTest, TrimmedHistoryKeepsWholeSteps) {
    LineBuffer buffer;
    buffer.SetText("1234567890");
    buffer.MoveCaret(2, false);
    buffer.MoveCaret(5, true);
    buffer.Paste(std::string(600000, '5'));
    buffer.SelectAll();
    buffer.DeleteBackward();
    std::vector<std::string> texts;
    while (buffer.CanUndo()) {
        const std::string before = buffer.Text();
        buffer.Undo();
        EXPECT_NE(buffer.Text(), before) << "undo step " << texts.size() + 1 << " changed no text";
        texts.push_back(buffer.Text());
    }
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().size(), 600007u) << "the delete undoes; the paste's step was trimmed whole";
}

}  // namespace
