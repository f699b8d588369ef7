#pragma once
// Reading an entry typed on the companion's window as an exact fraction.

#include <string>
#include <string_view>

#include "companion/linalg/Rational.h"
#include "rtl/Exceptions.h"

namespace linalg {

// The most digits an entry may have when written out in full, without an
// exponent ("1E5" is 100000, six digits; "2.5E-3" is 0.0025, five): what
// bounds the time and memory one entry can cost. A fraction's two parts are
// bounded each on its own.
inline constexpr long kMostDigits = 1'000'000;

// Why a typed entry is not a number.
enum class EntryFault {
    NotANumber,       // the text matches neither form below
    ZeroDenominator,  // "p/q" with q = 0
    TooLong,          // written out in full, more than kMostDigits digits: "1E1000000"
    WrongSeparator,   // reads as a number with the other decimal separator: "1.5" under ','
};

// A typed entry the companion cannot read. Message() says so in Ukrainian
// (Windows-1251), quoting the text; LinearSystem::FromTexts puts the name of
// the cell or field in front of it.
class EntryError : public EConvertError {
public:
    EntryError(EntryFault fault, std::string_view text);
    EntryFault Fault() const { return fault_; }

private:
    EntryFault fault_;
};

// The text as an error message quotes it: whole when short, otherwise its
// first and last characters around "…" and its length, so that a megabyte
// of typing never makes a megabyte of message.
std::string QuotedEntry(std::string_view text);
// The same quoting of a UTF-8 text, in UTF-8: a long one is cut between
// characters and its length counted in characters.
std::string QuotedUtf8Entry(std::string_view text);

// The exact value of a typed entry, read straight from its digits (never
// through a floating-point value). Two forms:
//   a decimal in the main window's grammar (mainwindow/core/DecimalScanner.h)
//     spaces* [+|-] digits* [separator digits*] [(E|e) [+|-] digits*] spaces*
//   with an exponent of any length: "0,1" with ',' is 1/10, "1,5E-3" is
//   3/2000, "1E-400" is 1/10^400, "1E5000" is 10^5000, "0E99999999999" is 0;
//   a fraction "p/q": two such decimals around one "/", each with its own
//   sign and spaces: "1/3", "-2 / 4" (-1/2), "1/-3", "0.5/1.5" (1/3).
// Leading zeros and trailing zeros after the separator are dropped before
// any big-integer work, so "000…0007.5000…000" costs what "7.5" costs; the
// cost of the rest follows the size of the exact value, which kMostDigits
// bounds.
// The typographic minus "−" (U+2212 in UTF-8) reads as "-".
// Throws EntryError: TooLong for a value of more than kMostDigits digits
// written out ("1E1000000", "0." and a million digits); WrongSeparator for
// "1,5" under '.' and "1.5" under ','; NotANumber for any other text (empty,
// "1//2", "/3", "1/", "1/2/3", "abc"); ZeroDenominator for "1/0", "5 / 0.0".
Rational ExactFromText(std::string_view text, char decimalSeparator);

}  // namespace linalg
