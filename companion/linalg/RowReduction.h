#pragma once
// The one elimination every report is made from: row operations chosen as a
// textbook chooses them, each pivot recorded with the value it had when it
// was taken, why it was taken, the operations it led to and the matrix after
// them. The reports write these steps; the values they state come from them.
//
//   Eliminate({{2, 4}, {1, 3}}, 2, Reduction::Echelon)
//     steps[0]: pivot 1 from row 2 (PivotReason::One), operations
//               {Swap(0, 1), AddMultiple(1, -2, 0)}, after {{1, 3}, {0, -2}}
//     steps[1]: pivot −2 in place, no operations
//     result {{1, 3}, {0, -2}}, pivots (0,0), (1,1), one swap

#include <optional>
#include <utility>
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

enum class Reduction {
    Echelon,  // each pivot clears the rows below it
    Reduced,  // each pivot is scaled to 1 and clears every other row
};

// Why a pivot was taken where it was.
enum class PivotReason {
    InPlace,       // the entry already in the pivot row: a ±1, or none better below
    One,           // a ±1 from a lower row, swapped up: no fractions come from it
    Divides,       // an integer from a lower row that divides the other entries of its column: integer multiples clear them
    FirstNonzero,  // the pivot row holds 0 there and no lower row offers ±1 or a divisor: the smallest below
    Smallest,      // no ±1, no divisor, no 1 to make: a lower entry smaller than the pivot row's own, swapped up
    MadeOne,       // no ±1 and no divisor: adding a whole multiple of a lower row made the pivot row's entry ±1
};

struct PivotStep {
    int row = 0;     // the pivot row, after any swap
    int column = 0;
    Rational value;  // the pivot as taken, before any scaling
    PivotReason reason = PivotReason::InPlace;
    std::optional<int> swappedFrom;          // the row it was swapped up from
    std::vector<RowOperation> operations;    // the swap, the scaling, the clearing, in order
    Matrix after{0, 0};                      // the matrix once they are done
};

struct RowEchelon {
    Matrix start;
    Matrix result;
    std::vector<PivotStep> steps;             // one per pivot
    std::vector<std::pair<int, int>> pivots;  // (row, column) in the result, one per step
    std::vector<int> originalRows;            // result row i began as row originalRows[i]
    int swaps = 0;
    int Rank() const { return static_cast<int>(pivots.size()); }
};

// Brings the matrix to the form asked, with pivots only in its first
// pivotColumnLimit columns (a later column such as b in (A | b) is carried
// along). Column by column from the left, the pivot is, among the pivot row
// and the rows below it with a nonzero entry in the column: the pivot row's
// own entry when it is ±1; else a lower ±1; else the pivot row's entry when
// it is an integer dividing the column's other entries below (all integers);
// else such a divisor from a lower row; else, when both rows are whole
// numbers, a ±1 made in the pivot row by adding a whole multiple of a lower
// row (R_1 − R_2 → R_1 turns (2, 3) into (−1, 3)), as a teacher avoids
// fractions; else the entry of the smallest absolute value, the pivot row's own
// on a tie. A column with no nonzero entry left holds no pivot.
RowEchelon Eliminate(const Matrix& start, int pivotColumnLimit, Reduction reduction);

// The rank: the number of pivots of the matrix brought to echelon form in all its columns.
int Rank(const Matrix& matrix);

// det A from the echelon form: the product of the diagonal, its sign changed
// by each swap; 0 when a column holds no pivot. A must be square.
Rational DeterminantByElimination(const Matrix& a);

}  // namespace linalg
