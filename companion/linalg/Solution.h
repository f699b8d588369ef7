#pragma once
// The complete answer to A x = b: one solution, none, or the general solution
// in terms of free parameters.

#include <vector>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"

namespace linalg {

// constant + Σ coefficients[k] · (parameter k), for one unknown.
struct AffineExpression {
    Rational constant;
    std::vector<Rational> coefficients;  // one per free parameter; empty for a unique solution
    friend bool operator==(const AffineExpression&, const AffineExpression&) = default;
};

struct Solution {
    enum class Kind {
        Unique,    // unknowns[i].constant is the value of unknown i
        None,      // inconsistent: unknowns is empty
        Infinite,  // unknowns[i] in terms of the parameters
    };
    Kind kind;
    std::vector<AffineExpression> unknowns;
    // For Infinite: the unknowns left free, in increasing order; parameter k
    // stands for unknown freeUnknowns[k] (the texts call them t, s, u).
    std::vector<int> freeUnknowns;
};

// The solution read off (A | b) in reduced row echelon form with the given
// pivot columns (all in A): none when a row of zeros in A keeps a nonzero b.
Solution ReadSolution(const Matrix& reduced, const std::vector<int>& pivotColumns);

}  // namespace linalg
