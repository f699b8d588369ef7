/*
 * Builds random byte strings from a generator the caller owns and shares. Entry chooses between
 * Number and Junk, while Long and LongTyped differ only in the length they hand to LongOf. Each
 * draw advances the shared generator, so adding or removing one changes every text and choice that
 * follows under the same seed.
 */
#include "RandomText.h"

#include <array>
#include <cstring>

#include "mainwindow/core/FloatText.h"

namespace {

// The numbers the window is most likely to be asked about, and its edges: the
// largest and smallest doubles, values beyond them either way, negative zero.
constexpr std::array kEdgeNumbers = {
    "0",       "-0",       "1",        "-1",          "1E308",      "-1.7E308",
    "1E-320",  "4.9E-324", "1E309",    "1E4931",      "1E-5000",    "  2.5  ",
    "1E",      "+.5",      "-.",       "123456789012345678901234567890",
};

}  // namespace

std::string RandomText::Digits(size_t count) {
    std::string digits(count, '0');
    for (char& c : digits) c = static_cast<char>('0' + Below(10));
    return digits;
}

std::string RandomText::Number(char separator) {
    std::string number;
    switch (Below(5)) {
        case 0:
            number = Digits(1 + Below(3));
            break;
        case 1:
            number = Digits(1 + Below(4)) + separator + Digits(1 + Below(6));
            break;
        case 2:
            // Exponents run from 0 to 329, past both ends of the double range: 1e329 is too large
            // and 1E-329 too small.
            number = Digits(1) + separator + Digits(Below(8)) + (OneIn(2) ? "E-" : "e") +
                     std::to_string(Below(330));
            break;
        case 3: {
            double value;
            // Two 32-bit draws fill all 64 bits of the double, so every exponent comes up equally
            // often, huge and tiny ones included.
            uint64_t bits = (static_cast<uint64_t>(random_()) << 32) | random_();
            std::memcpy(&value, &bits, sizeof value);
            number = core::FloatToText(value, separator);  // "INF" and "NAN" included
            break;
        }
        default:
            number = kEdgeNumbers[Below(kEdgeNumbers.size())];
            for (char& c : number)
                if (c == '.') c = separator;
            break;
    }
    if (OneIn(3) && number[0] != '-' && number[0] != ' ') number.insert(0, 1, '-');
    return number;
}

char RandomText::JunkByte() {
    // Three of the six outcomes fall to the default, so half of the bytes are drawn from the full
    // range.
    switch (Below(6)) {
        case 0: return static_cast<char>(0xC0 + Below(64));  // А..я
        case 1: return static_cast<char>('0' + Below(10));
        // The bound 8 is the number of characters listed, which leaves out the literal's closing
        // NUL.
        case 2: return " \t.,-+Ee"[Below(8)];
        default: return static_cast<char>(Below(256));
    }
}

std::string RandomText::Junk(size_t length) {
    std::string junk(length, ' ');
    for (char& c : junk) c = JunkByte();
    return junk;
}

std::string RandomText::Entry(char separator) {
    // The length runs from 0 to 12, so an entry can be empty.
    return OneIn(4) ? Junk(Below(13)) : Number(separator);
}

std::string RandomText::Long(char separator) { return LongOf(1000 + Below(9000), separator); }

std::string RandomText::LongTyped(char separator) { return LongOf(1000 + Below(2000), separator); }

std::string RandomText::LongOf(size_t length, char separator) {
    if (OneIn(2)) return Junk(length);
    return Digits(length) + separator + Digits(Below(100));
}
