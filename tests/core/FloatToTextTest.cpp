#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "mainwindow/core/FloatText.h"
#include "SeparatorSources.h"

namespace {

// Texts use "." as the separator (see SeparatorSources.h).
struct Shown {
    long double value;
    const char* text;
};

const Shown kShownValues[] = {
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {0.1 + 0.2, "0.3"},
    {1e15, "1E15"},
    {1e14, "100000000000000"},
    {1234567890123456.0, "1.23456789012346E15"},
    {1e15 - 0.1, "1E15"},  // rounds up to 10^15, so no longer fixed
    {999999999999999.0, "999999999999999"},
    {-999999999999999.0, "-999999999999999"},
    {0.9999999999999999, "1"},
    {-10.0 / 3, "-3.33333333333333"},
    {0.0001, "0.0001"},
    {0.0000999999999999999999L, "0.0001"},  // 10^-4 only after rounding
    {0.00009999999, "9.999999E-5"},
    {1e-5, "1E-5"},
    {1.5e-7, "1.5E-7"},
    {DBL_MAX, "1.79769313486232E308"},
    {DBL_MIN, "2.2250738585072E-308"},
    {0xfffffffffffffp-1074, "2.2250738585072E-308"},  // largest subnormal double
    {DBL_TRUE_MIN, "4.94065645841247E-324"},
    {0.0, "0"},
    {-0.0, "0"},
    {0.5, "0.5"},
    {100, "100"},
    {123456.789, "123456.789"},
    {-1e-300, "-1E-300"},
    {1.5e300, "1.5E300"},
    {18446744073709551616.0L, "1.84467440737096E19"},
    {1e4000L, "1E4000"},
    {LDBL_MAX, "1.18973149535723E4932"},
    {1e-4000L, "1E-4000"},
    // Eighteen digits 100000000000002500: half up, where ties to even would keep ...2.
    {1.000000000000025L, "1.00000000000003"},
    // Below 16 the first power step is one decade short, so s has 19 digits,
    // is rounded, and is divided by ten and rounded again: ...4994.6 gives
    // ...4995, then ...499.5 gives ...500, which rounds the 15 digits up.
    {10.000000000000049946L, "10.0000000000001"},
    // Beyond 10^18, s is |x| divided by 10^(E-18) in the power steps. These
    // doubles land on ...500 or ...499 in the last three of the 18 digits,
    // so other arithmetic shows another 15th digit: multiplying by the nearest
    // 10^-19 shows ...833, dividing by the nearest 10^277 in one step ...047.
    {0x1.35c311760d667p+121, "3.21675236514834E36"},
    {0x1.cddf87ee894d2p+978, "4.60912543198046E294"},
    {-0x1.9b3885ecf8102p+850, "-1.20595587026621E256"},
    {std::numeric_limits<long double>::infinity(), "INF"},
    {-std::numeric_limits<long double>::infinity(), "-INF"},
    {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
};

class FloatToTextRows : public SeparatorSourceTest {};
INSTANTIATE_FOR_EVERY_SEPARATOR(FloatToTextRows);

TEST_P(FloatToTextRows, ShowsFifteenSignificantDigits) {
    for (const Shown& row : kShownValues) {
        const std::string expected = Localised(row.text);
        SCOPED_TRACE(expected);
        EXPECT_EQ(core::FloatToText(row.value, Separator()), expected);
    }
}

}  // namespace
