/*
 * Expands a determinant along its first row, recursing on ever smaller copies of the matrix, and
 * applies that expansion to A with each column in turn replaced by b.
 */
#include "companion/linalg/Determinants.h"

#include <stdexcept>

#include "companion/linalg/Worked.h"

namespace linalg {

Matrix WithoutRowAndColumn(const Matrix& matrix, int row, int column) {
    Matrix minor(matrix.Rows() - 1, matrix.Columns() - 1);
    for (int i = 0, mi = 0; i < matrix.Rows(); ++i) {
        if (i == row) continue;
        for (int j = 0, mj = 0; j < matrix.Columns(); ++j) {
            if (j == column) continue;
            // Past the dropped row or column, mi and mj trail i and j by one, which closes the
            // gap.
            minor(mi, mj++) = matrix(i, j);
        }
        ++mi;
    }
    return minor;
}

Rational Determinant(const Matrix& matrix) {
    if (!matrix.IsSquare()) throw std::invalid_argument("Determinant: the matrix is not square");
    // Ends the recursion: a 1×1 matrix leaves a 0×0 minor, whose determinant 1 keeps the entry
    // unchanged.
    if (matrix.Rows() == 0) return 1;
    Rational determinant = 0;
    for (int column = 0; column < matrix.Columns(); ++column) {
        if (sgn(matrix(0, column)) == 0) continue;
        const Rational term = matrix(0, column) * Determinant(WithoutRowAndColumn(matrix, 0, column));
        // Signs alternate from plus: rows (1, 2), (3, 4) give 1·4 - 2·3 = -2.
        if (column % 2 == 0)
            determinant += term;
        else
            determinant -= term;
    }
    return determinant;
}

std::vector<Rational> CramerDeterminants(const LinearSystem& system) {
    std::vector<Rational> determinants;
    for (int column = 0; column < system.Order(); ++column) {
        determinants.push_back(Determinant(WithColumn(system.A(), column, system.B())));
    }
    return determinants;
}

}  // namespace linalg
