#pragma once
// How practice writes its values in sentences: fractions with the
// typographic minus, unknowns x_1 … x_n and parameters t_1 … t_k (the names
// a student types the answer in), substitutions into an equation.

#include <string>
#include <vector>

#include "companion/linalg/Solution.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"

namespace linalg {

// "−3/4", "5".
std::string SignedFraction(const Rational& value);
// "x_2" (markup: "_" and digits make a subscript).
std::string UnknownMarkup(int unknown);
// "t_1" for parameter 0: the names a student types a general solution in.
std::string ParameterMarkup(int parameter);
// Row `row` of A with the values put in, and its sum:
// "2·1 + (−1)·(−3) + 0·1/2 = 5".
std::string SubstitutionText(const Matrix& a, int row, const std::vector<Rational>& values);
// The value of A·x in row `row`.
Rational RowTimes(const Matrix& a, int row, const std::vector<Rational>& values);

}  // namespace linalg
