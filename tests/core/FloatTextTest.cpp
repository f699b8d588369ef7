/*
 * Compares TextToFloat and FloatToText with tables of expected results, using the point as
 * separator throughout. Rejected texts must raise EConvertError with a message that quotes the
 * text as it was given, spaces included.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "Exceptions.h"
#include "FloatText.h"

namespace {

struct TextCase {
    const char* text;
    long double value;
};

const TextCase kValidTexts[] = {
    {"12", 12},   {"  -12.5  ", -12.5}, {"+.5", 0.5}, {"12.", 12},  {".", 0},
    {"1e3", 1000}, {"1E+3", 1000},       {"1E", 1},    {"1e-", 1},
};

TEST(TextToFloat, ReadsTheExampleTexts) {
    for (const auto& row : kValidTexts) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(TextToFloat(row.text, '.'), row.value);
    }
}

TEST(TextToFloat, RejectsTheExampleTexts) {
    // "1,5" fails because the separator passed is the point, and a leading tab is not skipped as
    // spaces are. 2E4932 lies just above the largest x87 extended number, about 1.19E4932.
    for (const char* text : {"", "   ", "-", "E3", "- 5", "5 E3", "1,5", "1 000", "1.2.3", "0x10",
                             "1D3", "\t12", "1E5000", "1E4999", "2E4932"}) {
        SCOPED_TRACE(text);
        try {
            TextToFloat(text, '.');
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

struct ShownCase {
    long double value;
    const char* text;
};

// Values are shown to 15 significant digits, and rounding comes before the choice of form: 1e15 −
// 0.1 rounds up to 1E15 and takes an exponent, while 1e14 is written out in full.
const ShownCase kShownValues[] = {
    {1.0 / 3, "0.333333333333333"},
    {2.0 / 3, "0.666666666666667"},
    {0.1 + 0.2, "0.3"},
    {1e15, "1E15"},
    {1e14, "100000000000000"},
    {1234567890123456.0, "1.23456789012346E15"},
    {1e15 - 0.1, "1E15"},
    {0.9999999999999999, "1"},
    {-10.0 / 3, "-3.33333333333333"},
    {0.0001, "0.0001"},
    {1e-5, "1E-5"},
    {1.5e-7, "1.5E-7"},
    {DBL_MAX, "1.79769313486232E308"},
    {DBL_TRUE_MIN, "4.94065645841247E-324"},
    {0.0, "0"},
    {-0.0, "0"},
};

TEST(FloatToText, ShowsTheExampleValues) {
    for (const auto& row : kShownValues) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FloatToText(row.value, '.'), row.text);
    }
}

}  // namespace
