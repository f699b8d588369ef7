#include "linalg/ExactNumber.h"

#include <algorithm>
#include <string>

#include "FloatText.h"
#include "Win1251.h"

namespace linalg {

namespace {

// TextToFloat reads exponent digits only while the exponent is below this.
constexpr long kExponentReadLimit = 500;
// Longer entries are quoted by their ends only.
constexpr size_t kLongestQuotedEntry = 40;
constexpr size_t kQuotedHead = 24;
constexpr size_t kQuotedTail = 8;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

std::string FaultMessage(EntryFault fault, std::string_view text) {
    const std::string quoted = QuotedEntry(text);
    switch (fault) {
    case EntryFault::NotANumber:
        return quoted + rtl::Win1251FromUtf8(" не є числом.");
    case EntryFault::ZeroDenominator:
        return rtl::Win1251FromUtf8("у дробі ") + quoted + rtl::Win1251FromUtf8(" знаменник дорівнює нулю.");
    }
    return quoted;
}

// The text with the zeros that do not change its value taken out of its
// mantissa: leading zeros of the integer part (one stays), trailing zeros of
// the fraction. Everything else is kept as it stands, so the text matches the
// grammar exactly when the original does, and the main window's reading of it
// no longer meets digits that only scale its accumulated mantissa beyond the
// extended range ("7.5" followed by a million zeros).
std::string WithoutIdleZeros(std::string_view text, char decimalSeparator) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::string normal(text.substr(0, i));

    const size_t integerStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    size_t firstKept = integerStart;
    while (firstKept + 1 < i && text[firstKept] == '0') ++firstKept;
    normal.append(text.substr(firstKept, i - firstKept));

    if (i < text.size() && text[i] == decimalSeparator) {
        normal += text[i++];
        const size_t fractionStart = i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        size_t fractionEnd = i;
        while (fractionEnd > fractionStart && text[fractionEnd - 1] == '0') --fractionEnd;
        normal.append(text.substr(fractionStart, fractionEnd - fractionStart));
    }
    normal.append(text.substr(i));
    return normal;
}

// A text in the main window's decimal grammar, known to match it: its exact
// value, digit by digit.
Rational ExactFromDecimal(std::string_view text, char decimalSeparator) {
    size_t i = 0;
    while (text[i] == ' ') ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

    std::string digits;
    long fractionDigits = 0;
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        while (i < text.size() && IsDigit(text[i]) && exponent < kExponentReadLimit)
            exponent = exponent * 10 + (text[i++] - '0');
        if (exponentNegative) exponent = -exponent;
    }

    // Zeros of the fraction before its first digit are scale only.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) return 0;
    const mpz_class mantissa(digits, 10);
    const long scale = exponent - fractionDigits;
    Rational value;
    if (scale >= 0) {
        value = mantissa * PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        value = Rational(mantissa, PowerOfTen(static_cast<unsigned long>(-scale)));
        value.canonicalize();
    }
    return negative ? Rational(-value) : value;
}

// One decimal of an entry, or NotANumber for the whole entry. The main
// window's own check decides what is a number.
Rational ExactDecimalPart(std::string_view part, std::string_view entry, char decimalSeparator) {
    const std::string normal = WithoutIdleZeros(part, decimalSeparator);
    try {
        TextToFloat(normal, decimalSeparator);
    } catch (const EConvertError&) {
        throw EntryError(EntryFault::NotANumber, entry);
    }
    return ExactFromDecimal(normal, decimalSeparator);
}

}  // namespace

EntryError::EntryError(EntryFault fault, std::string_view text)
    : EConvertError(FaultMessage(fault, text)), fault_(fault) {}

std::string QuotedEntry(std::string_view text) {
    const std::string open = rtl::Win1251FromUtf8("«"), close = rtl::Win1251FromUtf8("»");
    if (text.size() <= kLongestQuotedEntry) return open + std::string(text) + close;
    return open + std::string(text.substr(0, kQuotedHead)) + '\x85' +
           std::string(text.substr(text.size() - kQuotedTail)) + close +
           rtl::Win1251FromUtf8(" (усього символів: ") + std::to_string(text.size()) + ")";
}

Rational ExactFromText(std::string_view text, char decimalSeparator) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return ExactDecimalPart(text, text, decimalSeparator);

    const std::string_view numeratorText = text.substr(0, slash), denominatorText = text.substr(slash + 1);
    if (denominatorText.find('/') != std::string_view::npos) throw EntryError(EntryFault::NotANumber, text);
    const Rational numerator = ExactDecimalPart(numeratorText, text, decimalSeparator);
    const Rational denominator = ExactDecimalPart(denominatorText, text, decimalSeparator);
    if (sgn(denominator) == 0) throw EntryError(EntryFault::ZeroDenominator, text);
    return numerator / denominator;
}

}  // namespace linalg
