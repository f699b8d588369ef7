#include "mainwindow/core/FloatText.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "mainwindow/core/DecimalScanner.h"
#include "mainwindow/core/PowersOfTen.h"
#include "rtl/Exceptions.h"

namespace core {

// Both conversions run with every floating-point fault masked, as the whole
// program does: an overflow shows up as an infinity and is reported here, an
// underflow quietly gives a subnormal or zero.

namespace {

constexpr int64_t kNegativeZeroScale = 5120;  // 10^-n for n at least this gives zero

// All mantissa digits as one integer: value × 10, then + digit, each step
// rounded to nearest in the extended format. While the integer is below
// 10^18 the next one stays below 2^64, which the extended format holds
// exactly, so those steps are done exactly in a 64-bit integer instead: the
// same result, without waiting on the floating-point unit for each digit.
class MantissaDigits {
public:
    void Add(char digit) {
        if (!rounding_) {
            if (exact_ < kExactLimit) {
                exact_ = exact_ * 10 + static_cast<uint64_t>(digit - '0');
                return;
            }
            rounded_ = static_cast<long double>(exact_);
            rounding_ = true;
        }
        rounded_ = rounded_ * 10;
        rounded_ = rounded_ + (digit - '0');
    }

    long double Value() const { return rounding_ ? rounded_ : static_cast<long double>(exact_); }

private:
    static constexpr uint64_t kExactLimit = 1'000'000'000'000'000'000;  // 10^18
    uint64_t exact_ = 0;
    long double rounded_ = 0;
    bool rounding_ = false;
};

}  // namespace

std::string NotAFloatMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

long double TextToFloat(std::string_view text, char decimalSeparator) {
    const std::optional<DecimalParts> parts = ScanDecimal(text, decimalSeparator);
    if (!parts) throw EConvertError(NotAFloatMessage(text));

    MantissaDigits mantissa;
    for (char digit : parts->integerDigits) mantissa.Add(digit);
    for (char digit : parts->fractionDigits) mantissa.Add(digit);
    long double value = mantissa.Value();
    // Accumulation beyond the extended range: the integer became infinite.
    if (std::isinf(value)) throw EConvertError(NotAFloatMessage(text));

    const int64_t n = parts->exponent - static_cast<int64_t>(parts->fractionDigits.size());
    if (n <= -kNegativeZeroScale)
        value = 0;
    else if (n != 0)
        value = ScaleByPowerOfTen(value, n);
    if (std::isinf(value)) throw EConvertError(NotAFloatMessage(text));
    return parts->negative ? -value : value;
}

double ToDouble(long double value) {
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && !std::isinf(value)) throw EOverflow();
    return stored;
}

namespace {

constexpr long double kEighteenDigitsLow = 1e17L;   // 10^17 ≤ s
constexpr long double kEighteenDigitsHigh = 1e18L;  // s < 10^18
constexpr int kSignificantDigits = 15;
constexpr int kFixedLowestE = -3;   // 0.0001 = 0.1 × 10^-3
constexpr int kFixedHighestE = 15;  // below 10^15

int FloorDiv(int numerator, int denominator) {
    const int quotient = numerator / denominator;
    return (numerator % denominator != 0 && (numerator < 0) != (denominator < 0)) ? quotient - 1
                                                                                     : quotient;
}

// The decimal digits of |x| as 0.d1d2... × 10^exponent, at most 15 digits,
// no trailing zeros.
struct DecimalDigits {
    char digits[kSignificantDigits];
    int count;
    int exponent;
};

DecimalDigits Decompose(long double magnitude) {
    // The decimal exponent from the binary one. 19728 / 65536 is a little
    // below log10(2), so above 1 the guess is right or one short; one short,
    // s comes out with 19 digits and is divided by ten after its rounding.
    // Below 1 it may be one over, and s is worked out again.
    int e = std::ilogb(magnitude);
    int exponent = FloorDiv(e * 19728, 65536) + 1;
    long double s;
    for (;;) {
        s = std::rint(ScaleByPowerOfTen(magnitude, 18 - exponent));
        if (s >= kEighteenDigitsHigh) {
            s = std::rint(s / 10);
            ++exponent;
        } else if (s < kEighteenDigitsLow) {
            --exponent;
            continue;
        }
        break;
    }

    // Round 18 digits to 15, half up, on the digit string.
    auto scaled = static_cast<uint64_t>(s);
    uint64_t fifteen = scaled / 1000;
    if (scaled % 1000 >= 500) ++fifteen;
    if (fifteen == 1'000'000'000'000'000ULL) {
        fifteen = 100'000'000'000'000ULL;
        ++exponent;
    }

    DecimalDigits result{};
    result.exponent = exponent;
    for (int k = kSignificantDigits - 1; k >= 0; --k) {
        result.digits[k] = static_cast<char>('0' + fifteen % 10);
        fifteen /= 10;
    }
    result.count = kSignificantDigits;
    while (result.count > 1 && result.digits[result.count - 1] == '0') --result.count;
    return result;
}

// The shown text, put together in place: at most 23 characters, such as
// "-1.23456789012345E-4950".
class ShownText {
public:
    void Put(char c) { chars_[length_++] = c; }
    void Put(const char* from, int count) {
        for (int k = 0; k < count; ++k) Put(from[k]);
    }
    void PutZeros(int count) {
        while (count-- > 0) Put('0');
    }
    void PutNumber(int number) {
        char reversed[8];
        int count = 0;
        do {
            reversed[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number != 0);
        while (count > 0) Put(reversed[--count]);
    }
    std::string Text() const { return std::string(chars_, length_); }

private:
    char chars_[32];
    int length_ = 0;
};

}  // namespace

std::string FloatToText(long double value, char decimalSeparator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    if (value == 0) return "0";

    const DecimalDigits d = Decompose(std::fabs(value));
    ShownText text;
    if (value < 0) text.Put('-');

    if (d.exponent >= kFixedLowestE && d.exponent <= kFixedHighestE) {
        if (d.exponent > 0) {
            for (int k = 0; k < d.exponent; ++k) text.Put(k < d.count ? d.digits[k] : '0');
            if (d.count > d.exponent) {
                text.Put(decimalSeparator);
                text.Put(d.digits + d.exponent, d.count - d.exponent);
            }
        } else {
            text.Put('0');
            text.Put(decimalSeparator);
            text.PutZeros(-d.exponent);
            text.Put(d.digits, d.count);
        }
        return text.Text();
    }

    text.Put(d.digits[0]);
    if (d.count > 1) {
        text.Put(decimalSeparator);
        text.Put(d.digits + 1, d.count - 1);
    }
    text.Put('E');
    const int shown = d.exponent - 1;
    if (shown < 0) text.Put('-');
    text.PutNumber(shown < 0 ? -shown : shown);
    return text.Text();
}

}  // namespace core
