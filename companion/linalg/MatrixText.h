#pragma once
// Plain-text layout of matrices and row operations, UTF-8, for a
// fixed-pitch face. Numbers are written in the given style (long integers
// abbreviated unless the style says otherwise).

#include <string>
#include <vector>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/RowReduction.h"

namespace linalg {

// One line per row between the pieces of tall parentheses, "\n" after each;
// columns right-aligned and two spaces apart; every entry as NumberText,
// "1/3 (≈0.333333333333333)":
//   ⎛1  3⎞
//   ⎝2  4⎠
std::string MatrixText(const Matrix& matrix, const NumberStyle& style);

// (A | b) as the elimination shows it: fractions only, and "|" before the
// last column, between tall parentheses as above:
//   ⎛1     2  |   3⎞
//   ⎝0  -1/2  |  -1⎠
std::string AugmentedMatrixText(const Matrix& augmented, const NumberStyle& style = NumberStyle('.'));

// A determinant's rows between bars, entries as fractions, columns
// right-aligned two spaces apart: "│2  1│", "│1  3│".
std::vector<std::string> DeterminantRows(const Matrix& matrix, const NumberStyle& style);

// "R1 <-> R2", "R1 <- 1/2·R1", "R2 <- R2 - 3/2·R1", "R3 <- R3 + R1"
// (rows counted from 1).
std::string RowOperationText(const RowOperation& operation, const NumberStyle& style = NumberStyle('.'));

// A coefficient in front of a name, sign apart: "3/2·t", "t" for 1.
std::string TermText(const Rational& magnitude, const std::string& name,
                     const NumberStyle& style = NumberStyle('.'));

}  // namespace linalg
