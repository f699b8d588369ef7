#pragma once
// Every value of the companion's matrix operations is an exact fraction of
// big integers, GMP's mpq_class, always kept in lowest terms with a positive
// denominator. Entries typed as decimals stay exact (0.1 is 1/10), and sums,
// products and quotients never overflow or round.

#include <gmpxx.h>

namespace linalg {

using Rational = mpq_class;

// 10^exponent, exact.
inline mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

}  // namespace linalg
