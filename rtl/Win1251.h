#pragma once
// The program's texts are 8-bit strings in the Windows-1251 code page; the
// desktop speaks Unicode. These two functions cross that boundary, through the
// C library's iconv.
//
//   Win1251FromUtf8("Вихід")  -> "\xC2\xE8\xF5\xB3\xE4"
//   Win1251FromUtf8("x≠y")    -> "x?y"   (no ≠ in Windows-1251)
//   Utf8FromWin1251("\xC2\xE8\xF5\xB3\xE4") -> "Вихід"
//
// A character the target lacks becomes "?"; invalid UTF-8 bytes too, one "?"
// per byte. The single byte 0x98, unassigned in Windows-1251, reads as U+FFFD.

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

std::string Win1251FromUtf8(std::string_view utf8);
std::string Utf8FromWin1251(std::string_view text);

// The same as Win1251FromUtf8 for a text in any code set iconv knows
// (a locale's own code set, say).
std::string Win1251From(std::string_view text, const char* codeset);

// The Windows-1251 byte of one Unicode character, or nothing where the code
// page lacks it, for those who decide themselves what becomes of such a
// character instead of taking a "?":
//   Win1251Byte(U'й') -> '\xE9'   Win1251Byte(U'\u00AD') -> '\xAD' (soft hyphen)
//   Win1251Byte(U'ß') -> nothing   Win1251Byte(U'\uFFFD') -> nothing
std::optional<char> Win1251Byte(char32_t character);

}  // namespace rtl
