#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "RationalLiteral.h"
#include "companion/linalg/ExactNumber.h"
#include "rtl/Win1251.h"

using linalg::EntryError;
using linalg::EntryFault;
using linalg::ExactFromText;
using linalg::Rational;

namespace {

// One row of the entry grammar: the exact value a text stands for, or the
// fault that rejects it.
struct GrammarCase {
    std::string text;
    char separator;
    std::optional<Rational> value;  // empty: rejected
    EntryFault fault = EntryFault::NotANumber;
};

GrammarCase Valid(std::string text, char separator, Rational value) { return {std::move(text), separator, value}; }
GrammarCase Invalid(std::string text, char separator, EntryFault fault = EntryFault::NotANumber) {
    return {std::move(text), separator, std::nullopt, fault};
}

const GrammarCase kGrammar[] = {
    // Decimals as the main window reads them, kept exact.
    Valid("0,1", ',', Q("1/10")),
    Valid("0.1", '.', Q("1/10")),
    Valid("1,5E-3", ',', Q("3/2000")),
    Valid("  -12.5  ", '.', Q("-25/2")),
    Valid("+.5", '.', Q("1/2")),
    Valid("12.", '.', Q("12")),
    Valid("007.250", '.', Q("29/4")),
    Valid(".", '.', Q("0")),
    Valid("-.", '.', Q("0")),
    Valid("-0", '.', Q("0")),
    Valid("1e3", '.', Q("1000")),
    Valid("1E+3", '.', Q("1000")),
    Valid("1E", '.', Q("1")),
    Valid("1e-", '.', Q("1")),
    Valid("1,5e3", ',', Q("1500")),
    Valid("100", '.', Q("100")),
    Valid("0.3333333333333333333333333", '.', Q("3333333333333333333333333/10000000000000000000000000")),
    Valid("1E300", '.', PowerOfTen(300)),
    Valid("1E400", '.', PowerOfTen(400)),
    Valid("1E0500", '.', PowerOfTen(500)),
    Valid("1E-400", '.', PowerOfTen(-400)),
    Valid("-2.5E-401", '.', -Rational(5, 2) * PowerOfTen(-401)),
    // The extended value of this text underflows to zero; the exact one does not.
    Valid("0.0001E-4999", '.', PowerOfTen(-5003)),
    // Zeros that do not change the value, however many.
    Valid(std::string(100000, '0') + "7.5" + std::string(100000, '0'), '.', Q("15/2")),
    Valid("-0." + std::string(100000, '0') + "1", '.', -PowerOfTen(-100001)),
    Valid("0" + std::string(1000, '0') + "E400", '.', Q("0")),
    Valid("1" + std::string(50, '0') + ",000", ',', PowerOfTen(50)),
    // Fractions: a decimal on each side of one slash, each with its sign and spaces.
    Valid("1/3", '.', Q("1/3")),
    Valid("-2 / 4", '.', Q("-1/2")),
    Valid("1/-3", '.', Q("-1/3")),
    Valid("-1/-3", '.', Q("1/3")),
    Valid(" +6 /  +4 ", '.', Q("3/2")),
    Valid("0.5/1.5", '.', Q("1/3")),
    Valid("0,5/1,5", ',', Q("1/3")),
    Valid("1E3/1E-3", '.', Q("1000000")),
    Valid("0/7", '.', Q("0")),
    Valid("22/7", '.', Q("22/7")),
    // The typographic minus, as UTF-8 bytes, reads as "-".
    Valid("\xE2\x88\x92" "3", '.', Q("-3")),
    Valid("1/\xE2\x88\x92" "2,5", ',', Q("-2/5")),
    // Rejected by the main window, rejected here.
    Invalid("", '.'),
    Invalid("   ", '.'),
    Invalid("-", '.'),
    Invalid("E3", '.'),
    Invalid("- 5", '.'),
    Invalid("5 E3", '.'),
    Invalid("1,5", '.', EntryFault::WrongSeparator),
    Invalid("1.5", ',', EntryFault::WrongSeparator),
    Invalid("1 000", '.'),
    Invalid("1.2.3", '.'),
    Invalid("0x10", '.'),
    Invalid("1D3", '.'),
    Invalid("\t12", '.'),
    // Beyond the extended range the value is still exact; only its length
    // written out is bounded, whatever the exponent's own length.
    Valid("1E5000", '.', PowerOfTen(5000)),
    Valid("2E4932", '.', 2 * PowerOfTen(4932)),
    Valid("-1,5E4933", ',', -Rational(3, 2) * PowerOfTen(4933)),
    Valid("1E00000000000000000000000000007", '.', PowerOfTen(7)),
    Valid("0E99999999999999999999", '.', Q("0")),
    Valid("0." + std::string(4935, '3'), '.', Rational(mpz_class(std::string(4935, '3'))) * PowerOfTen(-4935)),
    Valid("1." + std::string(70001, '0') + "3", '.', 1 + 3 * PowerOfTen(-70002)),
    Valid("1E999999", '.', PowerOfTen(999999)),
    // The exponent read apart, with digits before it and a fraction (a
    // fuzzed entry once read them from a string that had moved).
    Valid("489e8880", '.', 489 * PowerOfTen(8880)),
    Valid("-12.5e-4940", '.', -Rational(25, 2) * PowerOfTen(-4940)),
    Valid("1E-999999", '.', PowerOfTen(-999999)),
    Valid("0." + std::string(999998, '0') + "1", '.', PowerOfTen(-999999)),
    Invalid("1E1000000", '.', EntryFault::TooLong),
    Invalid("1E-1000000", '.', EntryFault::TooLong),
    Invalid("1E99999999999999999999", '.', EntryFault::TooLong),
    Invalid("-2,5E-99999999999", ',', EntryFault::TooLong),
    Invalid("0." + std::string(1000000, '7'), '.', EntryFault::TooLong),
    Invalid(std::string(1000001, '9'), '.', EntryFault::TooLong),
    Invalid("1/1E1000000", '.', EntryFault::TooLong),
    Invalid("1E5000x", '.'),
    Invalid("1 E5000", '.'),
    Invalid("1E50000 0", '.'),
    Invalid("abc", ','),
    // Fractions that are not.
    Invalid("/3", '.'),
    Invalid("1/", '.'),
    Invalid("/", '.'),
    Invalid("1//2", '.'),
    Invalid("1/2/3", '.'),
    Invalid("1 / - 3", '.'),
    Invalid("1.5/2", ',', EntryFault::WrongSeparator),
    Invalid("1.5/2,5", ','),
    Invalid("1/0", '.', EntryFault::ZeroDenominator),
    Invalid("5 / 0.0", '.', EntryFault::ZeroDenominator),
    Invalid("-3/-0", '.', EntryFault::ZeroDenominator),
    Invalid("0/0", '.', EntryFault::ZeroDenominator),
};

TEST(ExactFromText, ReadsDecimalsAndFractionsExactlyAndRejectsTheRest) {
    for (const GrammarCase& row : kGrammar) {
        SCOPED_TRACE("'" + row.text.substr(0, 40) + "' with '" + row.separator + "'");
        if (row.value) {
            EXPECT_EQ(ExactFromText(row.text, row.separator), *row.value);
            continue;
        }
        try {
            ExactFromText(row.text, row.separator);
            ADD_FAILURE() << "accepted";
        } catch (const EntryError& e) {
            EXPECT_EQ(e.Fault(), row.fault);
        }
    }
}

// The message quotes the entry, a long one by its ends and its length.
TEST(ExactFromText, SaysInUkrainianWhatIsWrong) {
    const struct {
        std::string text;
        const char* message;  // UTF-8
    } kMessages[] = {
        {"4,5", "«4,5» не є числом: дробову частину тут відділяють крапкою «.»."},
        {"4,5a", "«4,5a» не є числом."},
        {"1E1000000", "«1E1000000» задовге: записане повністю, без E, воно має понад 1000000 цифр, а більше цифр "
                      "число мати не може."},
        {"", "«» не є числом."},
        {"1/0", "у дробі «1/0» знаменник дорівнює нулю."},
        {"x" + std::string(100, '1') + "y", "«x11111111111111111111111…1111111y» (усього символів: 102) не є числом."},
    };
    for (const auto& row : kMessages) {
        try {
            ExactFromText(row.text, '.');
            ADD_FAILURE() << row.text << " accepted";
        } catch (const EntryError& e) {
            EXPECT_EQ(rtl::Utf8FromWin1251(e.Message()), row.message);
        }
    }
}

}  // namespace
