#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "mainwindow/core/FloatText.h"
#include "rtl/Exceptions.h"
#include "SameValue.h"

namespace {

// Infinities are stored as they are; the overflow below concerns finite values only.
constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

struct Stored {
    const char* what;
    long double value;
    double stored;
};

// The smallest subnormal double is 0x1p-1074; its half is the tie between it and 0.
const Stored kStoredValues[] = {
    {"three quarters of the smallest subnormal", 0x3p-1076L, 0x1p-1074},
    {"just above half the smallest subnormal", 0x1p-1075L + 0x1p-1130L, 0x1p-1074},
    {"half the smallest subnormal, tie to even 0", 0x1p-1075L, 0},
    {"just below half the smallest subnormal", 0x1p-1075L - 0x1p-1130L, 0},
    {"a quarter of the smallest subnormal", 0x1p-1076L, 0},
    {"minus a quarter of it keeps the sign", -0x1p-1076L, -0.0},
    {"1.5 smallest subnormals, tie to even 2", 0x3p-1075L, 0x2p-1074},
    {"2.5 smallest subnormals, tie to even 2", 0x5p-1075L, 0x2p-1074},
    {"3.5 smallest subnormals, tie to even 4", 0x7p-1075L, 0x4p-1074},
    {"just above 2.5 smallest subnormals", 0x5p-1075L + 0x1p-1130L, 0x3p-1074},
    {"largest subnormal and a half, tie to even DBL_MIN", 0x1fffffffffffffp-1075L, DBL_MIN},
    {"largest subnormal", 0xfffffffffffffp-1074L, 0xfffffffffffffp-1074},
    {"2^53 + 1, tie to even", 9007199254740993.0L, 9007199254740992.0},
    {"2^53 + 3, tie to even", 9007199254740995.0L, 9007199254740996.0},
    {"DBL_MAX", DBL_MAX, DBL_MAX},
    {"just below DBL_MAX and a half ulp", 0x3fffffffffffffp970L - 0x1p960L, DBL_MAX},
    {"-0", -0.0L, -0.0},
    {"infinity", kInfinity, HUGE_VAL},
    {"minus infinity", -kInfinity, -HUGE_VAL},
    {"not a number", std::numeric_limits<long double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()},
};

TEST(ToDouble, RoundsToNearestEvenDoubleOnTheSubnormalGridToo) {
    for (const Stored& row : kStoredValues) {
        SCOPED_TRACE(row.what);
        // SameValue tells -0.0 from 0 and accepts NaN for NaN, which EXPECT_EQ would not; widening
        // the double to long double is exact.
        EXPECT_TRUE(SameValue(core::ToDouble(row.value), row.stored));
    }
}

TEST(ToDouble, RejectsFiniteValuesBeyondTheDoubleRange) {
    const long double beyond[] = {
        0x3fffffffffffffp970L,  // DBL_MAX and a half ulp: the tie goes to 2^1024
        0x1p1024L, -0x1p1024L, 1e500L, LDBL_MAX, -LDBL_MAX,
    };
    for (long double value : beyond) {
        SCOPED_TRACE(testing::Message() << value);
        try {
            core::ToDouble(value);
            // Reached only if nothing was thrown; being non-fatal, it lets the loop try the
            // remaining values.
            ADD_FAILURE() << "stored";
        } catch (const EOverflow& e) {
            EXPECT_EQ(e.Message(), "Floating point overflow");
        }
    }
}

// Reading and storing round twice, which can differ from strtod's one rounding.
TEST(ToDouble, StoresReadTextsAfterTheirOwnRounding) {
    // In the first row extended values near 2^53 lie 2^-10 apart, so reading drops the .00001 and
    // leaves 2^53 + 1. Storing then meets a tie and takes the even 2^53, while a single rounding
    // still sees the excess and goes up to 2^53 + 2.
    const struct {
        const char* text;
        double stored;
    } rows[] = {
        {"9007199254740993.00001", 9007199254740992.0},  // strtod: 9007199254740994
        {"4.9406564584124654E-324", DBL_TRUE_MIN},
        {"2.4703282292062328E-324", DBL_TRUE_MIN},  // just above half of it
        {"2.4703282292062327E-324", 0},             // just below half of it
        {"2.2250738585072009E-308", 0xfffffffffffffp-1074},
        {"1E-400", 0},
        {"-1E-400", -0.0},
        {"1.7976931348623157E308", DBL_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_TRUE(SameValue(core::ToDouble(core::TextToFloat(row.text, '.')), row.stored));
    }
    EXPECT_EQ(std::strtod("9007199254740993.00001", nullptr), 9007199254740994.0);
    // Both texts fit the extended range, so it is the storing that overflows, not the reading.
    EXPECT_THROW(core::ToDouble(core::TextToFloat("1E0500", '.')), EOverflow);
    EXPECT_THROW(core::ToDouble(core::TextToFloat("1.8E308", '.')), EOverflow);
}

}  // namespace
