#include "companion/linalg/RationalText.h"

#include "companion/linalg/NearestExtended.h"
#include "core/FloatText.h"

namespace linalg {

std::string FractionText(const Rational& value) { return value.get_str(); }

std::string DecimalText(const Rational& value, char decimalSeparator) {
    return FloatToText(NearestLongDouble(value), decimalSeparator);
}

std::string NumberText(const Rational& value, char decimalSeparator) {
    std::string fraction = FractionText(value);
    const std::string decimal = DecimalText(value, decimalSeparator);
    if (decimal == fraction) return fraction;
    return fraction + " (" + decimal + ")";
}

}  // namespace linalg
