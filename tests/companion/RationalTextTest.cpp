/*
 * Checks three ways of writing an exact rational, as a fraction, as a decimal and as both
 * together, against one table. A row holds the value, the decimal separator and the three expected
 * strings, and a single test runs the rows through all three functions.
 */
#include <gtest/gtest.h>

#include <string>

#include "companion/linalg/RationalText.h"
#include "RationalLiteral.h"

using linalg::Rational;

namespace {

struct TextCase {
    Rational value;
    char separator;
    std::string fraction;
    std::string decimal;
    std::string number;
};

// Q reduces 6/2 to 3 before the row is stored. The bracketed decimal appears only where it differs
// from the fraction text: 3 stands alone, but 10^20 gets (1E20).
const TextCase kValues[] = {
    {Q("1/3"), '.', "1/3", "0.333333333333333", "1/3 (0.333333333333333)"},
    {Q("1/3"), ',', "1/3", "0,333333333333333", "1/3 (0,333333333333333)"},
    {Q("-2/3"), '.', "-2/3", "-0.666666666666667", "-2/3 (-0.666666666666667)"},
    {Q("-3/4"), ',', "-3/4", "-0,75", "-3/4 (-0,75)"},
    {Q("6/2"), '.', "3", "3", "3"},
    {Q("0"), '.', "0", "0", "0"},
    {Q("3/10"), '.', "3/10", "0.3", "3/10 (0.3)"},
    {PowerOfTen(20), '.', "100000000000000000000", "1E20", "100000000000000000000 (1E20)"},
    {PowerOfTen(-400), '.', "1/1" + std::string(400, '0'), "1E-400", "1/1" + std::string(400, '0') + " (1E-400)"},
    // Beyond the extended range: the fraction stays exact, the decimal says so.
    {PowerOfTen(5000), '.', "1" + std::string(5000, '0'), "INF", "1" + std::string(5000, '0') + " (INF)"},
    {-PowerOfTen(5000), '.', "-1" + std::string(5000, '0'), "-INF", "-1" + std::string(5000, '0') + " (-INF)"},
    {PowerOfTen(-5000), '.', "1/1" + std::string(5000, '0'), "0", "1/1" + std::string(5000, '0') + " (0)"},
};

TEST(RationalText, ShowsTheFractionAndTheMainWindowsDecimal) {
    for (const auto& row : kValues) {
        // Cut to 40 characters because the rows for 10^5000 would put thousands of digits in the
        // trace.
        SCOPED_TRACE(row.number.substr(0, 40));
        EXPECT_EQ(linalg::FractionText(row.value), row.fraction);
        EXPECT_EQ(linalg::DecimalText(row.value, row.separator), row.decimal);
        EXPECT_EQ(linalg::NumberText(row.value, row.separator), row.number);
    }
}

}  // namespace
