#pragma once
// Solving A x = b by Gauss–Jordan elimination of (A | b), with every step kept
// and the complete answer: one solution, none, or the general solution.

#include <vector>

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"
#include "companion/linalg/RowReduction.h"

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

struct Elimination {
    Matrix augmented;                    // (A | b) before the first step
    std::vector<EliminationStep> steps;  // row operations on (A | b), each with the matrix after it
    Matrix reduced;                      // the reduced row echelon form of (A | b) in A's columns
    int rankA;
    int rankAugmented;                   // rank of (A | b)
    Solution solution;
};

// Reduces (A | b) with ReduceRows, pivots only in A's columns. When a row of
// zeros in A keeps a nonzero right-hand side the system has no solutions (and
// rank (A | b) = rank A + 1); otherwise the unknowns without a pivot are free
// and every pivot unknown is read off its row.
Elimination SolveByGaussJordan(const LinearSystem& system);

// The solution read off (A | b) in reduced row echelon form with the given
// pivot columns (all in A): none when a row of zeros in A keeps a nonzero b.
Solution ReadSolution(const Matrix& reduced, const std::vector<int>& pivotColumns);

}  // namespace linalg
