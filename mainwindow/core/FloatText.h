#pragma once
// The two number conversions every value on the main window passes through,
// and the one way an extended value is stored as a double. All three are pure:
// the decimal separator is an argument, and they touch no global state.
//
// Numbers are computed in the x87 80-bit extended format (`long double` on
// x86-64: 64-bit significand, round to nearest, ties to even) and stored as
// IEEE doubles.
//
// TextToFloat(text, separator) reads an 8-bit Windows-1251 text in the grammar
// of mainwindow/core/DecimalScanner.h:
//   spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] spaces*
// At least one digit or the separator must stand before the exponent. Only
// the space (code 32) is a blank. Exponent digits are read while the exponent
// is below 500; a digit left behind makes the text invalid. All mantissa
// digits are accumulated as one integer (value × 10, then + digit, each
// rounded), then scaled by 10^n (n = exponent − fraction digits) in at most
// three rounded steps: 10^(|n| mod 32), 10^(32 × ((|n| div 32) mod 16)),
// 10^(512 × (|n| div 512)); n ≤ −5120 gives zero. Examples with ".":
//   "12" -> 12           "  -12.5  " -> -12.5     "+.5" -> 0.5     "12." -> 12
//   "." -> 0             "-." -> -0               "1e3", "1E+3" -> 1000
//   "1E", "1e-" -> 1     "1E0500" -> 10^500       "1E-400" -> 10^-400
// With ",": "1,5" -> 1.5, ",5" -> 0.5, "1,5e3" -> 1500.
// Fails with EConvertError NotAFloatMessage(text), "'<text>' is not a valid
// floating point value", quoting the text exactly as given, for:
//   "", "   ", "-", "E3", "- 5", "5 E3", "1,5" (with "."), "1.5" (with ","),
//   "1 000", "1.2.3", "0x10", "1D3", "\t12", "1E5000" (a digit left behind),
//   "1E4999", "2E4932" (beyond the extended range, about 1.19 × 10^4932).
//
// ToDouble(value) rounds to the nearest double, ties to even, on the subnormal
// grid too. Two roundings can differ from one: the text "9007199254740993.00001"
// (2^53 + 1 plus a hundred-thousandth) is stored as 2^53.
//   ToDouble(TextToFloat("1E-400", '.')) -> 0
// Fails with EOverflow "Floating point overflow" for a finite value beyond the
// double range, such as TextToFloat("1E0500", '.'). Infinity and not-a-number
// pass through unchanged.
//
// FloatToText(value, separator) writes the general format with 15 significant
// digits: the 18-digit decimal integer nearest |value| × 10^(18 − E) (same
// power steps as above), rounded half up to 15 digits on its digit string,
// trailing zeros dropped; fixed notation for 10^-4 ≤ |value| < 10^15 after
// rounding, scientific otherwise. Examples with ".":
//   1.0/3 -> "0.333333333333333"      2.0/3 -> "0.666666666666667"
//   0.1 + 0.2 -> "0.3"                1e15 -> "1E15"
//   1e14 -> "100000000000000"         1234567890123456.0 -> "1.23456789012346E15"
//   1e15 - 0.1 -> "1E15"              0.9999999999999999 -> "1"
//   -10.0/3 -> "-3.33333333333333"    0.0001 -> "0.0001"
//   1e-5 -> "1E-5"                    1.5e-7 -> "1.5E-7"
//   DBL_MAX -> "1.79769313486232E308" DBL_TRUE_MIN -> "4.94065645841247E-324"
//   0, -0 -> "0"                      infinity -> "INF", "-INF"; NaN -> "NAN"
// With ",": 1.0/3 -> "0,333333333333333", 1.5e-7 -> "1,5E-7".
// Never fails.

#include <string>
#include <string_view>

namespace core {

long double TextToFloat(std::string_view text, char decimalSeparator);
std::string NotAFloatMessage(std::string_view text);
double ToDouble(long double value);
std::string FloatToText(long double value, char decimalSeparator);

}  // namespace core
