#pragma once
// The grammar of every number typed into either window, read in one place
// for both the extended value (TextToFloat) and the companion's exact
// fraction:
//   spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] spaces*
// At least one digit or the separator stands before the exponent. Only the
// space (code 32) is a blank. Exponent digits are read while the exponent is
// below 500; a digit left behind means the text does not match.

#include <optional>
#include <string_view>

namespace core {

struct DecimalParts {
    bool negative = false;
    std::string_view integerDigits;   // before the separator
    std::string_view fractionDigits;  // after it
    int exponent = 0;                 // with its sign
};

// The parts of a matching text (views into it), or nothing.
std::optional<DecimalParts> ScanDecimal(std::string_view text, char decimalSeparator);

}  // namespace core
