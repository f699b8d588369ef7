/*
 * Compares two extended values for the tests and, when they differ, reports both in hex and in
 * decimal.
 */
#include "SameValue.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string Hex(long double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%La (%.21Lg)", value, value);
    return text;
}

}  // namespace

testing::AssertionResult SameValue(long double actual, long double expected) {
    // == holds for 0 and -0 and fails for two NaNs, hence the sign check and the separate NaN
    // branch.
    const bool same = std::isnan(actual) ? std::isnan(expected)
                                         : actual == expected && std::signbit(actual) == std::signbit(expected);
    if (same) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got " << Hex(actual) << ", expected " << Hex(expected);
}
