/*
 * Turns a reduced matrix (A | b) into the values of the unknowns, with the last column taken as b.
 * Inconsistency is ruled out first, then each unknown becomes either a parameter or an expression
 * in the parameters.
 */
#include "companion/linalg/Solution.h"

#include <algorithm>

namespace linalg {

Solution ReadSolution(const Matrix& reduced, const std::vector<int>& pivotColumns) {
    const int rank = static_cast<int>(pivotColumns.size());
    const int order = reduced.Columns() - 1;
    for (int row = rank; row < reduced.Rows(); ++row)
        if (sgn(reduced(row, order)) != 0) return {Solution::Kind::None, {}, {}};

    std::vector<int> freeUnknowns;
    for (int unknown = 0; unknown < order; ++unknown)
        if (std::find(pivotColumns.begin(), pivotColumns.end(), unknown) == pivotColumns.end())
            freeUnknowns.push_back(unknown);
    const size_t parameters = freeUnknowns.size();

    std::vector<AffineExpression> unknowns(order, AffineExpression{0, std::vector<Rational>(parameters)});
    // A free unknown is its own parameter: constant 0, coefficient 1 at its own place.
    for (size_t k = 0; k < parameters; ++k) unknowns[freeUnknowns[k]].coefficients[k] = 1;
    // Row r reads x_pivot + Σ reduced(r, free_k) · x_free_k = b_r.
    for (int row = 0; row < rank; ++row) {
        AffineExpression& unknown = unknowns[pivotColumns[row]];
        unknown.constant = reduced(row, order);
        // Moving the free terms across changes their sign: the row (1 2 | 5) gives x_1 = 5 − 2t.
        for (size_t k = 0; k < parameters; ++k) unknown.coefficients[k] = -reduced(row, freeUnknowns[k]);
    }
    return {parameters == 0 ? Solution::Kind::Unique : Solution::Kind::Infinite, std::move(unknowns),
            std::move(freeUnknowns)};
}

}  // namespace linalg
