#pragma once
// The independent reference the companion's one elimination engine is
// checked against: the textbook definitions, coded as plainly as they read
// and never run by the program. Determinants by cofactor expansion along the
// first row (cost n!, fine up to 6 × 6), the inverse as the adjugate over
// the determinant, and Gauss–Jordan elimination that always takes the first
// nonzero entry as its pivot.

#include <optional>
#include <vector>

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Solution.h"

namespace reference {

using linalg::Matrix;
using linalg::Rational;

// Throws std::invalid_argument if not square.
Rational Determinant(const Matrix& matrix);

// Element j is det of A with column j replaced by b.
std::vector<Rational> CramerDeterminants(const linalg::LinearSystem& system);

// A⁻¹ = adj A / det A, or std::nullopt when det A = 0.
std::optional<Matrix> Inverse(const Matrix& a);

struct Elimination {
    Matrix reduced;  // the reduced row echelon form of (A | b) in A's columns
    int rankA;
    int rankAugmented;
    linalg::Solution solution;
};
Elimination SolveByGaussJordan(const linalg::LinearSystem& system);

// The number of pivots of the matrix reduced in all its columns.
int Rank(const Matrix& matrix);

}  // namespace reference
