#pragma once
// What the line editor takes of a Unicode text typed, composed or pasted
// into it. Its texts are Windows-1251 and hold numbers, so nothing may arrive
// that the user cannot see or did not mean, and nothing turns into a "?":
//
//   a dash or a minus sign of any kind    reads as "-"   "−5" (U+2212) -> "-5", "–5" (en dash) -> "-5"
//   a tab or a space the code page lacks  reads as " "   "\t12" -> " 12", "1 000" (U+202F) -> "1 000"
//   a combining mark                      composes into its letter where the code page has
//                                         the result, else is dropped: "и" + U+0306 -> "й",
//                                         "а" + U+0301 (a stress mark) -> "а", "a" + U+0301 -> "a"
//   a letter the code page lacks          its canonical or full-width form where the code page
//                                         has that ("á" -> "a", "１２" -> "12"), else dropped:
//                                         "ß" -> "", "x😀" -> "x" (a "?" would be a character
//                                         nobody typed, and Solve would quote it)
//   control and format characters         dropped: zero-width space, byte order mark, direction
//                                         marks; the soft hyphen (which the code page has) is
//                                         kept when typed and dropped when pasted, where it is
//                                         the invisible debris of a word processor
//
// A paste takes the text up to its first line break, as the platform's
// single-line edit does: a value copied from a spreadsheet cell ends with one.

#include <QString>
#include <string>

namespace ui {

// A key's text or an input method's commit.
std::string TypedText(const QString& typed);
// A clipboard's text.
std::string PastedText(const QString& pasted);

}  // namespace ui
