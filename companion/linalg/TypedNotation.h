#pragma once
// What a student types, cut into words: numbers, names and signs, each
// knowing whether a space stood before it. Answers and row operations are
// read from these words, so both accept the same notation:
//   "−", "–", "—" as "-"; "·", "⋅", "∙", "×" as "*"; "÷" and ":" between
//   numbers as "/"; "→", "⟶" as "->"; "←" as "<-"; "↔", "⟷", "⇄", "⇆", "⇔"
//   as "<->"; "≔" as ":="; subscript digits as digits; "[" "]" as "(" ")";
//   a no-break space as a space.
// A name is one letter (Latin, Greek or Cyrillic) or a run of letters, with
// an index after it written plain, as a subscript or after "_": "t", "t2",
// "t₂", "t_2", "λ", "C1", "R3", "swap". A lone Cyrillic letter that looks
// like a Latin one is read as that one ("Р2" as R2, "х1" as x1, "С1" as C1):
// it is what the Ukrainian keyboard layout gives.
// The space matters: "1 3" is two numbers, never 13, so a forgotten
// separator stays visible to the reader.

#include <string>
#include <string_view>
#include <vector>

#include "companion/linalg/Rational.h"

namespace linalg {

struct TypedWord {
    enum class Kind { Number, Name, Sign, End };
    Kind kind = Kind::End;
    std::string text;    // as it reads: "1.5", "t2", "->", "#"
    Rational value;      // a number's value
    std::string letters;  // a name's letters: "t", "R", "λ"
    std::string index;    // a name's index digits: "2", or ""
    bool spaced = false;  // a space stood before it
};

// decimalComma: whether "," between digits is a decimal comma ("0,5") or a
// sign of its own. Throws nothing: a character of no notation becomes a sign
// word holding it, for the reader to name.
std::vector<TypedWord> TypedWords(std::string_view typed, bool decimalComma);

// Lowercase for Latin and Cyrillic (Ukrainian letters included) in UTF-8,
// other characters as they are.
std::string LowerCase(std::string_view text);

}  // namespace linalg
