#pragma once
// The program's two error messages as the tests expect them, written out
// independently of the program's own code.

#include <string>
#include <string_view>

// What follows the quoted text in the message for a text that is not a number.
inline const std::string kNotAFloatEnding = "' is not a valid floating point value";
inline std::string NotAFloat(std::string_view text) { return "'" + std::string(text) + kNotAFloatEnding; }
inline const std::string kOverflow = "Floating point overflow";
