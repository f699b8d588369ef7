#include <gtest/gtest.h>

#include <string>

#include "RationalLiteral.h"
#include "companion/linalg/RationalText.h"

using linalg::NumberStyle;
using linalg::Rational;

namespace {

struct TextCase {
    Rational value;
    char separator;
    std::string fraction;
    std::string decimal;
    std::string number;
};

std::string Zeros(size_t count) { return std::string(count, '0'); }

const TextCase kValues[] = {
    {Q("1/3"), '.', "1/3", "≈0.333333333333333", "1/3 (≈0.333333333333333)"},
    {Q("1/3"), ',', "1/3", "≈0,333333333333333", "1/3 (≈0,333333333333333)"},
    {Q("-2/3"), '.', "-2/3", "≈-0.666666666666667", "-2/3 (≈-0.666666666666667)"},
    {Q("-3/4"), ',', "-3/4", "-0,75", "-3/4 (-0,75)"},
    {Q("-1/2"), '.', "-1/2", "-0.5", "-1/2 (-0.5)"},
    {Q("6/2"), '.', "3", "3", "3"},
    {Q("0"), '.', "0", "0", "0"},
    {Q("3/10"), '.', "3/10", "0.3", "3/10 (0.3)"},
    {Q("1/10000"), '.', "1/10000", "0.0001", "1/10000 (0.0001)"},
    {Q("1/100000"), '.', "1/100000", "1E-5", "1/100000 (1E-5)"},
    {Q("3/20000000"), ',', "3/20000000", "1,5E-7", "3/20000000 (1,5E-7)"},
    {PowerOfTen(14), '.', "100000000000000", "100000000000000", "100000000000000"},
    {PowerOfTen(15) - 1, '.', "999999999999999", "999999999999999", "999999999999999"},
    {PowerOfTen(15), '.', "1000000000000000", "1E15", "1000000000000000 (1E15)"},
    // Sixteen nines round up to the next power of ten.
    {PowerOfTen(16) - 1, '.', "9999999999999999", "≈1E16", "9999999999999999 (≈1E16)"},
    {Q("1234567890123456"), '.', "1234567890123456", "≈1.23456789012346E15", "1234567890123456 (≈1.23456789012346E15)"},
    {Q("-10/3"), '.', "-10/3", "≈-3.33333333333333", "-10/3 (≈-3.33333333333333)"},
    {PowerOfTen(20), '.', "1" + Zeros(20), "1E20", "1" + Zeros(20) + " (1E20)"},
    {PowerOfTen(-400), '.', "1/1" + Zeros(400), "1E-400", "1/1" + Zeros(400) + " (1E-400)"},
    // Beyond the extended range the decimal still comes from the exact value.
    {PowerOfTen(5000), '.', "1" + Zeros(5000), "1E5000", "1" + Zeros(5000) + " (1E5000)"},
    {-PowerOfTen(5000), '.', "-1" + Zeros(5000), "-1E5000", "-1" + Zeros(5000) + " (-1E5000)"},
    {PowerOfTen(-5000), '.', "1/1" + Zeros(5000), "1E-5000", "1/1" + Zeros(5000) + " (1E-5000)"},
    {Q("2/3") * PowerOfTen(6000), ',', "2" + Zeros(6000) + "/3", "≈6,66666666666667E5999",
     "2" + Zeros(6000) + "/3 (≈6,66666666666667E5999)"},
    {Q("-1/7") * PowerOfTen(-6000), '.', "-1/7" + Zeros(6000), "≈-1.42857142857143E-6001",
     "-1/7" + Zeros(6000) + " (≈-1.42857142857143E-6001)"},
};

// Every digit, as the copied report has it.
TEST(RationalText, WholeFractionAndTheDecimalOfTheExactValue) {
    for (const auto& row : kValues) {
        SCOPED_TRACE(row.number.substr(0, 40));
        EXPECT_EQ(linalg::FractionText(row.value), row.fraction);
        EXPECT_EQ(linalg::DecimalText(row.value, row.separator), row.decimal);
        EXPECT_EQ(linalg::NumberText(row.value, NumberStyle::Whole(row.separator)), row.number);
    }
}

struct AbbreviationCase {
    Rational value;
    std::string shown;
};

// 10^40 has 41 digits, one more than the window shows whole.
const AbbreviationCase kAbbreviations[] = {
    {PowerOfTen(39), "1" + Zeros(39)},
    {-PowerOfTen(40) + 1, "-" + std::string(40, '9')},
    {PowerOfTen(40), "1000000000000000…0000000000000000 [41 цифра]"},
    {PowerOfTen(40) * 3 + 7, "3000000000000000…0000000000000007 [41 цифра]"},
    {-PowerOfTen(41) + 1, "-9999999999999999…9999999999999999 [41 цифра]"},
    {PowerOfTen(43), "1000000000000000…0000000000000000 [44 цифри]"},
    {PowerOfTen(1000000), "1000000000000000…0000000000000000 [1000001 цифра]"},
    {Q("1/3") * PowerOfTen(-111), "1/3000000000000000…0000000000000000 [112 цифр]"},
};

TEST(RationalText, LongIntegersShownByTheirEndsAndDigitCount) {
    for (const auto& row : kAbbreviations) {
        SCOPED_TRACE(row.shown);
        EXPECT_EQ(linalg::FractionText(row.value, NumberStyle('.')), row.shown);
    }
}

}  // namespace
