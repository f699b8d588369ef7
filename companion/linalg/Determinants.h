#pragma once
// Determinants for Cramer's rule, exact.

#include <vector>

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"

namespace linalg {

// det of a square matrix by cofactor expansion along the first row (its cost
// grows as n!: the reports use it up to order 3, ReducedDeterminant beyond).
// Throws std::invalid_argument if not square.
Rational Determinant(const Matrix& matrix);

// The auxiliary determinants of Cramer's rule, one per unknown: element j is
// det of A with column j replaced by b (Dx, Dy, Dz).
std::vector<Rational> CramerDeterminants(const LinearSystem& system);

// A without the given row and column (the minor's matrix).
Matrix WithoutRowAndColumn(const Matrix& matrix, int row, int column);

}  // namespace linalg
