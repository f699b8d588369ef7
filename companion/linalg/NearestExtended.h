#pragma once
// The bridge from an exact fraction to the main window's number format.

#include "companion/linalg/Rational.h"

namespace linalg {

// The x87 extended value (long double: 64-bit significand, exponents down to
// the subnormals at 2^-16445) nearest the exact value, ties to even, rounded
// once. Computed from the big integers themselves (one integer division after
// scaling by a power of two), so no intermediate rounding can move the result
// the way a detour through a binary or decimal approximation could.
// A value at or beyond the largest finite extended value plus half an ulp
// gives ±infinity; a value below half the smallest subnormal gives ±0.
long double NearestLongDouble(const Rational& value);

}  // namespace linalg
