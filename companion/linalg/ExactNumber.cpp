#include "companion/linalg/ExactNumber.h"

#include <optional>
#include <string>

#include "core/DecimalScanner.h"
#include "core/FloatText.h"
#include "rtl/Exceptions.h"

namespace linalg {

namespace {

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

}  // namespace

Rational ExactFromText(std::string_view text, char decimalSeparator) {
    // The main window's own check first, so a rejected text fails exactly as
    // there: a text in the grammar may still lie beyond the extended range.
    TextToFloat(text, decimalSeparator);
    const std::optional<DecimalParts> parts = ScanDecimal(text, decimalSeparator);
    if (!parts) throw EConvertError(NotAFloatMessage(text));

    // The same digits again, without rounding.
    std::string digits(parts->integerDigits);
    digits += parts->fractionDigits;
    const mpz_class mantissa(digits.empty() ? std::string("0") : digits, 10);
    const long scale = parts->exponent - static_cast<long>(parts->fractionDigits.size());
    Rational value;
    if (scale >= 0) {
        value = mantissa * PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        value = Rational(mantissa, PowerOfTen(static_cast<unsigned long>(-scale)));
        value.canonicalize();
    }
    return parts->negative ? Rational(-value) : value;
}

}  // namespace linalg
