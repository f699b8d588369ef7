/*
 * Checks the rounding of exact rationals to the 64-bit significand of x87 long double, comparing
 * for equality with no tolerance. One table starts from decimal text and takes the compiler's
 * literals as reference; the other builds its rationals from powers of two, placing them on ties
 * and range limits that decimals seldom hit. Both feed NearestLongDouble, and a failing row is
 * named by its trace.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/NearestExtended.h"
#include "RationalLiteral.h"

using linalg::NearestLongDouble;
using linalg::Rational;

namespace {

// Exact at any exponent used here, even 2^-17000, which no long double can hold. GMP's bit count
// is unsigned, so a negative exponent is negated and divides instead.
Rational PowerOfTwo(long exponent) {
    Rational power = 1;
    if (exponent >= 0)
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return power;
}

// GCC reads long double literals correctly rounded, so a literal is the
// reference for the same decimal text read exactly.
struct LiteralCase {
    const char* text;
    long double nearest;
};

const LiteralCase kDecimalTexts[] = {
    {"0.1", 0.1L},
    {"-0.3", -0.3L},
    {"123456789012345678901234567890", 123456789012345678901234567890.0L},
    {"2.718281828459045235360287471352662497757", 2.718281828459045235360287471352662497757L},
    {"1E-400", 1e-400L},
    {"1E400", 1e400L},
    {"1E4932", 1e4932L},
    {"1.18973149535723176502E4932", 1.18973149535723176502e4932L},  // just under the largest
    {"3.6E-4951", 3.6e-4951L},                                        // a subnormal
    {"1E-4940", 1e-4940L},                                            // a subnormal
};

TEST(NearestLongDouble, MatchesCorrectlyRoundedLiterals) {
    for (const auto& row : kDecimalTexts) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(NearestLongDouble(linalg::ExactFromText(row.text, '.')), row.nearest);
    }
}

struct FractionCase {
    const char* name;
    Rational value;
    long double nearest;
};

const long double kInfinity = std::numeric_limits<long double>::infinity();
const Rational kTwoTo64 = PowerOfTwo(64);
const Rational kLargestUlp = PowerOfTwo(16383 - 63);
// The top binade has a spacing of 2^(16383 − 63) = 2^16320, and the largest significand is 2^64 −
// 1. The table below uses these constants, so they must stay defined above it.
const Rational kLargestFinite = (kTwoTo64 - 1) * kLargestUlp;  // LDBL_MAX

// Above 2^64 the spacing is 2, so 2^64 + 1 and 2^64 + 3 lie midway and go to the even significand.
// The row with 2^-17000 catches double rounding: cut to 64 bits first, the value would become an
// exact tie and fall to zero.
const FractionCase kFractions[] = {
    {"zero", 0, 0.0L},
    {"one third", Q("1/3"), 1.0L / 3},
    {"minus two thirds", Q("-2/3"), -2.0L / 3},
    {"exact -3/4", Q("-3/4"), -0.75L},
    {"2^64 + 1 ties to even, down", kTwoTo64 + 1, std::ldexp(1.0L, 64)},
    {"2^64 + 3 ties to even, up", kTwoTo64 + 3, std::ldexp(1.0L, 64) + 4},
    {"2^64 - 1/4 carries into the next binade", kTwoTo64 - Q("1/4"), std::ldexp(1.0L, 64)},
    {"largest finite", kLargestFinite, LDBL_MAX},
    {"largest plus just under half an ulp", kLargestFinite + kLargestUlp / 2 - 1, LDBL_MAX},
    {"largest plus half an ulp overflows", kLargestFinite + kLargestUlp / 2, kInfinity},
    {"10^5000", PowerOfTen(5000), kInfinity},
    {"-10^5000", -PowerOfTen(5000), -kInfinity},
    {"smallest normal", PowerOfTwo(-16382), LDBL_MIN},
    {"smallest subnormal", PowerOfTwo(-16445), LDBL_TRUE_MIN},
    {"half the smallest subnormal ties to zero", PowerOfTwo(-16446), 0.0L},
    {"just over half the smallest subnormal", PowerOfTwo(-16446) + PowerOfTwo(-17000), LDBL_TRUE_MIN},
    {"three halves of the smallest subnormal ties to two", 3 * PowerOfTwo(-16446), 2 * LDBL_TRUE_MIN},
    {"10^-5000", PowerOfTen(-5000), 0.0L},
};

TEST(NearestLongDouble, RoundsFractionsOnceToNearestEven) {
    for (const auto& row : kFractions) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(NearestLongDouble(row.value), row.nearest);
    }
}

}  // namespace
