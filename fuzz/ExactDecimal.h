#pragma once
// Exact references for the fuzz targets, computed with GMP and independent of
// the program's own number conversions: the value of a shown number text, and
// how far a shown text may lie from the exact value it stands for.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

// 10^exponent, exactly; exponent may be negative.
mpq_class PowerOfTen(long exponent);

// The value of a text the program shows, "[-]digits[<sep>digits][E[-]digits]",
// exactly; nothing when the text is not of that form (no blanks, no "+").
std::optional<mpq_class> ValueOfShownText(std::string_view text, char separator);

// Whether a text with 15 significant digits shows the exact value q to its
// last digit: it differs from q by at most half a unit of its 15th digit,
// plus `slack` relative to q for the roundings the value took on its way
// (to the extended format and then to a double).
bool ShowsToLastDigit(const mpq_class& shown, const mpq_class& q, double slack);

// The decimal digits of an integer, with "-" when negative.
std::string DecimalOf(const mpz_class& value);
