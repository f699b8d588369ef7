#pragma once
// Scaling by a power of ten in the extended format, in the three rounded steps
// both number conversions share.

#include <cstdint>

namespace core {

// value × 10^n for n > 0, value / 10^(−n) for n < 0, through the factors
// 10^(|n| mod 32), 10^(32 × ((|n| div 32) mod 16)) and 10^(512 × (|n| div 512)),
// each the extended value nearest the power, each step rounded; a factor of 1
// is skipped. Requires |n| < 5120.
long double ScaleByPowerOfTen(long double value, int64_t n);

// The extended value nearest 10^k for the exponents the steps use (k < 5120
// and a multiple of 1, 32 or 512 as above); exposed for tests.
long double PowerOfTenFactor(int k);

}  // namespace core
