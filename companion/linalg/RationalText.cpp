/*
 * Turns exact fractions into text in two forms: the fraction itself, whose long integers may be
 * shortened in the middle, and a decimal of at most 15 significant digits. Round supplies the
 * digits and the exponent, DecimalText lays them out, and NumberText puts both forms together.
 * Only the decimal form rounds, and it then begins with "≈".
 */
#include "companion/linalg/RationalText.h"

namespace linalg {

namespace {

constexpr size_t kAbbreviatedEnd = 16;
constexpr int kSignificantDigits = 15;
// Fixed notation for decimal exponents (of the first digit) in this range.
constexpr long kLowestFixedExponent = -4;
constexpr long kHighestFixedExponent = 14;

// "цифра", "цифри", "цифр" as Ukrainian counts them.
std::string DigitsWord(size_t count) {
    // 21 takes "цифра" and 22 "цифри", but 11 to 14 take "цифр", as do 111 to 114.
    if (count % 10 == 1 && count % 100 != 11) return "цифра";
    if (count % 10 >= 2 && count % 10 <= 4 && (count % 100 < 12 || count % 100 > 14)) return "цифри";
    return "цифр";
}

// |value| = s × 10^(exponent − 14) with 10^14 ≤ s < 10^15 after rounding;
// exact when nothing was rounded away.
struct SignificantDigits {
    mpz_class s;
    long exponent;
    bool exact;
};

// The value must not be zero: s would stay below the lower bound and the loop would never end.
// DecimalText returns "0" before calling.
SignificantDigits Round(const Rational& value) {
    const mpz_class numerator = abs(value.get_num());
    const mpz_class& denominator = value.get_den();
    // Digit counts give only a first guess, which the loop corrects. For 2/3 the guess 0 gives a
    // 14-digit s, so the exponent drops to -1 and s is 666666666666666, then rounded up to end in
    // 7.
    long exponent = static_cast<long>(mpz_sizeinbase(numerator.get_mpz_t(), 10)) -
                    static_cast<long>(mpz_sizeinbase(denominator.get_mpz_t(), 10));
    const mpz_class lowest = PowerOfTen(kSignificantDigits - 1), beyond = PowerOfTen(kSignificantDigits);
    for (;;) {
        const long scale = kSignificantDigits - 1 - exponent;
        const mpz_class dividend = scale > 0 ? mpz_class(numerator * PowerOfTen(scale)) : numerator;
        const mpz_class divisor = scale < 0 ? mpz_class(denominator * PowerOfTen(-scale)) : denominator;
        mpz_class s, remainder;
        mpz_tdiv_qr(s.get_mpz_t(), remainder.get_mpz_t(), dividend.get_mpz_t(), divisor.get_mpz_t());
        if (s >= beyond) {
            ++exponent;
        } else if (s < lowest) {
            --exponent;
        } else {
            // A half rounds away from zero. Rounding 999999999999999.5 carries s to 10^15, which
            // is stored as 10^14 with the exponent one higher.
            if (2 * remainder >= divisor) ++s;
            if (s == beyond) {
                s = lowest;
                ++exponent;
            }
            return {s, exponent, sgn(remainder) == 0};
        }
    }
}

}  // namespace

std::string IntegerText(const mpz_class& value, const NumberStyle& style) {
    const mpz_class magnitude = abs(value);
    // GMP's digit count is exact or one too many.
    const size_t estimate = mpz_sizeinbase(magnitude.get_mpz_t(), 10);
    if (style.longestInteger == 0 || estimate <= style.longestInteger) return value.get_str();
    // One division by a power of ten gives the first digits and settles the count.
    mpz_class head = magnitude / PowerOfTen(estimate - kAbbreviatedEnd - 1);
    size_t digits = estimate;
    if (head < PowerOfTen(kAbbreviatedEnd))
        --digits;
    else
        head /= 10;
    if (digits <= style.longestInteger) return value.get_str();
    std::string tail = mpz_class(magnitude % PowerOfTen(kAbbreviatedEnd)).get_str();
    // get_str drops leading zeros, so a tail of 42 needs 14 of them put back.
    tail.insert(0, kAbbreviatedEnd - tail.size(), '0');
    return (sgn(value) < 0 ? "-" : "") + head.get_str() + "…" + tail + " [" + std::to_string(digits) + " " +
           DigitsWord(digits) + "]";
}

std::string FractionText(const Rational& value) { return FractionText(value, NumberStyle::Whole('.')); }

std::string FractionText(const Rational& value, const NumberStyle& style) {
    std::string text = IntegerText(value.get_num(), style);
    if (value.get_den() != 1) text += "/" + IntegerText(value.get_den(), style);
    return text;
}

std::string DecimalText(const Rational& value, char decimalSeparator) {
    if (sgn(value) == 0) return "0";
    const SignificantDigits rounded = Round(value);
    std::string digits = rounded.s.get_str();
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const long exponent = rounded.exponent;

    std::string text = rounded.exact ? "" : "≈";
    if (sgn(value) < 0) text += "-";
    // The stripped zeros return here: 1200 has digits "12" and exponent 3, so two zeros are
    // appended. 12.5 has "125" and exponent 1, so the separator follows two digits.
    if (exponent >= 0 && exponent <= kHighestFixedExponent) {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) return text + digits + std::string(integerDigits - digits.size(), '0');
        return text + digits.substr(0, integerDigits) + decimalSeparator + digits.substr(integerDigits);
    }
    // 0.00123 has exponent -3, which puts two zeros between the separator and "123".
    if (exponent < 0 && exponent >= kLowestFixedExponent)
        return text + "0" + decimalSeparator + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    text += digits.substr(0, 1);
    if (digits.size() > 1) text += decimalSeparator + digits.substr(1);
    return text + "E" + std::to_string(exponent);
}

std::string NumberText(const Rational& value, const NumberStyle& style) {
    const std::string fraction = FractionText(value, style);
    const std::string decimal = DecimalText(value, style.decimalSeparator);
    // An integer of up to 15 digits written whole reads the same both ways and appears once; 1/2
    // becomes "1/2 (0.5)" when the separator is a point.
    if (decimal == fraction) return fraction;
    return fraction + " (" + decimal + ")";
}

}  // namespace linalg
