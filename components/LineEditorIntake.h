#pragma once
// What the line editor takes of a Unicode text typed, composed or pasted
// into it. Its texts are Windows-1251 and hold numbers that Solve or a
// method reads, so a character is changed only where the number the user
// meant stays the same; anything else arrives as a mark the reader refuses
// with its usual message, quoting what the user can see. Nothing the user
// can see turns into nothing, and no character turns into another number:
//
//   the minus sign and the dashes     "-"      "−5" (U+2212), "–5" (en dash), "‐5" (hyphen),
//   a word processor puts for it                "—5" (em dash), "－5" (full-width) -> "-5"
//   a digit, sign, decimal separator  itself   "１，５" -> "1,5", "１Ｅ３" -> "1E3", "﹒5" -> ".5"
//   or exponent letter in its
//   full-width or small form
//   a space that groups digits: a     dropped  "1 000" (U+202F) -> "1000", "12 345,5" (U+00A0) -> "12345,5"
//   no-break, figure, thin or narrow
//   no-break space between two digits
//   any other space, and a tab        " "      "\t12" -> " 12", "5 " (U+00A0) -> "5 ", "1 2" (U+2003) -> "1 2"
//   a mark that only steers the       dropped  zero-width space and joiners, word joiner, byte order mark,
//   layout, invisible in the number            left-to-right and right-to-left marks, variation selectors;
//                                              the soft hyphen of a paste (the invisible debris of a word
//                                              processor; typed, it is kept: the code page has it)
//   a character the code page has     itself, once composed: "и" + U+0306 -> "й"
//   anything else                     "?"      one for each character seen (a letter with its marks, an
//                                              emoji with its modifiers): "⁻5" -> "?5", "1⁄3" -> "1?3",
//                                              "2½" -> "2?", "1,5×10⁻³" -> "1,5?10??", "≠" -> "?",
//                                              "x😀" -> "x?", "👍🏽" -> "?", BEL -> "?", "á" -> "?",
//                                              "5" + U+0338 -> "?", invisible times U+2062 -> "?",
//                                              a direction override, embedding or isolate -> "?"
//                                              (they reorder what is shown)
//
// The "?" is the code page's own mark for a character it lacks, and neither
// program reads it as part of a number.
//
// A paste takes the text up to its first line break, as the platform's
// single-line edit does: a value copied from a spreadsheet cell ends with one.
// EntryText takes a text that has none, such as one entry of a block pasted
// into a grid.

#include <QString>
#include <string>

namespace ui {

// A key's text or an input method's commit.
std::string TypedText(const QString& typed);
// A clipboard's text.
std::string PastedText(const QString& pasted);
// One entry of a pasted block: as a paste, with no line break to look for.
std::string EntryText(const QString& entry);

}  // namespace ui
