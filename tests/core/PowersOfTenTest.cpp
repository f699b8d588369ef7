#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "mainwindow/core/PowersOfTen.h"
#include "SameValue.h"

namespace {

// Every exponent a factor table holds.
std::vector<int> FactorExponents() {
    std::vector<int> exponents;
    for (int k = 0; k < 32; ++k) exponents.push_back(k);
    for (int k = 32; k < 512; k += 32) exponents.push_back(k);
    for (int k = 512; k < 5120; k += 512) exponents.push_back(k);
    return exponents;
}

// The C library's strtold rounds correctly; each factor must be the extended
// value nearest its power of ten.
TEST(PowerOfTenFactor, EveryFactorIsTheNearestExtendedValue) {
    for (int k : FactorExponents()) {
        SCOPED_TRACE(k);
        const std::string power = "1e" + std::to_string(k);
        EXPECT_TRUE(SameValue(core::PowerOfTenFactor(k), std::strtold(power.c_str(), nullptr)));
    }
}

// The 80-bit pattern: significand with its explicit leading bit, and the
// biased exponent. Worked out by exact integer arithmetic.
struct BitPattern {
    int k;
    uint64_t significand;
    uint16_t biasedExponent;
};

const BitPattern kKnownPatterns[] = {
    {27, 0xcecb8f27f4200f3a, 0x4058},  // the last exact one
    {28, 0x813f3978f8940984, 0x405c},  // the first rounded one
    {31, 0xfc6f7c4045812296, 0x4065},   {32, 0x9dc5ada82b70b59e, 0x4069},
    {64, 0xc2781f49ffcfa6d5, 0x40d3},   {96, 0xefb3ab16c59b14a3, 0x413d},
    {480, 0xb83ed8dc0795a262, 0x4639},  {512, 0xe319a0aea60e91c7, 0x46a3},
    {1024, 0xc976758681750c17, 0x4d48}, {4096, 0xc46052028a20979b, 0x7525},
    {4608, 0xae3511626ed559f0, 0x7bca},
};

TEST(PowerOfTenFactor, MatchesKnownBitPatterns) {
    for (const BitPattern& row : kKnownPatterns) {
        SCOPED_TRACE(row.k);
        const long double factor = core::PowerOfTenFactor(row.k);
        uint64_t significand;
        uint16_t biasedExponent;
        std::memcpy(&significand, &factor, sizeof significand);
        std::memcpy(&biasedExponent, reinterpret_cast<const char*>(&factor) + sizeof significand,
                    sizeof biasedExponent);
        EXPECT_EQ(significand, row.significand);
        EXPECT_EQ(biasedExponent, row.biasedExponent);
    }
}

struct Scaled {
    long double value;
    int64_t n;
    long double result;
};

// Where every step is exact the result is too, whichever way it scales.
const Scaled kExactScalings[] = {
    {3, 0, 3},           {3, 20, 3e20L},      {3e20L, -20, 3},     {-7, 27, -7e27L},
    {1e27L, -27, 1},     {0, 4999, 0},        {-0.0L, -4999, -0.0L}, {5, 1, 50},
};

TEST(ScaleByPowerOfTen, IsExactWhereEveryStepIs) {
    for (const Scaled& row : kExactScalings) {
        SCOPED_TRACE(testing::Message() << row.value << " scaled by 10^" << row.n);
        EXPECT_TRUE(SameValue(core::ScaleByPowerOfTen(row.value, row.n), row.result));
    }
}

}  // namespace
