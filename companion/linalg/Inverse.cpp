#include "companion/linalg/Inverse.h"

#include "companion/linalg/Determinants.h"

namespace linalg {

std::optional<Matrix> Inverse(const Matrix& a) {
    const Rational determinant = Determinant(a);
    if (sgn(determinant) == 0) return std::nullopt;
    Matrix inverse(a.Rows(), a.Columns());
    for (int i = 0; i < a.Rows(); ++i) {
        for (int j = 0; j < a.Columns(); ++j) {
            // Entry (i, j) of the adjugate is the cofactor of (j, i).
            const Rational minor = Determinant(WithoutRowAndColumn(a, j, i));
            inverse(i, j) = ((i + j) % 2 == 0 ? Rational(minor) : Rational(-minor)) / determinant;
        }
    }
    return inverse;
}

}  // namespace linalg
