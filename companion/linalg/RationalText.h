#pragma once
// How the companion writes one exact value: as a fraction in lowest terms and,
// beside it, the decimal the main window would show for it.

#include <string>

#include "companion/linalg/Rational.h"

namespace linalg {

// The fraction in lowest terms: "-3/4", "5", "1/3", "0". A big value is written
// with all its digits ("1E400" as 1 followed by 400 zeros).
std::string FractionText(const Rational& value);

// The main window's display of the value: FloatToText(NearestLongDouble(value),
// decimalSeparator), e.g. 1/3 -> "0.333333333333333" with '.'. A value beyond
// the extended range shows as "INF" or "-INF"; a nonzero value below half the
// smallest extended subnormal (about 1.8 × 10^-4951) shows as "0". The fraction
// beside it is always exact.
std::string DecimalText(const Rational& value, char decimalSeparator);

// The fraction with the decimal beside it in parentheses, "1/3 (0.333333333333333)",
// or the fraction alone when the two read the same ("5", "-2").
std::string NumberText(const Rational& value, char decimalSeparator);

}  // namespace linalg
