#pragma once
// The decimal separator both number conversions use: one process-wide
// Windows-1251 character from the user's regional settings. The application
// frame reads it at start-up and again when the desktop announces changed
// settings; the Solve command reads the current one at each conversion.

#include <string_view>

namespace rtl {

// The separator of the user's numeric locale (LC_ALL, then LC_NUMERIC, then
// LANG, as the C library resolves them): "," for uk_UA.UTF-8, "." for C.
// "." when the locale cannot be had, or its separator is longer than one
// character or is not one Windows-1251 byte.
char UserDecimalSeparator();

// The rule above applied to a locale's separator text in its own code set;
// exposed for tests.
char SeparatorFromLocaleText(std::string_view radix, const char* codeset);

// The current process-wide separator; "." until the frame sets it.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

}  // namespace rtl
