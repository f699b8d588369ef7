#include "companion/linalg/NearestExtended.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace linalg {

namespace {

// Binary exponents of the extended format: 2^e with e in this range is a
// normal number; below it the spacing stays 2^(kMinNormalExponent - 63).
constexpr long kMaxExponent = 16383;
constexpr long kMinNormalExponent = -16382;
constexpr long kSignificandBits = 64;
constexpr long kSmallestSubnormalExponent = kMinNormalExponent - (kSignificandBits - 1);

long BitLength(const mpz_class& n) { return static_cast<long>(mpz_sizeinbase(n.get_mpz_t(), 2)); }

mpz_class ShiftedLeft(const mpz_class& n, long bits) {
    mpz_class shifted;
    mpz_mul_2exp(shifted.get_mpz_t(), n.get_mpz_t(), static_cast<mp_bitcnt_t>(bits));
    return shifted;
}

}  // namespace

long double NearestLongDouble(const Rational& value) {
    const int sign = sgn(value);
    if (sign == 0) return 0.0L;
    const mpz_class numerator = abs(value.get_num());
    const mpz_class& denominator = value.get_den();

    // e = floor(log2 |value|): 2^e ≤ numerator / denominator < 2^(e+1).
    long e = BitLength(numerator) - BitLength(denominator);
    const bool atLeastTwoToE = e >= 0 ? numerator >= ShiftedLeft(denominator, e)
                                      : ShiftedLeft(numerator, -e) >= denominator;
    if (!atLeastTwoToE) --e;

    const long double signedInfinity = sign * std::numeric_limits<long double>::infinity();
    if (e > kMaxExponent) return signedInfinity;
    // Below 2^-16446, half the smallest subnormal: rounds to zero.
    if (e < kSmallestSubnormalExponent - 1) return sign * 0.0L;

    // The value in units of the last place: scaled = |value| / 2^unitExponent,
    // whose integer part has at most 64 bits.
    const long unitExponent = std::max(e, kMinNormalExponent) - (kSignificandBits - 1);
    const mpz_class scaledNumerator = unitExponent < 0 ? ShiftedLeft(numerator, -unitExponent) : numerator;
    const mpz_class scaledDenominator = unitExponent > 0 ? ShiftedLeft(denominator, unitExponent) : denominator;
    mpz_class units, remainder;
    mpz_tdiv_qr(units.get_mpz_t(), remainder.get_mpz_t(), scaledNumerator.get_mpz_t(),
                scaledDenominator.get_mpz_t());

    // Round to nearest, ties to even.
    const int halfComparison = cmp(2 * remainder, scaledDenominator);
    if (halfComparison > 0 || (halfComparison == 0 && mpz_odd_p(units.get_mpz_t()))) ++units;

    long exponent = unitExponent;
    if (BitLength(units) > kSignificandBits) {  // rounded up to 2^64
        units >>= 1;
        ++exponent;
    }
    const long double magnitude =
        std::ldexp(static_cast<long double>(mpz_get_ui(units.get_mpz_t())), static_cast<int>(exponent));
    return sign * magnitude;
}

}  // namespace linalg
