/*
 * Turns typed UTF-8 into a list of words in two passes. Spelled first decodes the text and folds
 * look-alike signs into one spelling, giving one array element per character; TypedWords then cuts
 * that array into numbers, names and signs by the first character of each word. Broken bytes are
 * not refused but carried through as characters of their own. LowerCase stands apart and shares
 * only the UTF-8 decoding and encoding.
 */
#include "companion/linalg/TypedNotation.h"

#include <utility>

namespace linalg {

namespace {

// One character of UTF-8 at `at`: its code point and length; a broken byte
// counts as one character of its own.
std::pair<char32_t, size_t> CodePoint(std::string_view text, size_t at) {
    // Plain char may be signed, and a byte above 0x7F would then turn negative and spoil the
    // comparisons and shifts.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the text is read as one broken byte, which also keeps the
    // loop below inside the text.
    if (at + length > text.size()) length = 1;
    if (length == 1) return {lead, 1};
    // Keeps the payload bits of the lead byte. "−" is E2 88 92: the lead gives 0x2, the next bytes
    // add six bits each, 0x08 and 0x12, and the point comes out as 0x2212.
    char32_t point = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        // Only the lead is consumed here, so the caller resumes at the very next byte and a good
        // character after a broken one is not lost.
        if ((byte(at + i) & 0xC0) != 0x80) return {lead, 1};
        point = (point << 6) | (byte(at + i) & 0x3F);
    }
    return {point, length};
}

// The reverse of CodePoint. A broken byte that was read as its own value is written back as the
// two-byte form of that value, so output can be longer than input.
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// The typed characters in one spelling: one sign for each of the signs that
// look alike, digits for subscripts, and spaces kept (they part numbers).
std::u32string Spelled(std::string_view typed) {
    std::u32string text;
    for (size_t at = 0; at < typed.size();) {
        const auto [point, length] = CodePoint(typed, at);
        at += length;
        switch (point) {
        case U'−': case U'–': case U'—': case U'‒': text += U'-'; break;
        case U'·': case U'⋅': case U'∙': case U'×': text += U'*'; break;
        case U'÷': text += U'/'; break;
        case U'→': case U'⟶': case U'⇒': text += U"->"; break;
        case U'←': case U'⟵': text += U"<-"; break;
        case U'↔': case U'⟷': case U'⇄': case U'⇆': case U'⇔': text += U"<->"; break;
        case U'≔': text += U":="; break;
        case U'[': text += U'('; break;
        case U']': text += U')'; break;
        case U'\u00A0': case U'\u202F': case U'\u2009': case U'\t': case U'\n': case U'\r': text += U' '; break;
        default:
            // The subscript digits are consecutive code points, so the distance from "₀" is the
            // digit itself.
            if (point >= U'₀' && point <= U'₉') text += static_cast<char32_t>(U'0' + (point - U'₀'));
            else text += point;
        }
    }
    return text;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsLetter(char32_t c) {
    // U+03A2 is a gap between the Greek capitals with no letter assigned to it.
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'Α' && c <= U'ω' && c != U'\u03A2') ||
           (c >= U'Ѐ' && c <= U'ӿ');
}

// A Cyrillic letter standing alone that looks like a Latin one is the Latin
// one typed on the Ukrainian layout: "Р2" is R2, "х1" is x1, "С1" is C1.
char32_t LatinTwin(char32_t c) {
    switch (c) {
    case U'Р': return U'R';
    case U'р': return U'r';
    case U'Х': return U'X';
    case U'х': return U'x';
    case U'С': return U'C';
    case U'с': return U'c';
    default: return c;
    }
}

std::string Utf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace

// Each pass of the loop consumes a space or at least one character of a word, so it ends on any
// input. The list closes with an End word even for empty text, which lets a reader look at the
// next word without a bounds check.
std::vector<TypedWord> TypedWords(std::string_view typed, bool decimalComma) {
    const std::u32string text = Spelled(typed);
    std::vector<TypedWord> words;
    bool spaced = false;
    for (size_t at = 0; at < text.size();) {
        const char32_t c = text[at];
        if (c == U' ') {
            spaced = true;
            ++at;
            continue;
        }
        TypedWord word;
        word.spaced = spaced;
        spaced = false;
        const size_t start = at;
        if (IsDigit(c)) {
            word.kind = TypedWord::Kind::Number;
            while (at < text.size() && IsDigit(text[at])) ++at;
            const std::u32string whole = text.substr(start, at - start);
            std::u32string fraction;
            // The point belongs to the number only when a digit follows: "3." is the number 3 and
            // then the sign ".". Without decimalComma, "0,5" is three words.
            const bool point = at + 1 < text.size() && (text[at] == U'.' || (decimalComma && text[at] == U',')) &&
                               IsDigit(text[at + 1]);
            if (point) {
                const size_t from = ++at;
                while (at < text.size() && IsDigit(text[at])) ++at;
                fraction = text.substr(from, at - from);
            }
            word.value = Rational(mpz_class(Utf8(whole + fraction)), PowerOfTen(fraction.size()));
            // Brings the fraction to lowest terms, as GMP expects of its rationals: 15/10 becomes
            // 3/2.
            word.value.canonicalize();
            // A decimal comma is written back as a point, so "1,5" reads as "1.5" from here on.
            word.text = Utf8(whole) + (point ? "." + Utf8(fraction) : "");
        } else if (IsLetter(c)) {
            word.kind = TypedWord::Kind::Name;
            while (at < text.size() && IsLetter(text[at])) ++at;
            std::u32string letters = text.substr(start, at - start);
            // Only a lone letter is swapped; inside a run the letters stay Cyrillic, so that a
            // Ukrainian word is not turned into a mix of alphabets.
            if (letters.size() == 1) letters[0] = LatinTwin(letters[0]);
            word.letters = Utf8(letters);
            const size_t underscore = at;
            if (at < text.size() && text[at] == U'_') ++at;
            const size_t from = at;
            while (at < text.size() && IsDigit(text[at])) ++at;
            if (at == from) at = underscore;  // "_" with no index after it is a sign of its own
            word.index = Utf8(text.substr(from, at - from));
            word.text = word.letters + word.index;
        } else {
            word.kind = TypedWord::Kind::Sign;
            // Longer signs come before those they begin with: were "<-" tried first, "<->" would
            // split into "<-" and ">".
            for (std::u32string_view sign : {U"<->", U"<=>", U"->", U"<-", U":=", U"=>"}) {
                if (text.compare(at, sign.size(), sign) != 0) continue;
                word.text = sign == U"<=>" ? "<->" : sign == U"=>" ? "->" : Utf8(sign);
                at += sign.size();
                break;
            }
            if (word.text.empty()) {
                // ":=" has been matched above, so a colon that gets here stands alone and means
                // division.
                word.text = c == U':' ? "/" : Utf8(std::u32string(1, c));
                ++at;
            }
        }
        words.push_back(std::move(word));
    }
    // The kind is End by default; spaced records trailing spaces.
    TypedWord end;
    end.spaced = spaced;
    words.push_back(end);
    return words;
}

std::string LowerCase(std::string_view text) {
    std::string out;
    for (size_t at = 0; at < text.size();) {
        auto [point, length] = CodePoint(text, at);
        at += length;
        // Both alphabets keep a fixed distance between cases: 0x20 for A–Z and А–Я, 0x50 for the
        // row from U+0400, so Є (U+0404) becomes є (U+0454). Ґ lies outside these rows and is
        // handled by itself.
        if (point >= U'A' && point <= U'Z') point += 0x20;
        else if (point >= U'А' && point <= U'Я') point += 0x20;
        else if (point >= U'Ѐ' && point <= U'Џ') point += 0x50;  // Є, І, Ї and their kin
        else if (point == U'Ґ') point = U'ґ';
        AppendUtf8(out, point);
    }
    return out;
}

}  // namespace linalg
