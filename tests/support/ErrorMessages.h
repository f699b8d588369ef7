#pragma once
// The program's two error messages as the tests expect them, written out
// independently of the program's own code.

#include <string>
#include <string_view>

inline std::string NotAFloat(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid floating point value";
}
inline const std::string kOverflow = "Floating point overflow";
