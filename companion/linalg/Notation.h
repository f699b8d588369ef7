#pragma once
// The report's notation as its texts carry it, read in one place for every
// writer (plain text, the typeset page, HTML, ODT, DOCX, RTF, LaTeX), so that
// what is a script, a stacked fraction, an operator between terms or prose is
// decided once and every format shows the same mathematics.
//
//   "Δ_1", "a_ij"      a subscript: digits or small Latin letters after "_"
//   "^5", "^(i+j)"     a superscript: digits, or a group in brackets (set without them)
//   "A⁻¹", "Aᵀ"        the superscripts −1 and T
//   Number "/" Number  one number over another: a stacked fraction
//   "det A", "rank A"  operator names, set upright with a space after them
//   "Визначник …", "LU-розклад"  prose: from a Cyrillic letter, or from a
//                      Latin word joined to one by a hyphen

#include <optional>
#include <string>
#include <vector>

#include "companion/linalg/ReportModel.h"

namespace linalg {

enum class ScriptPosition { Base, Subscript, Superscript };

struct ScriptRun {
    std::string text;  // UTF-8; a superscript −1 with the sign "−", T for the transpose
    ScriptPosition position = ScriptPosition::Base;
};

// The script that begins at a byte of a text ("_12", "^(i+j)", "⁻¹", "ᵀ"):
// its position, its text and the byte after it; std::nullopt where none does.
struct Script {
    ScriptPosition position = ScriptPosition::Subscript;
    std::string text;
    size_t end = 0;
};
std::optional<Script> ScriptAt(const std::string& text, size_t at);

// A text cut at its scripts: "A_ij = (−1)^(i+j)" -> "A", "ij" (subscript),
// " = (−1)", "i+j" (superscript).
std::vector<ScriptRun> ScriptRuns(const std::string& text);

// The operators between terms, where a long formula breaks and prose ends:
// "=", "+", "−", "~", "→", "⇒", "≠", "↔", "≈".
bool IsTermOperator(const std::string& text);

// "det", "rank": names of operators, set upright with room before their argument.
bool IsOperatorName(const std::string& text);

// True where prose begins at a byte of a text: a Cyrillic letter, a bracket
// before one, a Latin word joined to one by a hyphen ("LU-розклад"), and the
// spaces before any of them.
bool StartsProse(const std::string& text, size_t at);

// True when pieces[k] is a number set over pieces[k + 2] ("Δ₁/Δ = 5/5" writes
// its value as Number, Text("/"), Number).
bool IsFractionAt(const std::vector<Piece>& pieces, size_t k);

// One UTF-8 character of a text, from the given byte.
std::string CharacterAt(const std::string& text, size_t at);

}  // namespace linalg
