#include "rtl/Win1251.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

namespace rtl {
namespace {

bool IsAscii(std::string_view text) {
    for (unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

// One iconv conversion descriptor, opened once per direction and thread.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole text; an input sequence that cannot be converted is
    // replaced by `replacement` and skipped one byte, or one whole UTF-8
    // character when the input is UTF-8.
    std::string Convert(std::string_view text, std::string_view replacement, bool inputIsUtf8) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        out.resize(text.size() * 4 + 16);
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        char* outPtr = out.data();
        size_t outLeft = out.size();
        while (inLeft > 0) {
            if (iconv(cd_, &in, &inLeft, &outPtr, &outLeft) != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                const size_t used = outPtr - out.data();
                out.resize(out.size() * 2);
                outPtr = out.data() + used;
                outLeft = out.size() - used;
                continue;
            }
            // EILSEQ or EINVAL: an unconvertible or incomplete sequence.
            const size_t skip = inputIsUtf8 ? Utf8SequenceLength(in, inLeft) : 1;
            if (outLeft < replacement.size()) {
                const size_t used = outPtr - out.data();
                out.resize(out.size() * 2 + replacement.size());
                outPtr = out.data() + used;
                outLeft = out.size() - used;
            }
            for (char c : replacement) *outPtr++ = c;
            outLeft -= replacement.size();
            in += skip;
            inLeft -= skip;
        }
        out.resize(outPtr - out.data());
        return out;
    }

private:
    // Length of the well-formed UTF-8 character at `p`, or 1 for a byte that
    // does not start one (overlong forms, encoded surrogates and code points
    // beyond U+10FFFF included), so that an invalid byte costs one
    // replacement and a whole character that the target lacks costs one too.
    static size_t Utf8SequenceLength(const char* p, size_t left) {
        const auto byte = [p](size_t i) { return static_cast<unsigned char>(p[i]); };
        const unsigned char lead = byte(0);
        size_t length;
        unsigned char secondLow = 0x80, secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) secondLow = 0xA0;
            if (lead == 0xED) secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) secondLow = 0x90;
            if (lead == 0xF4) secondHigh = 0x8F;
        } else {
            return 1;
        }
        if (length > left || byte(1) < secondLow || byte(1) > secondHigh) return 1;
        for (size_t i = 2; i < length; ++i)
            if ((byte(i) & 0xC0) != 0x80) return 1;
        return length;
    }

    iconv_t cd_;
};

Converter& Checked(Converter& converter) {
    if (!converter.Usable()) throw std::runtime_error("iconv lacks the CP1251 code set");
    return converter;
}

Converter& Utf8ToWin1251() {
    thread_local Converter converter("CP1251", "UTF-8");
    return Checked(converter);
}

Converter& Win1251ToUtf8() {
    thread_local Converter converter("UTF-8", "CP1251");
    return Checked(converter);
}

// The code page's upper half as (Unicode character, byte) pairs sorted by
// character, read once through iconv; 0x98, unassigned, is left out.
using CharacterByte = std::pair<char32_t, char>;
const std::array<CharacterByte, 127>& UpperHalf() {
    static const std::array<CharacterByte, 127> pairs = [] {
        std::array<CharacterByte, 127> table{};
        size_t filled = 0;
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
            if (byte == 0x98) continue;
            const std::string utf8 = Win1251ToUtf8().Convert(std::string(1, static_cast<char>(byte)), "", false);
            char32_t character = static_cast<unsigned char>(utf8[0]) & (utf8.size() == 2 ? 0x1F : 0x0F);
            for (size_t i = 1; i < utf8.size(); ++i) character = character << 6 | (static_cast<unsigned char>(utf8[i]) & 0x3F);
            table[filled++] = {character, static_cast<char>(byte)};
        }
        std::sort(table.begin(), table.end());
        return table;
    }();
    return pairs;
}

}  // namespace

std::optional<char> Win1251Byte(char32_t character) {
    if (character < 0x80) return static_cast<char>(character);
    const std::array<CharacterByte, 127>& upper = UpperHalf();
    const auto found = std::lower_bound(upper.begin(), upper.end(), CharacterByte{character, '\0'},
                                        [](const CharacterByte& a, const CharacterByte& b) { return a.first < b.first; });
    if (found == upper.end() || found->first != character) return std::nullopt;
    return found->second;
}

std::string Win1251FromUtf8(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    return Utf8ToWin1251().Convert(utf8, "?", true);
}

std::string Utf8FromWin1251(std::string_view text) {
    if (IsAscii(text)) return std::string(text);
    return Win1251ToUtf8().Convert(text, "\xEF\xBF\xBD", false);
}

std::string Win1251From(std::string_view text, const char* codeset) {
    if (IsAscii(text)) return std::string(text);
    Converter converter("CP1251", codeset);
    if (!converter.Usable()) return std::string(text.size(), '?');
    return converter.Convert(text, "?", std::string_view(codeset) == "UTF-8");
}

}  // namespace rtl
