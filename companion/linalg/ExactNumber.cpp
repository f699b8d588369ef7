#include "linalg/ExactNumber.h"

#include <string>

#include "FloatText.h"

namespace linalg {

namespace {

// TextToFloat reads exponent digits only while the exponent is below this.
constexpr long kExponentReadLimit = 500;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

mpz_class PowerOfTen(unsigned long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

}  // namespace

Rational ExactFromText(std::string_view text, char decimalSeparator) {
    // The main window's own check, so a bad entry fails with its message.
    TextToFloat(text, decimalSeparator);

    // The text is known to match the grammar: read it again without rounding.
    size_t i = 0;
    while (text[i] == ' ') ++i;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';

    std::string digits;
    long fractionDigits = 0;
    while (i < text.size() && IsDigit(text[i])) digits += text[i++];
    if (i < text.size() && text[i] == decimalSeparator) {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            digits += text[i++];
            ++fractionDigits;
        }
    }
    long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool exponentNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            exponentNegative = text[i++] == '-';
        while (i < text.size() && IsDigit(text[i]) && exponent < kExponentReadLimit)
            exponent = exponent * 10 + (text[i++] - '0');
        if (exponentNegative) exponent = -exponent;
    }

    const mpz_class mantissa(digits.empty() ? std::string("0") : digits, 10);
    const long scale = exponent - fractionDigits;
    Rational value;
    if (scale >= 0) {
        value = mantissa * PowerOfTen(static_cast<unsigned long>(scale));
    } else {
        value = Rational(mantissa, PowerOfTen(static_cast<unsigned long>(-scale)));
        value.canonicalize();
    }
    return negative ? Rational(-value) : value;
}

}  // namespace linalg
