#pragma once
// Reading an entry typed on the companion's window as an exact fraction.

#include <string_view>

#include "companion/linalg/Rational.h"

namespace linalg {

// The exact value of a decimal text in the main window's number grammar
// (core/DecimalScanner.h). The text is checked first by TextToFloat(text,
// decimalSeparator), so a text the main window rejects throws the very same
// EConvertError with the same message ("'<text>' is not a valid floating
// point value"). An accepted text is then read from the same scan as
// TextToFloat's: mantissa × 10^(exponent − fraction digits). No rounding: "0,1" with ',' is 1/10, "1,5E-3" is
// 3/2000, "1E300" is the integer 10^300, "1E-400" is 1/10^400 (where the
// extended value would be a rounded one). "-0" and "-." are 0.
Rational ExactFromText(std::string_view text, char decimalSeparator);

}  // namespace linalg
