// The round trip of a shown result: the 15-digit text of a double, read back
// by TextToFloat and stored by ToDouble, shows as the same text again. The
// only texts that cannot be stored are those beyond the double range, which
// 15 digits reach just above the largest double: "1.79769313486232E308".
// The input's first eight bytes are the double; the ninth, when present,
// picks "," instead of "." as the separator.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/FloatText.h"
#include "FuzzCheck.h"
#include "rtl/Exceptions.h"

namespace {

bool IsBeyondDoubleRange(const std::string& text, char separator) {
    std::string largest = "1.79769313486232E308";
    largest[1] = separator;
    return text == largest || text == "-" + largest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double value;
    if (size < sizeof value) return 0;
    std::memcpy(&value, data, sizeof value);
    // Infinities and NaN show as "INF" and "NAN", which are not numbers to read.
    if (!std::isfinite(value)) return 0;
    const char separator = size > sizeof value && (data[sizeof value] & 1) ? ',' : '.';

    const std::string shown = FloatToText(value, separator);
    const long double read = TextToFloat(shown, separator);  // a throw here is a failure
    double stored;
    try {
        stored = ToDouble(read);
    } catch (const EOverflow&) {
        FUZZ_CHECK(IsBeyondDoubleRange(shown, separator), shown);
        return 0;
    }
    const std::string shownAgain = FloatToText(stored, separator);
    FUZZ_CHECK(shownAgain == shown, shown + " came back as " + shownAgain);
    return 0;
}
