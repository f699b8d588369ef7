#pragma once
// Exact values written in the tests as "-3/4", "5", "1/3".

#include "companion/linalg/Rational.h"

inline linalg::Rational Q(const char* fraction) {
    linalg::Rational value(fraction);
    value.canonicalize();
    return value;
}

// 10^exponent exactly, for exponents of either sign.
inline linalg::Rational PowerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(exponent < 0 ? -exponent : exponent));
    return exponent < 0 ? linalg::Rational(1, power) : linalg::Rational(power);
}
