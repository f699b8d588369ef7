#pragma once
// Compares floating-point results exactly: equal values with equal signs, so
// that -0 and 0 differ, and NaN matches NaN. Failures show both in hex.

#include <gtest/gtest.h>

testing::AssertionResult SameValue(long double actual, long double expected);
