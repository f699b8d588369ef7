// The one elimination engine: each pivot as a textbook takes it, recorded
// with its value before scaling, the reason, the operations and the matrix
// after them; replaying the operations gives the recorded matrices.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RationalLiteral.h"
#include "companion/linalg/RowReduction.h"

using linalg::Matrix;
using linalg::PivotReason;
using linalg::Reduction;
using linalg::RowOperation;

namespace {

// What one recorded step must hold. Its row is not listed, because the k-th pivot always belongs
// in row k.
struct ExpectedPivot {
    int column;
    linalg::Rational value;  // before scaling
    PivotReason reason;
    // The row, counted from 0, that was exchanged with the pivot row; empty if none was.
    std::optional<int> swappedFrom;
    // In the order they are applied. AddMultiple(1, -3, 0) adds -3 times row 0 to row 1, turning
    // (3, 4) under (1, 2) into (0, -2).
    std::vector<RowOperation> operations;
};

struct PivotCase {
    const char* name;
    Matrix start;
    // Columns from this index on are never searched for a pivot, which keeps b out of the choice.
    int pivotColumnLimit;
    Reduction reduction;
    std::vector<ExpectedPivot> pivots;
};

// Two rows worth tracing. From (0, 1), (3, 5), (2, 1) the smaller 2 is swapped up, -3/2 of it
// turns (3, 5) into (0, 7/2), and then the 1 now in the last row is preferred to 7/2. From (2, 3),
// (3, 1) subtracting the second row makes (-1, 2), and three times that clears the 3 and leaves 7.
const PivotCase kPivotCases[] = {
    {"a 1 in place is kept", Matrix{{1, 2}, {3, 4}}, 2, Reduction::Echelon,
     {{0, 1, PivotReason::InPlace, {}, {RowOperation::AddMultiple(1, -3, 0)}}, {1, -2, PivotReason::InPlace, {}, {}}}},
    {"a lower 1 is swapped up before a 2", Matrix{{2, 4}, {1, 3}}, 2, Reduction::Echelon,
     {{0, 1, PivotReason::One, 1, {RowOperation::Swap(0, 1), RowOperation::AddMultiple(1, -2, 0)}},
      {1, -2, PivotReason::InPlace, {}, {}}}},
    {"a −1 counts as a 1", Matrix{{3, 1}, {-1, 2}}, 2, Reduction::Echelon,
     {{0, -1, PivotReason::One, 1, {RowOperation::Swap(0, 1), RowOperation::AddMultiple(1, 3, 0)}},
      {1, 7, PivotReason::InPlace, {}, {}}}},
    {"a divisor of the column is swapped up", Matrix{{6, 1}, {2, 1}, {4, 1}}, 2, Reduction::Echelon,
     {{0, 2, PivotReason::Divides, 1, {RowOperation::Swap(0, 1), RowOperation::AddMultiple(1, -3, 0),
                                        RowOperation::AddMultiple(2, -2, 0)}},
      {1, -1, PivotReason::One, 2, {RowOperation::Swap(1, 2), RowOperation::AddMultiple(2, -2, 1)}}}},
    {"a zero in place, nothing better below: the smallest below", Matrix{{0, 1}, {3, 5}, {2, 1}}, 2, Reduction::Echelon,
     {{0, 2, PivotReason::FirstNonzero, 2, {RowOperation::Swap(0, 2), RowOperation::AddMultiple(1, Q("-3/2"), 0)}},
      {1, 1, PivotReason::One, 2, {RowOperation::Swap(1, 2), RowOperation::AddMultiple(2, Q("-7/2"), 1)}}}},
    {"no 1, no divisor, fractions: a smaller entry below is swapped up", Matrix{{Q("-16"), 1}, {Q("-7/3"), 1}, {Q("9/2"), 1}},
     2, Reduction::Echelon,
     {{0, Q("-7/3"), PivotReason::Smallest, 1,
       {RowOperation::Swap(0, 1), RowOperation::AddMultiple(1, Q("-48/7"), 0), RowOperation::AddMultiple(2, Q("27/14"), 0)}},
      {1, Q("41/14"), PivotReason::Smallest, 2, {RowOperation::Swap(1, 2), RowOperation::AddMultiple(2, 2, 1)}}}},
    {"no 1, no divisor, fractions: the smallest in place is kept", Matrix{{Q("7/3"), 1}, {Q("-16"), 1}}, 2,
     Reduction::Echelon,
     {{0, Q("7/3"), PivotReason::InPlace, {}, {RowOperation::AddMultiple(1, Q("48/7"), 0)}}, {1, Q("55/7"), PivotReason::InPlace, {}, {}}}},
    {"reduced form: the pivot named before it is scaled", Matrix{{2, 4, 6}, {2, 5, 4}}, 2, Reduction::Reduced,
     {{0, 2, PivotReason::InPlace, {}, {RowOperation::Scale(0, Q("1/2")), RowOperation::AddMultiple(1, -2, 0)}},
      {1, 1, PivotReason::InPlace, {}, {RowOperation::AddMultiple(0, -2, 1)}}}},
    {"no 1 and no divisor: one subtraction of whole rows makes a −1 in place", Matrix{{2, 3}, {3, 1}}, 2,
     Reduction::Echelon,
     {{0, -1, PivotReason::MadeOne, {}, {RowOperation::AddMultiple(0, -1, 1), RowOperation::AddMultiple(1, 3, 0)}},
      {1, 7, PivotReason::InPlace, {}, {}}}},
    {"a fraction in the rows: no 1 is made, the entry in place is taken", Matrix{{2, Q("1/2")}, {3, 1}}, 2,
     Reduction::Echelon,
     {{0, 2, PivotReason::InPlace, {}, {RowOperation::AddMultiple(1, Q("-3/2"), 0)}}, {1, Q("1/4"), PivotReason::InPlace, {}, {}}}},
    {"no pivot in b", Matrix{{0, 0, 1}, {0, 0, 2}}, 2, Reduction::Echelon, {}},
};

TEST(EliminationSteps, PivotsAsATextbookTakesThem) {
    for (const auto& c : kPivotCases) {
        SCOPED_TRACE(c.name);
        const linalg::RowEchelon echelon = linalg::Eliminate(c.start, c.pivotColumnLimit, c.reduction);
        // An ASSERT, since the loop below indexes both lists by k.
        ASSERT_EQ(echelon.steps.size(), c.pivots.size());
        for (size_t k = 0; k < c.pivots.size(); ++k) {
            SCOPED_TRACE("pivot " + std::to_string(k + 1));
            const linalg::PivotStep& step = echelon.steps[k];
            // Pivots fill the rows from the top without gaps, even if a column is passed over.
            EXPECT_EQ(step.row, static_cast<int>(k));
            EXPECT_EQ(step.column, c.pivots[k].column);
            // In the reduced case the first value must be 2, although the operations of that same
            // step scale it to 1.
            EXPECT_EQ(step.value, c.pivots[k].value);
            EXPECT_EQ(step.reason, c.pivots[k].reason);
            EXPECT_EQ(step.swappedFrom, c.pivots[k].swappedFrom);
            EXPECT_EQ(step.operations, c.pivots[k].operations);
        }
        // Only exchanges count. A 1 made by subtracting rows is no swap and leaves the sign of the
        // determinant alone.
        EXPECT_EQ(echelon.swaps, static_cast<int>(std::count_if(c.pivots.begin(), c.pivots.end(),
                                                                [](const auto& p) { return p.swappedFrom.has_value(); })));
    }
}

// Each recorded matrix is the one before it with the recorded operations
// applied; the reduced form has every pivot 1 with zeros above and below.
TEST(EliminationSteps, ReplayToTheRecordedMatrices) {
    // Chosen for a zero in the first place, equal rows, empty columns with a zero row, and
    // fractions.
    const Matrix starts[] = {
        Matrix{{0, 2, 4, 2}, {0, 1, 1, 1}, {3, 6, 9, 3}},
        Matrix{{1, 1, 1, 1}, {1, 1, 1, 2}, {1, 1, 1, 3}},
        Matrix{{0, 0, 1, 5}, {0, 0, 0, 0}, {0, 0, 2, 10}},
        Matrix{{Q("1/10"), Q("2/10"), Q("1/10")}, {Q("3/10"), Q("4/10"), 0}},
    };
    for (const Matrix& start : starts) {
        for (Reduction reduction : {Reduction::Echelon, Reduction::Reduced}) {
            // The last column plays the part of b, so it takes part in the operations but gets no
            // pivot.
            const linalg::RowEchelon echelon = linalg::Eliminate(start, start.Columns() - 1, reduction);
            Matrix replayed = start;
            for (const auto& step : echelon.steps) {
                // The replay carries on from step to step and is never reset, so a missing or
                // misplaced operation shows at the step where it happened.
                for (const RowOperation& operation : step.operations) linalg::ApplyRowOperation(operation, replayed);
                EXPECT_EQ(replayed, step.after);
            }
            // Nothing may change after the last recorded step; with no steps at all the result
            // must be the start itself.
            EXPECT_EQ(replayed, echelon.result);
            // The echelon form may keep pivots other than 1 and entries above them, so the check
            // below holds only for the reduced one.
            if (reduction == Reduction::Echelon) continue;
            for (const auto& [row, column] : echelon.pivots)
                for (int other = 0; other < start.Rows(); ++other)
                    EXPECT_EQ(echelon.result(other, column), other == row ? 1 : 0);
        }
    }
}

TEST(EliminationSteps, DeterminantFromTheEchelonForm) {
    // The 1 is swapped up and the rows become (1, 3), (0, -2). The diagonal gives -2, and the one
    // swap turns it into 2.
    EXPECT_EQ(linalg::DeterminantByElimination(Matrix{{2, 4}, {1, 3}}), 2);
    // A swap alone: the diagonal product is 1 and the sign comes from the exchange.
    EXPECT_EQ(linalg::DeterminantByElimination(Matrix{{0, 1}, {1, 0}}), -1);
    // The second row becomes zero, so a pivot is lacking and the determinant is 0.
    EXPECT_EQ(linalg::DeterminantByElimination(Matrix{{1, 2}, {2, 4}}), 0);
}

}  // namespace
