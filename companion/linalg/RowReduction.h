#pragma once
// Gauss–Jordan elimination, one elementary row operation at a time, and the
// rank it reveals.

#include <vector>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"

namespace linalg {

// One elementary row operation. Rows count from 0 (the texts show R1, R2, R3).
struct RowOperation {
    enum class Kind {
        Swap,         // rows target and source change places
        Scale,        // row target ← factor · row target (factor ≠ 0)
        AddMultiple,  // row target ← row target + factor · row source (source ≠ target)
    };
    Kind kind;
    int target;
    int source;      // Swap and AddMultiple; equals target for Scale
    Rational factor; // Scale and AddMultiple; 1 for Swap

    static RowOperation Swap(int first, int second) { return {Kind::Swap, first, second, 1}; }
    static RowOperation Scale(int row, Rational factor) { return {Kind::Scale, row, row, std::move(factor)}; }
    static RowOperation AddMultiple(int target, Rational factor, int source) {
        return {Kind::AddMultiple, target, source, std::move(factor)};
    }
    friend bool operator==(const RowOperation&, const RowOperation&) = default;
};

void ApplyRowOperation(const RowOperation& operation, Matrix& matrix);

// One step of an elimination: the operation and the whole matrix after it.
struct EliminationStep {
    RowOperation operation;
    Matrix after;
};

struct RowReduction {
    Matrix reduced;                     // the matrix after the last step
    std::vector<int> pivotColumns;      // the pivot column of row 0, 1, ...; as many as the rank
    std::vector<EliminationStep> steps; // in order; empty when nothing had to change
};

// Brings the matrix to reduced row echelon form in its first pivotColumnLimit
// columns (the later columns, such as b in (A | b), are carried along but hold
// no pivot). Column by column from the left: the first row at or below the
// next pivot row with a nonzero entry in the column is the pivot row; it is
// swapped up if it is lower, scaled so the pivot is 1 unless it already is,
// and then every other row with a nonzero entry in the column gets the
// multiple of the pivot row that clears it, from the top row down. A column
// with no nonzero entry left is skipped.
RowReduction ReduceRows(Matrix matrix, int pivotColumnLimit);

// The rank: the number of pivots of the matrix reduced in all its columns.
int Rank(const Matrix& matrix);

}  // namespace linalg
