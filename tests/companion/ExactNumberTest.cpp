#include <gtest/gtest.h>

#include <string>

#include "companion/linalg/ExactNumber.h"
#include "RationalLiteral.h"
#include "rtl/Exceptions.h"
#include "tests/support/ErrorMessages.h"

using linalg::ExactFromText;
using linalg::Rational;

namespace {

struct ExactCase {
    const char* text;
    char separator;
    Rational value;
};

const ExactCase kExactTexts[] = {
    {"0,1", ',', Q("1/10")},
    {"0.1", '.', Q("1/10")},
    {"1,5E-3", ',', Q("3/2000")},
    {"  -12.5  ", '.', Q("-25/2")},
    {"+.5", '.', Q("1/2")},
    {"12.", '.', Q("12")},
    {"007.250", '.', Q("29/4")},
    {".", '.', Q("0")},
    {"-.", '.', Q("0")},
    {"-0", '.', Q("0")},
    {"1e3", '.', Q("1000")},
    {"1E+3", '.', Q("1000")},
    {"1E", '.', Q("1")},
    {"1e-", '.', Q("1")},
    {"1,5e3", ',', Q("1500")},
    {"0.3333333333333333333333333", '.', Q("3333333333333333333333333/10000000000000000000000000")},
    {"1E300", '.', PowerOfTen(300)},
    {"1E400", '.', PowerOfTen(400)},
    {"1E0500", '.', PowerOfTen(500)},
    {"1E-400", '.', PowerOfTen(-400)},
    {"-2.5E-401", '.', -Rational(5, 2) * PowerOfTen(-401)},
    // The extended value of this text underflows to zero; the exact one does not.
    {"0.0001E-4999", '.', PowerOfTen(-5003)},
};

TEST(ExactFromText, KeepsEveryDecimalDigitExactly) {
    for (const auto& row : kExactTexts) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ExactFromText(row.text, row.separator), row.value);
    }
}

struct BadCase {
    const char* text;
    char separator;
};

// The main window rejects these; the companion must fail the same way.
const BadCase kBadTexts[] = {
    {"", '.'},      {"   ", '.'},   {"-", '.'},    {"E3", '.'},     {"- 5", '.'},
    {"5 E3", '.'},  {"1,5", '.'},   {"1.5", ','},  {"1 000", '.'},  {"1.2.3", '.'},
    {"0x10", '.'},  {"1D3", '.'},   {"\t12", '.'}, {"1E5000", '.'}, {"1E4999", '.'},
    {"2E4932", '.'}, {"abc", ','},
};

TEST(ExactFromText, RejectsWithTheMainWindowsMessage) {
    for (const auto& row : kBadTexts) {
        SCOPED_TRACE(row.text);
        try {
            ExactFromText(row.text, row.separator);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), NotAFloat(row.text));
        }
    }
}

}  // namespace
