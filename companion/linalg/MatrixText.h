#pragma once
// Plain-text layout of matrices and row operations. The texts are ASCII
// (digits, signs, "/", the separator, the middle dot 0xB7 of Windows-1251),
// so they can go straight into the program's Windows-1251 texts.

#include <string>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/RowReduction.h"

namespace linalg {

// One line per row, "\n" after each; columns right-aligned and two spaces
// apart; every entry as NumberText, "1/3 (0.333333333333333)".
std::string MatrixText(const Matrix& matrix, char decimalSeparator);

// (A | b) as the elimination shows it: fractions only, and "|" before the
// last column:
//   1     2  |   3
//   0  -1/2  |  -1
std::string AugmentedMatrixText(const Matrix& augmented);

// "R1 <-> R2", "R1 <- 1/2·R1", "R2 <- R2 - 3/2·R1", "R3 <- R3 + R1"
// (rows counted from 1, the dot is Windows-1251 0xB7).
std::string RowOperationText(const RowOperation& operation);

// A coefficient in front of a name, sign apart: "3/2·t", "t" for 1.
std::string TermText(const Rational& magnitude, const std::string& name);

}  // namespace linalg
