// The 15-digit text of a double, checked two ways. Against the exact value of
// the double (GMP): the text is that value to its last digit, in fixed
// notation exactly from 0.0001 up to below 10^15, with no trailing zero and at
// most 15 significant digits. And as a round trip: read back by TextToFloat
// and stored by ToDouble, it shows as the same text again; the only texts that
// cannot be stored are those beyond the double range, which 15 digits reach
// just above the largest double: "1.79769313486232E308".
// The input's first eight bytes are the double; the ninth, when present,
// picks "," instead of "." as the separator.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "ExactDecimal.h"
#include "mainwindow/core/FloatText.h"
#include "FuzzCheck.h"
#include "rtl/Exceptions.h"

namespace {

bool IsBeyondDoubleRange(const std::string& text, char separator) {
    std::string largest = "1.79769313486232E308";
    largest[1] = separator;
    return text == largest || text == "-" + largest;
}

// The text against the double's exact value.
void CheckAgainstExactValue(double value, const std::string& shown, char separator) {
    const mpq_class exact(value);  // a double converts to a fraction exactly
    if (value == 0) {
        FUZZ_CHECK(shown == "0", "zero shown as " + shown);
        return;
    }
    const std::optional<mpq_class> read = ValueOfShownText(shown, separator);
    FUZZ_CHECK(read.has_value(), "not a shown number: " + shown);
    // The 18-digit intermediate is itself rounded, once to the extended format
    // and once to an integer: far below a unit of the 15th digit.
    FUZZ_CHECK(ShowsToLastDigit(*read, exact, 1e-17), shown + " for " + exact.get_str());

    const size_t exponentAt = shown.find('E');
    const std::string mantissa = shown.substr(0, exponentAt);
    const mpq_class magnitude = abs(*read);
    const bool fixed = magnitude >= PowerOfTen(-4) && magnitude < PowerOfTen(15);
    FUZZ_CHECK(fixed == (exponentAt == std::string::npos), "fixed or scientific wrongly chosen: " + shown);
    if (mantissa.find(separator) != std::string::npos)
        FUZZ_CHECK(mantissa.back() != '0' && mantissa.back() != separator, "a trailing zero or separator: " + shown);
    size_t significant = 0;
    bool leading = true;
    for (const char c : mantissa) {
        if (c < '0' || c > '9') continue;
        leading = leading && c == '0';
        if (!leading) ++significant;
    }
    FUZZ_CHECK(significant <= 15, "more than 15 significant digits: " + shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double value;
    if (size < sizeof value) return 0;
    std::memcpy(&value, data, sizeof value);
    // Infinities and NaN show as "INF" and "NAN", which are not numbers to read.
    if (!std::isfinite(value)) return 0;
    const char separator = size > sizeof value && (data[sizeof value] & 1) ? ',' : '.';

    const std::string shown = core::FloatToText(value, separator);
    CheckAgainstExactValue(value, shown, separator);
    const long double read = core::TextToFloat(shown, separator);  // a throw here is a failure
    double stored;
    try {
        stored = core::ToDouble(read);
    } catch (const EOverflow&) {
        FUZZ_CHECK(IsBeyondDoubleRange(shown, separator), shown);
        return 0;
    }
    const std::string shownAgain = core::FloatToText(stored, separator);
    FUZZ_CHECK(shownAgain == shown, shown + " came back as " + shownAgain);
    return 0;
}
