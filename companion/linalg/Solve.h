#pragma once
// A x = b solved without a report, by the same elimination the reports show:
// for what checks and generates systems rather than teaches them.
//
//   Solve({{{1, 1}, {1, -1}}, {2, 0}}) -> rankA 2, rankAugmented 2, x = 1, y = 1

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Solution.h"

namespace linalg {

struct SolvedSystem {
    int rankA = 0;
    int rankAugmented = 0;  // rank (A | b): rankA + 1 when the system has no solutions
    Solution solution;
};

SolvedSystem Solve(const LinearSystem& system);

}  // namespace linalg
