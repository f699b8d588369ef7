#pragma once
// Where the program's line editor deliberately edits otherwise than Qt's
// QLineEdit, the reference wherever the platform's single-line edit it
// reproduces is silent. This is the one list of them. The differential test
// (tests/monkey/LineEditorDifferentialTest.cpp) and the fuzz target
// fuzz/line_editor_steps.cpp run the same step language on both editors
// (tests/monkey/LineEditorSteps.h) and allow a difference only after a step
// of a kind named here, then go on from the program's state.
//
//   words       A word is a run between white space, as in the platform's
//               single-line edit, so "-1.5E-3" and "0.333333333333333" are
//               one word each; QLineEdit also breaks words at punctuation.
//               Touches Ctrl+Left/Right (with Shift), Ctrl+Backspace,
//               Ctrl+Delete and the double-click.
//   intake      A typed, composed or pasted text is read as
//               components/LineEditorIntake.h says: dashes and the minus sign
//               as "-", full-width digits as digits, a space that groups
//               digits dropped and any other space or tab as a space, marks
//               that only steer the layout dropped, a character the code page
//               lacks as a "?" the readers refuse, a paste cut at its first
//               line break; a text typed, committed or pasted that brings
//               nothing to see does nothing, the selection kept (it was not
//               typed over: nothing the user can see was typed); QLineEdit
//               keeps them all. The step hands QLineEdit the mapped
//               text, so the rest must agree.
//   document keys
//               Ctrl+Home and Ctrl+End move the caret to the start and the
//               end of the text, and with Shift select to there, as Home and
//               End do, as in the platform's single-line edit and every
//               desktop's text fields; QLineEdit ignores them (a multi-line
//               edit's keys), so a keyboard user's habit would do nothing.
//   scrolling   A line scrolled sideways starts at a whole character, so
//               that a text of megabytes is shaped from a character and not
//               measured from its start; QLineEdit scrolls by pixels and can
//               start mid-glyph. In a scrolled line a click or a drag near
//               an edge can put the caret one character from QLineEdit's.
//   replacement An input method's replacement that reaches past the text's
//               end: QLineEdit pads its text with spaces up to the range, or
//               leaves the range selected; ours clamps the range to the text.
//   input method selection
//               A selection an input method sets moves the caret, and a move
//               ends an undo step; QLineEdit joins what is typed next to the
//               commit before it, so one undo takes both back.
//   composing   While an input method composes, keys and clicks are the
//               input method's (it takes them before the editor does), and
//               QLineEdit counts positions with the composition inside its
//               text; ours ends the composition on any move of the caret.
//   stale       QLineEdit's undo and redo can leave a selection that starts
//               at -1 or ends past its text, or the caret past the end (its
//               records keep stale positions); ours keeps both within the text.
//
// Not differences: Left and Right with a selection step from the caret under
// the Windows keys (the offscreen platform's) and end at the selection's edge
// under X11's (the GNOME, GTK and generic Unix themes), as in QLineEdit; X11's
// Ctrl+Shift+Insert pastes the primary selection, Alt+Backspace is a
// Backspace there and an undo under the Windows keys, as in QLineEdit.
//
// Limits, not differences: a line shapes at most 2048 characters past its
// left edge, so a run of more than that many characters of no width (soft
// hyphens) hides what follows it; a tab only reaches a text through SetText
// (typed and pasted ones become spaces), and its stops count from the start of
// the text, measured over at most 2048 characters back from the left edge.

#include <string_view>

namespace ui {

struct LineEditorDifference {
    std::string_view kind;
    std::string_view reason;
};

inline constexpr LineEditorDifference kLineEditorDifferences[] = {
    {"words", "words are runs between white space, as in the platform's single-line edit"},
    {"intake", "typed and pasted texts are read as LineEditorIntake maps them, keeping every number's value"},
    {"document keys", "Ctrl+Home/End (with Shift) go to the text's start and end as in the platform's edit"},
    {"scrolling", "a scrolled line starts at a whole character; QLineEdit's can start mid-glyph"},
    {"replacement", "QLineEdit takes an input method's replacement past the text's end at face value"},
    {"input method selection", "a selection an input method sets ends an undo step; QLineEdit joins what follows to it"},
    {"composing", "keys and clicks while an input method composes are the input method's; QLineEdit's own differ"},
    {"stale", "QLineEdit's undo and redo can leave a selection or the caret outside its text"},
};

}  // namespace ui
