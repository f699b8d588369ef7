#pragma once
// How the companion writes one exact value: as a fraction in lowest terms
// and, beside it, a decimal of 15 significant digits taken from the exact
// value itself, so it is right at any magnitude. Texts are UTF-8.

#include <cstddef>
#include <string>

#include "companion/linalg/Rational.h"

namespace linalg {

// An integer with more digits than this is shown by its first and last
// digits and its digit count.
constexpr size_t kLongestShownInteger = 40;

// How numbers are written: the decimal separator and how long an integer may
// be before it is abbreviated. A char converts to the style of the window's
// report, where long integers are abbreviated.
struct NumberStyle {
    NumberStyle(char separator) : decimalSeparator(separator) {}  // NOLINT: a separator is a style
    // Every digit of every value, for copying the report whole.
    static NumberStyle Whole(char separator) {
        NumberStyle style(separator);
        style.longestInteger = 0;
        return style;
    }

    char decimalSeparator;
    size_t longestInteger = kLongestShownInteger;  // 0: no limit
};

// The integer's decimal digits with its sign; beyond style.longestInteger
// digits its first and last 16 around "…" and the count in brackets:
// "1234567890123456…6543210987654321 [1000001 цифра]".
std::string IntegerText(const mpz_class& value, const NumberStyle& style);

// The fraction in lowest terms: "-3/4", "5", "1/3", "0"; numerator and
// denominator each as IntegerText. Without a style, every digit.
std::string FractionText(const Rational& value);
std::string FractionText(const Rational& value, const NumberStyle& style);

// The value to 15 significant digits, rounded half away from zero from the
// exact value, in the main window's layout (fixed notation from 0.0001 up to
// below 10^15, scientific otherwise: "1E20", "1.5E-7", "1E-1000000"), with
// "≈" in front when the digits are rounded: 1/3 -> "≈0.333333333333333",
// 3/4 -> "0.75", 10^5000 -> "1E5000". Never "INF", never "0" for a value
// that is not zero.
std::string DecimalText(const Rational& value, char decimalSeparator);

// The fraction with the decimal beside it in parentheses,
// "1/3 (≈0.333333333333333)", "-1/2 (-0.5)", or the fraction alone when the
// two read the same ("5", "-2").
std::string NumberText(const Rational& value, const NumberStyle& style);

}  // namespace linalg
