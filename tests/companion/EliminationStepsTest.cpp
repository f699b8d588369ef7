#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RationalLiteral.h"
#include "companion/linalg/GaussJordan.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/RowReduction.h"

using linalg::LinearSystem;
using linalg::Matrix;
using linalg::RowOperation;

namespace {

// y = 1, 2x + 3y = 8: the first column's pivot is below, so the elimination
// swaps, scales and clears.
LinearSystem SwapScaleClearSystem() { return LinearSystem(Matrix{{0, 1}, {2, 3}}, {1, 8}); }

TEST(EliminationSteps, RecordEachRowOperationWithTheMatrixAfterIt) {
    const auto elimination = linalg::SolveByGaussJordan(SwapScaleClearSystem());
    const std::vector<linalg::EliminationStep> expected = {
        {RowOperation::Swap(0, 1), Matrix{{2, 3, 8}, {0, 1, 1}}},
        {RowOperation::Scale(0, Q("1/2")), Matrix{{1, Q("3/2"), 4}, {0, 1, 1}}},
        {RowOperation::AddMultiple(0, Q("-3/2"), 1), Matrix{{1, 0, Q("5/2")}, {0, 1, 1}}},
    };
    ASSERT_EQ(elimination.steps.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        EXPECT_EQ(elimination.steps[i].operation, expected[i].operation);
        EXPECT_EQ(elimination.steps[i].after, expected[i].after);
    }
    EXPECT_EQ(elimination.augmented, (Matrix{{0, 1, 1}, {2, 3, 8}}));
    EXPECT_EQ(elimination.reduced, expected.back().after);
}

// Already reduced: no step at all.
TEST(EliminationSteps, NoneForAMatrixAlreadyReduced) {
    const auto elimination = linalg::SolveByGaussJordan(LinearSystem(Matrix::Identity(3), {1, 2, 3}));
    EXPECT_TRUE(elimination.steps.empty());
}

// Each recorded matrix is the one before it with the recorded operation
// applied, and the last is in reduced row echelon form in A's columns.
TEST(EliminationSteps, ReplayToTheReducedForm) {
    const LinearSystem systems[] = {
        LinearSystem(Matrix{{0, 2, 4}, {0, 1, 1}, {3, 6, 9}}, {2, 1, 3}),
        LinearSystem(Matrix{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {1, 2, 3}),
        LinearSystem(Matrix{{0, 0, 1}, {0, 0, 0}, {0, 0, 2}}, {5, 0, 10}),
        LinearSystem(Matrix{{Q("1/10"), Q("2/10")}, {Q("3/10"), Q("4/10")}}, {Q("1/10"), 0}),
    };
    for (const auto& system : systems) {
        const auto elimination = linalg::SolveByGaussJordan(system);
        Matrix replayed = elimination.augmented;
        for (const auto& step : elimination.steps) {
            linalg::ApplyRowOperation(step.operation, replayed);
            EXPECT_EQ(replayed, step.after);
        }
        EXPECT_EQ(replayed, elimination.reduced);

        const Matrix& reduced = elimination.reduced;
        int pivots = 0;
        for (int row = 0; row < reduced.Rows(); ++row) {
            int lead = 0;
            while (lead < system.Order() && reduced(row, lead) == 0) ++lead;
            if (lead == system.Order()) continue;
            ++pivots;
            EXPECT_EQ(reduced(row, lead), 1) << "pivot not scaled to 1";
            for (int other = 0; other < reduced.Rows(); ++other) {
                if (other == row) continue;
                EXPECT_EQ(reduced(other, lead), 0) << "pivot column not cleared";
            }
        }
        EXPECT_EQ(pivots, elimination.rankA);
    }
}

}  // namespace
