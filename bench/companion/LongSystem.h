#pragma once
// A 6 × 6 system (the largest the companion offers) whose entries have 30
// digits, distinct and regular as a matrix: the benchmarks' worst case.

#include "companion/linalg/Work.h"

linalg::TypedEntries LongSystem();
