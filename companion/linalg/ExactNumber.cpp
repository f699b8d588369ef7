#include "companion/linalg/ExactNumber.h"

#include <algorithm>
#include <optional>
#include <string>

#include "mainwindow/core/DecimalScanner.h"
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
    case EntryFault::TooLong:
        return quoted + rtl::Win1251FromUtf8(" задовге: записане повністю, без E, воно має понад " +
                                             std::to_string(kMostDigits) + " цифр, а більше цифр число мати не може.");
    case EntryFault::WrongSeparator:
        return quoted + rtl::Win1251FromUtf8(text.find('.') != std::string_view::npos
                                                 ? " не є числом: дробову частину тут відділяють комою «,»."
                                                 : " не є числом: дробову частину тут відділяють крапкою «.».");
    }
    return quoted;
}

// A decimal scanned with an exponent of any length; the scanner reads an
// exponent only while it is below 500.
struct ScannedDecimal {
    core::DecimalParts parts;
    long long exponent = 0;
};

// An exponent whose digits, less its leading zeros, are more than this many
// is far beyond kMostDigits; it is kept as this bound.
constexpr size_t kLongestExponent = 12;
constexpr long long kExponentBeyond = 1'000'000'000'000LL;

// When the exponent is read here, the parts view `rewritten`, which the
// caller keeps: a string moved with the result could move its characters
// (a short one lives inside the object) and leave the views dangling.
std::optional<ScannedDecimal> ScanWithAnyExponent(std::string_view part, char decimalSeparator,
                                                  std::string& rewritten) {
    ScannedDecimal scanned;
    if (const auto parts = core::ScanDecimal(part, decimalSeparator)) {
        scanned.parts = *parts;
        scanned.exponent = parts->exponent;
        return scanned;
    }
    // The same text with its exponent "0" matches when only the exponent's
    // length was at fault; the exponent is then read here.
    const size_t e = part.find_last_of("Ee");
    if (e == std::string_view::npos) return std::nullopt;
    size_t digits = e + 1;
    bool negative = false;
    if (digits < part.size() && (part[digits] == '+' || part[digits] == '-')) negative = part[digits++] == '-';
    const size_t end = std::min(part.find_first_not_of("0123456789", digits), part.size());
    if (end == digits) return std::nullopt;
    rewritten = std::string(part.substr(0, digits)) + '0' + std::string(part.substr(end));
    const auto parts = core::ScanDecimal(rewritten, decimalSeparator);
    if (!parts) return std::nullopt;
    scanned.parts = *parts;
    std::string_view exponent = part.substr(digits, end - digits);
    exponent.remove_prefix(std::min(exponent.find_first_not_of('0'), exponent.size()));
    scanned.exponent = exponent.size() > kLongestExponent ? kExponentBeyond : std::stoll(std::string(exponent));
    if (negative) scanned.exponent = -scanned.exponent;
    return scanned;
}

// One decimal of an entry, or NotANumber for the whole entry.
Rational ExactDecimalPart(std::string_view part, std::string_view entry, char decimalSeparator) {
    std::string rewritten;
    const std::optional<ScannedDecimal> scanned = ScanWithAnyExponent(part, decimalSeparator, rewritten);
    if (!scanned) throw EntryError(EntryFault::NotANumber, entry);
    const core::DecimalParts& parts = scanned->parts;

    // Leading zeros of the integer part and trailing zeros of the fraction
    // do not change the value.
    std::string_view integer = parts.integerDigits, fraction = parts.fractionDigits;
    integer.remove_prefix(std::min(integer.find_first_not_of('0'), integer.size()));
    fraction.remove_suffix(fraction.size() - (fraction.find_last_not_of('0') + 1));

    std::string digits(integer);
    digits += fraction;
    // Zeros of the fraction before its first digit are scale only.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty()) return 0;

    // The value written out in full: its integer digits, then its fraction's.
    const long long scale = scanned->exponent - static_cast<long long>(fraction.size());
    const long long significant = static_cast<long long>(digits.size());
    const long long writtenOut = std::max(significant + scale, 1LL) + std::max(-scale, 0LL);
    if (writtenOut > kMostDigits) throw EntryError(EntryFault::TooLong, entry);

    const mpz_class mantissa(digits, 10);
    Rational value;
    if (scale >= 0) {
        value = mantissa * PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        value = Rational(mantissa, PowerOfTen(static_cast<unsigned long>(-scale)));
        value.canonicalize();
    }
    return parts.negative ? Rational(-value) : value;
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
    const auto starts = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80; };
    size_t characters = 0, headEnd = text.size();
    for (size_t at = 0; at < text.size(); ++at)
        if (starts(at) && characters++ == kQuotedHead) headEnd = at;
    if (characters <= kLongestQuotedEntry) return "«" + std::string(text) + "»";
    size_t tailStart = text.size();
    for (size_t tail = 0; tail < kQuotedTail;)
        if (starts(--tailStart)) ++tail;
    return "«" + std::string(text.substr(0, headEnd)) + "…" + std::string(text.substr(tailStart)) +
           "» (усього символів: " + std::to_string(characters) + ")";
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
