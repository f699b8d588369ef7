#pragma once
// Elementary row operations as a student types them and as the reports write
// them.
//
// Reading accepts the reports' notation and the ways textbooks and students
// write it (TypedNotation.h for the signs): spaces anywhere but inside a
// number, subscript or plain row numbers, "R" typed on either keyboard
// layout, a coefficient as an integer, a decimal or a fraction, before its
// row with "·", "*" or nothing or after it with "*" or "/" (rows count from
// 1 in the text, from 0 in the result), the row written into after "→" or
// before "→", "←", "=" or ":=":
//   "R₂ − 3R₁ → R₂", "R2 - 3R1 -> R2", "R2 → R2 − 3R1", "R2 = R2 - 3R1",
//   "R2 := R2 - 3R1", "R2 - R1*3 -> R2", "Р2 - 3Р1 -> Р2"  add −3·R1 to R2
//   "R2 + 1/2 R1 -> R2", "R2 + (-3)R1 -> R2"              add 1/2·R1, −3·R1
//   "R1 <-> R2", "R₁ ↔ R₂", "R1 ⇄ R2"                     swap R1 and R2
//   "1/2 R1 -> R1", "R1/2 → R1", "2R1 → R1", "-R3 -> R3"   scale a row
// Throws RowOperationError with the reason in Ukrainian, naming what is
// wrong, for a text of no such form (no arrow, two arrows, a word that is
// not a row, two numbers with no sign between), a row the matrix does not
// have, and a step that is not elementary: a row multiplied by 0, a row
// added onto itself ("R1 + 2R1 → R1"), a row swapped with itself, a row
// written into another ("R1 → R2"), two rows added at once.

#include <stdexcept>
#include <string>
#include <string_view>

#include "companion/linalg/RowReduction.h"

namespace linalg {

// The reason is UTF-8 Ukrainian, ready for the window or the terminal.
class RowOperationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

RowOperation ParseRowOperation(std::string_view text, int rows);

// Throws RowOperationError when the operation is not an elementary step on a
// matrix of this many rows (an operation built in code rather than read).
void CheckElementary(const RowOperation& operation, int rows);

// The operation as the reports write it, subscripts marked for the
// renderings: "R_2 − 3R_1 → R_2", "R_1 ↔ R_2", "1/2·R_1 → R_1".
std::string RowOperationMarkup(const RowOperation& operation);

}  // namespace linalg
