#include "companion/linalg/ExactNumber.h"

#include <algorithm>
#include <optional>
#include <string>

#include "mainwindow/core/DecimalScanner.h"
#include "mainwindow/core/FloatText.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace linalg {

namespace {

// Longer entries are quoted by their ends only.
constexpr size_t kLongestQuotedEntry = 40;
constexpr size_t kQuotedHead = 24;
constexpr size_t kQuotedTail = 8;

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

// One decimal of an entry, or NotANumber for the whole entry.
Rational ExactDecimalPart(std::string_view part, std::string_view entry, char decimalSeparator) {
    const std::optional<core::DecimalParts> parts = core::ScanDecimal(part, decimalSeparator);
    if (!parts) throw EntryError(EntryFault::NotANumber, entry);

    // Leading zeros of the integer part and trailing zeros of the fraction
    // do not change the value.
    std::string_view integer = parts->integerDigits, fraction = parts->fractionDigits;
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    fraction.remove_suffix(fraction.size() - (fraction.find_last_not_of('0') + 1));

    // The main window's range, judged on the same value written without them:
    // its reading accumulates every mantissa digit, so "7.5" followed by a
    // million zeros would otherwise leave the extended range.
    const std::string canonical = std::string(parts->negative ? "-" : "") + std::string(integer) + decimalSeparator +
                                  std::string(fraction) + "E" + std::to_string(parts->exponent);
    try {
        core::TextToFloat(canonical, decimalSeparator);
    } catch (const EConvertError&) {
        throw EntryError(EntryFault::NotANumber, entry);
    }

    std::string digits(integer);
    digits += fraction;
    // Zeros of the fraction before its first digit are scale only.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) return 0;
    const mpz_class mantissa(digits, 10);
    const long scale = parts->exponent - static_cast<long>(fraction.size());
    Rational value;
    if (scale >= 0) {
        value = mantissa * PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        value = Rational(mantissa, PowerOfTen(static_cast<unsigned long>(-scale)));
        value.canonicalize();
    }
    return parts->negative ? Rational(-value) : value;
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
