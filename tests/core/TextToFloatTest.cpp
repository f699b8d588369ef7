#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "mainwindow/core/FloatText.h"
#include "mainwindow/core/PowersOfTen.h"
#include "rtl/Exceptions.h"
#include "SameValue.h"
#include "SeparatorSources.h"
#include "tests/support/ErrorMessages.h"

using namespace std::string_view_literals;

namespace {

// Texts use "." as the separator and "," as the other mark (see SeparatorSources.h).
struct ValidText {
    std::string_view text;
    long double value;
};

const ValidText kValidTexts[] = {
    {"12", 12},
    {"  -12.5  ", -12.5},
    {"+.5", 0.5},
    {"12.", 12},
    {".", 0},
    {"+.", 0},
    {"-.", -0.0L},  // negative zero
    {"-0", -0.0L},
    {".E3", 0},
    {"1e3", 1000},
    {"1E+3", 1000},
    {"1E", 1},
    {"1e-", 1},
    {"1E+", 1},
    {"1.5", 1.5},
    {".5", 0.5},
    {"1.5e3", 1500},
    {"1E000000000000003", 1000},  // leading exponent zeros never reach 500
    {"1E0500", 1e500L},           // finite: beyond the double range only
    {"1E-400", 1e-400L},
    {"0.1", 0.1L},
    {"2.5E-3", 0.0025L},
    {"1E4932", 1e4932L},
    // Just below the largest extended value; the three rounded steps land one
    // unit below the nearest value, 0xffd7b4af4233a1ddp16320L.
    {"1.189E4932", 0xffd7b4af4233a1dcp16320L},
    {"123456789012345678", 123456789012345678.0L},
    {"18446744073709551615", 18446744073709551615.0L},  // 2^64 - 1, still exact
    {"99999999999999999999", 1e20L},
    // Each accumulation step is rounded: one rounding would give ...13e3p4.
    {"187876131233047068208", 0xa2f4e19f230713e2p4L},
    {"9007199254740993.00001", 9007199254740993.0L},  // 2^53 + 1
    {"4.9406564584124654E-324", 4.9406564584124654E-324L},
    {"2.2250738585072009E-308", 2.2250738585072009E-308L},
    {"1E-4999", 0},  // below the extended range: zero, silently
};

const std::string_view kInvalidTexts[] = {
    "", "   ", "-", "+", "E3", "e3", "- 5", "5 E3", "1,5", "1 000", "1.2.3", ",5",
    "0x10", "1D3", "1E3.5", "1E--3", "1E+-3", "--1", "+-1", "1e3e3", "1e 3", "1_000",
    "INF", "NAN",
    // Only code 32 is a blank.
    "\t12", "12\t", "\n12", "12\r\n", "12\0"sv,
    "\xA0" "12",           // Windows-1251 no-break space
    "12\xA0",
    "\xC2\xA0" "12",       // UTF-8 no-break space
    "1\xC2\xA0" "000",
    "\xEF\xBC\x91\xEF\xBC\x92",  // UTF-8 full-width digits
    "1\xE5" "3",           // Windows-1251 Cyrillic "е" in place of "e"
    "\xB9" "5",            // Windows-1251 "№"
    // The exponent stops being read at 500: a digit is left behind.
    "1E5000", "1E-5000", "1E0000000000005000",
    // Beyond the extended range, about 1.19 × 10^4932.
    "1E4999", "2E4932", "1.19E4932", "-1.19E4932",
};

class TextToFloatRows : public SeparatorSourceTest {};
INSTANTIATE_FOR_EVERY_SEPARATOR(TextToFloatRows);

TEST_P(TextToFloatRows, ReadsValidTexts) {
    for (const ValidText& row : kValidTexts) {
        const std::string text = Localised(row.text);
        SCOPED_TRACE(text);
        EXPECT_TRUE(SameValue(core::TextToFloat(text, Separator()), row.value));
    }
}

TEST_P(TextToFloatRows, RejectsInvalidTextsQuotingThemAsGiven) {
    for (std::string_view row : kInvalidTexts) {
        const std::string text = Localised(row);
        SCOPED_TRACE(text);
        try {
            core::TextToFloat(text, Separator());
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), NotAFloat(text));
        }
    }
}

// Digit strings of every length around the 19 and 20 digits where the
// accumulated integer stops being exact, read against the plain rule: each
// digit step rounded in the extended format, then the power-of-ten scaling.
TEST(TextToFloat, AccumulatesEveryDigitWithRoundedExtendedSteps) {
    std::mt19937_64 draw(20261215);
    for (int round = 0; round < 20'000; ++round) {
        const int digits = 1 + static_cast<int>(draw() % 40);
        const int fractionDigits = static_cast<int>(draw() % (digits + 1));
        const int exponent = static_cast<int>(draw() % 81) - 40;
        std::string text;
        long double accumulated = 0;
        for (int k = 0; k < digits; ++k) {
            if (k == digits - fractionDigits) text += '.';
            const int digit = static_cast<int>(draw() % 10);
            text += static_cast<char>('0' + digit);
            accumulated = accumulated * 10;
            accumulated = accumulated + digit;
        }
        text += "E" + std::to_string(exponent);
        const int64_t n = exponent - fractionDigits;
        const long double expected = n == 0 ? accumulated : core::ScaleByPowerOfTen(accumulated, n);
        SCOPED_TRACE(text);
        ASSERT_TRUE(SameValue(core::TextToFloat(text, '.'), expected));
    }
}

// Texts of up to a million characters: each is read in one pass.
struct LongText {
    const char* what;
    std::string text;
    bool valid;
    long double value;
};

std::string Repeated(char c, size_t count) { return std::string(count, c); }

const LongText kLongTexts[] = {
    {"a million-digit integer of leading zeros", Repeated('0', 999'999) + "7", true, 7},
    {"a million-digit fraction", "0." + Repeated('0', 999'997) + "1", true, 0},
    {"a negative million-digit fraction", "-0." + Repeated('0', 999'996) + "1", true, -0.0L},
    {"a million nines", Repeated('9', 1'000'000), false, 0},
    {"6000 integer digits", Repeated('9', 6000), false, 0},
    // Zeros of the fraction are accumulated like any digit.
    {"one and a million zero decimals", "1." + Repeated('0', 999'998), false, 0},
    {"10^4932 digit by digit", "1" + Repeated('0', 4932), true, 0xd72cb2a95c7ef6cdp16320L},
    {"10^4933 digit by digit", "1" + Repeated('0', 4933), false, 0},
    // n = -5119 is still scaled; from n = -5120 on the value is zero.
    {"n = -5119", "0." + Repeated('0', 189) + Repeated('1', 4930), true, 0xfd780b59d5a1b3d1p-695L},
    {"n = -5120", "0." + Repeated('0', 190) + Repeated('1', 4930), true, 0},
    {"n = -5120 after an overflowing accumulation", "0." + Repeated('0', 100) + Repeated('9', 5020), false,
     0},
};

TEST(TextToFloat, ReadsLongTextsInOnePass) {
    for (const LongText& row : kLongTexts) {
        SCOPED_TRACE(row.what);
        if (row.valid) {
            EXPECT_TRUE(SameValue(core::TextToFloat(row.text, '.'), row.value));
            continue;
        }
        try {
            core::TextToFloat(row.text, '.');
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            // Compared as a flag: a failure must not print a megabyte.
            EXPECT_TRUE(e.Message() == NotAFloat(row.text));
        }
    }
}

}  // namespace
