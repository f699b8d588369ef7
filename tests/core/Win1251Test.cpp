/*
 * Checks the conversions between Windows-1251 and UTF-8, from a named codeset, and from a single
 * character to its byte. Texts that both encodings can hold are compared in both directions, while
 * lossy cases are compared in one direction only. The string conversions put a replacement where
 * something does not fit, whereas the single-character lookup answers with nullopt and leaves the
 * choice to its caller.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rtl/Win1251.h"

using namespace std::string_view_literals;

namespace {

struct SameText {
    std::string_view utf8;
    std::string_view win1251;
};

// The row with a NUL needs the sv suffix on both sides: a view made from a plain literal would end
// at the NUL and test only "nul".
const SameText kRoundTrips[] = {
    {"", ""},
    {"Solve 2x2", "Solve 2x2"},
    {"Вихід", "\xC2\xE8\xF5\xB3\xE4"},
    {"Розв'язати систему", "\xD0\xEE\xE7\xE2'\xFF\xE7\xE0\xF2\xE8 \xF1\xE8\xF1\xF2\xE5\xEC\xF3"},
    {"ҐґЄєІіЇї", "\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF"},
    {"АЯая", "\xC0\xDF\xE0\xFF"},
    {"№ 1 €", "\xB9 1 \x88"},
    {"a\u00A0b", "a\xA0" "b"},  // no-break space
    {"nul\0inside"sv, "nul\0inside"sv},
};

TEST(Win1251, ConvertsBothWays) {
    for (const SameText& row : kRoundTrips) {
        SCOPED_TRACE(std::string(row.utf8));
        EXPECT_EQ(rtl::Win1251FromUtf8(row.utf8), row.win1251);
        EXPECT_EQ(rtl::Utf8FromWin1251(row.win1251), row.utf8);
    }
}

TEST(Win1251, EveryAssignedByteSurvivesTheRoundTrip) {
    // Byte 0 is covered by the NUL row above. 0x98 cannot survive: it becomes U+FFFD, which has no
    // byte in the code page and would come back as "?".
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == 0x98) continue;  // unassigned
        const std::string text(1, static_cast<char>(byte));
        SCOPED_TRACE(byte);
        EXPECT_EQ(rtl::Win1251FromUtf8(rtl::Utf8FromWin1251(text)), text);
    }
}

struct OneWay {
    const char* what;
    std::string_view from;
    std::string_view to;
};

// A character Windows-1251 lacks is one "?"; every byte that is not part of
// a well-formed UTF-8 character is one "?" of its own.
const OneWay kFromUtf8[] = {
    {"not-equal sign", "x\u2260y", "x?y"},
    {"emoji", "a\U0001F600b", "a?b"},
    {"Latin e with acute", "caf\u00E9", "caf?"},
    {"stray continuation byte", "a\x80z", "a?z"},
    {"byte never in UTF-8", "a\xFFz", "a?z"},
    {"lead byte at the end", "ab\xD0", "ab?"},
    {"lead byte before ASCII", "\xD0z", "?z"},
    {"truncated three-byte character", "\xE2\x89z", "??z"},
    {"overlong slash", "\xC0\xAF", "??"},
    {"overlong three-byte", "\xE0\x80\xAF", "???"},
    {"encoded surrogate", "\xED\xA0\x80", "???"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
    {"Cyrillic around a bad byte", "\xD0\x92\xFF\xD0\x92", "\xC2?\xC2"},
};

// Bad input must not swallow its neighbours: in E2 89 "z" the character breaks off after two
// bytes, so each of them gives one "?" and the "z" is kept.
TEST(Win1251, ReplacesWhatItCannotConvertFromUtf8) {
    for (const OneWay& row : kFromUtf8) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(rtl::Win1251FromUtf8(row.from), row.to);
    }
}

TEST(Win1251, ShowsTheUnassignedByteAsTheReplacementCharacter) {
    EXPECT_EQ(rtl::Utf8FromWin1251("a\x98z"), "a\uFFFDz");
}

struct FromCodeset {
    std::string_view text;
    const char* codeset;
    std::string_view win1251;
};

// With an unknown codeset ASCII is kept and each other byte becomes "?". C2 B7 therefore gives two
// marks, though as UTF-8 it would be one character.
const FromCodeset kFromCodesets[] = {
    {"\xF7\xC9\xC8\xA6\xC4", "KOI8-U", "\xC2\xE8\xF5\xB3\xE4"},  // "Вихід"
    {"\xD0\x92", "UTF-8", "\xC2"},
    {"\xD9\xAB", "UTF-8", "?"},  // Arabic decimal separator
    {"plain", "NO-SUCH-CODESET", "plain"},
    {"\xC2\xB7", "NO-SUCH-CODESET", "??"},
};

TEST(Win1251, ConvertsFromALocaleCodeset) {
    for (const FromCodeset& row : kFromCodesets) {
        SCOPED_TRACE(row.codeset);
        EXPECT_EQ(rtl::Win1251From(row.text, row.codeset), row.win1251);
    }
}

// The byte of one character, for those who decide themselves what becomes
// of a character the code page lacks: every example of the header, and the
// bytes of the upper half whose characters lie far apart in Unicode.
TEST(Win1251Byte, FindsTheCodePagesCharactersAndNothingElse) {
    // A code point below 256 is not its own byte: U+00DF must give nullopt, since byte DF is "Я"
    // here, while U+00AD does keep its value.
    const struct {
        char32_t character;
        std::optional<char> byte;
    } kRows[] = {
        {U'a', 'a'},           {U'\u0439', '\xE9'}, {U'\u00AD', '\xAD'}, {U'\u20AC', '\x88'},
        {U'\u2116', '\xB9'},  {U'\u0407', '\xAF'}, {U'\u0491', '\xB4'}, {U'\u2013', '\x96'},
        {U'\u00DF', std::nullopt}, {U'\uFFFD', std::nullopt}, {U'\u2212', std::nullopt},
        {U'\U0001F600', std::nullopt},
    };
    // The cast prints the failing character as a hexadecimal code point.
    for (const auto& row : kRows) EXPECT_EQ(rtl::Win1251Byte(row.character), row.byte) << std::hex << static_cast<uint32_t>(row.character);
}

}  // namespace
