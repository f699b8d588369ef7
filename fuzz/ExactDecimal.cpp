/*
 * Works in GMP's exact fractions, so the comparison itself adds no rounding. ValueOfShownText
 * turns a text into a fraction, ShowsToLastDigit measures such a fraction against an exact value,
 * and both scale through PowerOfTen. Nothing is kept between calls.
 */
#include "ExactDecimal.h"

#include <cctype>
#include <cstdlib>

mpq_class PowerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? mpq_class(mpz_class(1), power) : mpq_class(power);
}

std::optional<mpq_class> ValueOfShownText(std::string_view text, char separator) {
    size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (negative) ++at;
    std::string digits;
    long fractionDigits = 0;
    bool separatorSeen = false;
    for (; at < text.size() && text[at] != 'E'; ++at) {
        const char c = text[at];
        if (c == separator && !separatorSeen) separatorSeen = true;
        else if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            if (separatorSeen) ++fractionDigits;
        } else {
            return std::nullopt;
        }
    }
    if (digits.empty()) return std::nullopt;
    long exponent = 0;
    if (at < text.size()) {  // at 'E'
        std::string_view rest = text.substr(at + 1);
        const bool negativeExponent = !rest.empty() && rest[0] == '-';
        if (negativeExponent) rest.remove_prefix(1);
        // At most five digits hold the exponent to 99999, so the loop below cannot overflow a
        // long.
        if (rest.empty() || rest.size() > 5) return std::nullopt;
        for (char c : rest) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
            exponent = exponent * 10 + (c - '0');
        }
        if (negativeExponent) exponent = -exponent;
    }
    // With ',' as separator, "-1,25E3" leaves the digits 125, two of them fractional, and exponent
    // 3: 125 * 10^(3 - 2) = 1250, negated on return.
    mpq_class value(mpz_class(digits, 10));
    value *= PowerOfTen(exponent - fractionDigits);
    value.canonicalize();
    return negative ? -value : value;
}

bool ShowsToLastDigit(const mpq_class& shown, const mpq_class& q, double slack) {
    // Zero has no leading digit: the search for e below would lower it without end.
    if (q == 0) return shown == 0;
    const mpq_class magnitude = abs(q);
    // e with 10^e <= |q| < 10^(e+1), from the digit counts, then corrected.
    long e = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 10)) -
             static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 10));
    while (PowerOfTen(e) > magnitude) --e;
    while (PowerOfTen(e + 1) <= magnitude) ++e;
    // The 15th digit stands 14 places below the leading one: for q = 1234.5, e is 3 and the half
    // unit 10^-11 / 2.
    const mpq_class halfUnit = PowerOfTen(e - 14) / 2;
    const mpq_class allowed = halfUnit + magnitude * mpq_class(slack);
    return abs(shown - q) <= allowed;
}

std::string DecimalOf(const mpz_class& value) { return value.get_str(10); }
