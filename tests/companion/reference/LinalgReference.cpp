/*
 * Works out exact answers along two separate routes. Determinant recurses over minors, and
 * CramerDeterminants and Inverse build on it; ReduceRows eliminates row by row, and
 * SolveByGaussJordan and Rank count its pivots. The arithmetic is on exact fractions, so the sgn
 * tests for zero need no tolerance.
 */
#include "LinalgReference.h"

#include <stdexcept>

namespace reference {

namespace {

struct Reduced {
    Matrix matrix;
    std::vector<int> pivotColumns;
};

// Reduced row echelon form in the first pivotColumnLimit columns, the first
// nonzero entry of each column always the pivot.
Reduced ReduceRows(Matrix m, int pivotColumnLimit) {
    std::vector<int> pivotColumns;
    int pivotRow = 0;
    for (int column = 0; column < pivotColumnLimit && pivotRow < m.Rows(); ++column) {
        int row = pivotRow;
        while (row < m.Rows() && sgn(m(row, column)) == 0) ++row;
        // Without a pivot the column is skipped and pivotRow stays, so the next column tries the
        // same row.
        if (row == m.Rows()) continue;
        for (int j = 0; j < m.Columns(); ++j) std::swap(m(pivotRow, j), m(row, j));
        // This must be a copy: the division turns the pivot entry itself into 1 midway, and later
        // entries would then be divided by 1. The factor below is copied for the same reason.
        const Rational pivot = m(pivotRow, column);
        for (int j = 0; j < m.Columns(); ++j) m(pivotRow, j) /= pivot;
        for (int other = 0; other < m.Rows(); ++other) {
            if (other == pivotRow) continue;
            const Rational factor = m(other, column);
            for (int j = 0; j < m.Columns(); ++j) m(other, j) -= factor * m(pivotRow, j);
        }
        pivotColumns.push_back(column);
        ++pivotRow;
    }
    return {std::move(m), std::move(pivotColumns)};
}

}  // namespace

Rational Determinant(const Matrix& matrix) {
    if (!matrix.IsSquare()) throw std::invalid_argument("Determinant: the matrix is not square");
    // The empty determinant is 1, which ends the recursion: a 1 × 1 matrix gives its entry times
    // 1.
    if (matrix.Rows() == 0) return 1;
    Rational determinant = 0;
    for (int column = 0; column < matrix.Columns(); ++column) {
        const Rational term = matrix(0, column) * Determinant(linalg::WithoutRowAndColumn(matrix, 0, column));
        determinant += column % 2 == 0 ? term : Rational(-term);
    }
    return determinant;
}

std::vector<Rational> CramerDeterminants(const linalg::LinearSystem& system) {
    std::vector<Rational> determinants;
    for (int column = 0; column < system.Unknowns(); ++column)
        determinants.push_back(Determinant(linalg::WithColumn(system.A(), column, system.B())));
    return determinants;
}

std::optional<Matrix> Inverse(const Matrix& a) {
    const Rational determinant = Determinant(a);
    if (sgn(determinant) == 0) return std::nullopt;
    Matrix inverse(a.Rows(), a.Columns());
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Columns(); ++j) {
            // Entry (i, j) of the adjugate is the cofactor of (j, i).
            const Rational minor = Determinant(linalg::WithoutRowAndColumn(a, j, i));
            // For (1 2; 3 4) with determinant −2, entry (0, 1) takes the minor 2 with a minus
            // sign: −2 / −2 = 1.
            inverse(i, j) = ((i + j) % 2 == 0 ? minor : Rational(-minor)) / determinant;
        }
    return inverse;
}

Elimination SolveByGaussJordan(const linalg::LinearSystem& system) {
    // The limit keeps b from supplying a pivot, though the row operations still change it.
    Reduced reduced = ReduceRows(system.Augmented(), system.Unknowns());
    const int rankA = static_cast<int>(reduced.pivotColumns.size());
    linalg::Solution solution = linalg::ReadSolution(reduced.matrix, reduced.pivotColumns);
    // One extra column raises the rank by at most one, and does so exactly when the system has no
    // solution.
    const int rankAugmented = solution.kind == linalg::Solution::Kind::None ? rankA + 1 : rankA;
    return {std::move(reduced.matrix), rankA, rankAugmented, std::move(solution)};
}

int Rank(const Matrix& matrix) {
    return static_cast<int>(ReduceRows(matrix, matrix.Columns()).pivotColumns.size());
}

}  // namespace reference
