/*
 * Solves a system by reducing (A | b) and handing the result with its pivot columns to
 * ReadSolution.
 */
#include "companion/linalg/Solve.h"

#include "companion/linalg/RowReduction.h"

namespace linalg {

SolvedSystem Solve(const LinearSystem& system) {
    const RowEchelon reduced = Eliminate(system.Augmented(), system.Unknowns(), Reduction::Reduced);
    std::vector<int> pivotColumns;
    for (const auto& pivot : reduced.pivots) pivotColumns.push_back(pivot.second);
    Solution solution = ReadSolution(reduced.result, pivotColumns);
    const int rankA = reduced.Rank();
    // Pivots stop before b, so an inconsistent row adds the one missing rank.
    const int rankAugmented = rankA + (solution.kind == Solution::Kind::None ? 1 : 0);
    return {rankA, rankAugmented, std::move(solution)};
}

}  // namespace linalg
