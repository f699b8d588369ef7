#include "companion/linalg/ExactNumber.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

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

std::string FaultMessage(EntryFault fault, std::string_view text) {
    const std::string quoted = QuotedEntry(text);
    switch (fault) {
    case EntryFault::NotANumber:
        return quoted + rtl::Win1251FromUtf8(" не є числом.");
    case EntryFault::ZeroDenominator:
        return rtl::Win1251FromUtf8("у дробі ") + quoted + rtl::Win1251FromUtf8(" знаменник дорівнює нулю.");
    case EntryFault::OutOfRange:
        return quoted + rtl::Win1251FromUtf8(" виходить за межі допустимих чисел.");
    case EntryFault::WrongSeparator:
        return quoted + rtl::Win1251FromUtf8(text.find('.') != std::string_view::npos
                                                 ? " не є числом: дробову частину тут відділяють комою «,»."
                                                 : " не є числом: дробову частину тут відділяють крапкою «.».");
    }
    return quoted;
}

// Whether a text fails the grammar only by the length of its exponent (the
// scanner stops reading it at 500): "1E5000" is a number, just far too large.
bool HasExponentBeyondReading(std::string_view part, char decimalSeparator) {
    const size_t e = part.find_last_of("Ee");
    if (e == std::string_view::npos) return false;
    size_t digits = e + 1;
    if (digits < part.size() && (part[digits] == '+' || part[digits] == '-')) ++digits;
    const size_t end = part.find_first_not_of("0123456789", digits);
    const size_t digitsEnd = end == std::string_view::npos ? part.size() : end;
    if (digitsEnd - digits < 3) return false;
    std::string small(part.substr(0, digits));
    small += '0';
    small += part.substr(digitsEnd);
    return core::ScanDecimal(small, decimalSeparator).has_value();
}

// One decimal of an entry, or NotANumber for the whole entry.
Rational ExactDecimalPart(std::string_view part, std::string_view entry, char decimalSeparator) {
    const std::optional<core::DecimalParts> parts = core::ScanDecimal(part, decimalSeparator);
    if (!parts && HasExponentBeyondReading(part, decimalSeparator)) throw EntryError(EntryFault::OutOfRange, entry);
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
        // The text is in the grammar, so only its size can be at fault.
        throw EntryError(EntryFault::OutOfRange, entry);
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

std::string QuotedUtf8Entry(std::string_view text) {
    std::vector<size_t> starts;  // where each character begins
    for (size_t at = 0; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) starts.push_back(at);
    if (starts.size() <= kLongestQuotedEntry) return "«" + std::string(text) + "»";
    return "«" + std::string(text.substr(0, starts[kQuotedHead])) + "…" +
           std::string(text.substr(starts[starts.size() - kQuotedTail])) + "» (усього символів: " +
           std::to_string(starts.size()) + ")";
}

namespace {

std::string WithAsciiMinus(std::string_view text) {
    static constexpr std::string_view kTypographicMinus = "\xE2\x88\x92";
    std::string out(text);
    for (size_t at = out.find(kTypographicMinus); at != std::string::npos; at = out.find(kTypographicMinus, at + 1))
        out.replace(at, kTypographicMinus.size(), "-");
    return out;
}

Rational ExactFraction(std::string_view text, std::string_view entry, char decimalSeparator) {
    const size_t slash = text.find('/');
    if (slash == std::string_view::npos) return ExactDecimalPart(text, entry, decimalSeparator);

    const std::string_view numeratorText = text.substr(0, slash), denominatorText = text.substr(slash + 1);
    if (denominatorText.find('/') != std::string_view::npos) throw EntryError(EntryFault::NotANumber, entry);
    const Rational numerator = ExactDecimalPart(numeratorText, entry, decimalSeparator);
    const Rational denominator = ExactDecimalPart(denominatorText, entry, decimalSeparator);
    if (sgn(denominator) == 0) throw EntryError(EntryFault::ZeroDenominator, entry);
    return numerator / denominator;
}

}  // namespace

Rational ExactFromText(std::string_view text, char decimalSeparator) {
    const std::string ascii = WithAsciiMinus(text);
    try {
        return ExactFraction(ascii, text, decimalSeparator);
    } catch (const EntryError& error) {
        if (error.Fault() != EntryFault::NotANumber) throw;
        const char otherSeparator = decimalSeparator == ',' ? '.' : ',';
        if (ascii.find(otherSeparator) == std::string::npos) throw;
        try {
            ExactFraction(ascii, text, otherSeparator);
        } catch (const EntryError&) {
            throw error;
        }
        throw EntryError(EntryFault::WrongSeparator, text);
    }
}

}  // namespace linalg
