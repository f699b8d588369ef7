#pragma once
// Where the program's line editor deliberately edits otherwise than Qt's
// QLineEdit, the reference wherever the platform's single-line edit it
// reproduces is silent. This is the one list of them; the differential test
// (tests/monkey/LineEditorDifferentialTest.cpp) runs random key and mouse
// sequences on both editors and allows a difference only after an action of
// a kind named here.
//
//   words       A word is a run between white space, as in the platform's
//               single-line edit, so "-1.5E-3" and "0.333333333333333" are
//               one word each; QLineEdit also breaks words at punctuation.
//               Touches Ctrl+Left/Right (with Shift), Ctrl+Backspace,
//               Ctrl+Delete and the double-click.
//   line break  A pasted text is cut at its first line break, as the
//               platform's single-line edit cuts it; QLineEdit keeps the
//               line break in its text.
//   redo        QLineEdit's redo of a removed selection can leave a selection
//               that starts at -1, or the caret past the end of the text
//               (its records keep stale positions); ours keeps both within
//               the text. The test ends a sequence there.
//
// Not differences, though they look like ones: Left and Right with a
// selection step from the caret, as in the platform's single-line edit and in
// QLineEdit under the Windows keys the offscreen platform uses (under GNOME's
// keys QLineEdit lands on the selection's edge instead).

#include <string_view>

namespace ui {

struct LineEditorDifference {
    std::string_view kind;
    std::string_view reason;
};

inline constexpr LineEditorDifference kLineEditorDifferences[] = {
    {"words", "words are runs between white space, as in the platform's single-line edit"},
    {"intake", "typed and pasted texts are read as LineEditorIntake maps them (dashes, tabs, format characters)"},
    {"replacement", "QLineEdit takes an input method's replacement past the text's end at face value"},
    {"input method selection", "a selection an input method sets ends an undo step; QLineEdit joins what follows to it"},
    {"stale", "QLineEdit's undo and redo can leave a selection or the caret outside its text"},
    {"composing", "keys and clicks while an input method composes are the input method's; QLineEdit's own differ"},
};

}  // namespace ui
