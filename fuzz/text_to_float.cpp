// Any text with any separator byte (the first input byte is the separator,
// the rest is the text): TextToFloat either throws EConvertError quoting the
// text exactly, or returns a finite value that FloatToText shows and ToDouble
// stores or refuses with EOverflow. Any other exception escapes and counts as
// a crash.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mainwindow/core/FloatText.h"
#include "FuzzCheck.h"
#include "rtl/Exceptions.h"
#include "tests/support/ErrorMessages.h"

namespace {

constexpr size_t kLongestShownText = 23;  // "-1.23456789012345E-4950"

void CheckShown(long double value, char separator) {
    const std::string shown = core::FloatToText(value, separator);
    FUZZ_CHECK(!shown.empty() && shown.size() <= kLongestShownText, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char separator = static_cast<char>(data[0]);
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);

    long double value;
    try {
        value = core::TextToFloat(text, separator);
    } catch (const EConvertError& error) {
        FUZZ_CHECK(error.Message() == NotAFloat(text), error.Message());
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value), text);
    CheckShown(value, separator);

    try {
        const double stored = core::ToDouble(value);
        FUZZ_CHECK(std::isfinite(stored), text);
        CheckShown(stored, separator);
    } catch (const EOverflow&) {
        FUZZ_CHECK(std::fabs(value) > DBL_MAX, text);
    }
    return 0;
}
