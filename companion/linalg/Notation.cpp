/*
 * Finds the marks in a report's UTF-8 text that a writer sets apart from ordinary characters.
 * ScriptAt tests one byte position and tells where the script there ends; ScriptRuns walks a text
 * with it and keeps what lies between scripts as base runs. The other functions classify
 * operators, prose and fractions, and no state is kept between calls.
 */
#include "companion/linalg/Notation.h"

namespace linalg {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSmallLatin(char c) { return c >= 'a' && c <= 'z'; }
bool IsLatin(char c) { return IsSmallLatin(c) || (c >= 'A' && c <= 'Z'); }

// Cyrillic letters are two bytes led by 0xD0–0xD3.
bool IsCyrillic(const std::string& character) {
    // char may be signed, and a byte such as 0xD0 would then be negative and fail the comparison
    // below.
    const auto lead = static_cast<unsigned char>(character[0]);
    return character.size() == 2 && lead >= 0xD0 && lead <= 0xD3;
}

size_t RunEnd(const std::string& text, size_t at, bool (*belongs)(char)) {
    while (at < text.size() && belongs(text[at])) ++at;
    return at;
}

}  // namespace

// The lead byte alone decides the length: 0xD0 gives 2, 0xE2 gives 3. A stray continuation byte
// counts as one character, and substr stops at the end of the text.
std::string CharacterAt(const std::string& text, size_t at) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    return text.substr(at, length);
}

std::optional<Script> ScriptAt(const std::string& text, size_t at) {
    if (at >= text.size()) return std::nullopt;
    const char mark = text[at];
    // The first character fixes the kind of the run: "a_1j" has the subscript "1", and "j" stays
    // base text. With neither a digit nor a small letter next, the run is empty and "_" is an
    // ordinary character.
    if (mark == '_' && at + 1 < text.size()) {
        const char first = text[at + 1];
        const size_t end = IsDigit(first) ? RunEnd(text, at + 1, IsDigit)
                           : IsSmallLatin(first) ? RunEnd(text, at + 1, IsSmallLatin)
                                                 : at + 1;
        if (end > at + 1) return Script{ScriptPosition::Subscript, text.substr(at + 1, end - at - 1), end};
    }
    if (mark == '^' && at + 1 < text.size()) {
        if (IsDigit(text[at + 1])) {
            const size_t end = RunEnd(text, at + 1, IsDigit);
            return Script{ScriptPosition::Superscript, text.substr(at + 1, end - at - 1), end};
        }
        if (text[at + 1] == '(') {
            // Depth lets brackets nest: "^((i+1)j)" gives "(i+1)j". A group that is never closed
            // yields no script.
            int depth = 0;
            for (size_t end = at + 1; end < text.size(); ++end) {
                if (text[end] == '(') ++depth;
                if (text[end] == ')' && --depth == 0)
                    return Script{ScriptPosition::Superscript, text.substr(at + 2, end - at - 2), end + 1};
            }
        }
    }
    if (text.compare(at, std::string("⁻¹").size(), "⁻¹") == 0)
        return Script{ScriptPosition::Superscript, "−1", at + std::string("⁻¹").size()};
    if (text.compare(at, std::string("ᵀ").size(), "ᵀ") == 0)
        return Script{ScriptPosition::Superscript, "T", at + std::string("ᵀ").size()};
    return std::nullopt;
}

std::vector<ScriptRun> ScriptRuns(const std::string& text) {
    std::vector<ScriptRun> runs;
    size_t start = 0;
    for (size_t at = 0; at < text.size();) {
        const std::optional<Script> script = ScriptAt(text, at);
        if (!script) {
            ++at;
            continue;
        }
        if (at > start) runs.push_back({text.substr(start, at - start), ScriptPosition::Base});
        runs.push_back({script->text, script->position});
        // Both positions move past the script, so two scripts in a row have no empty base run
        // between them.
        start = at = script->end;
    }
    if (start < text.size()) runs.push_back({text.substr(start), ScriptPosition::Base});
    return runs;
}

bool IsTermOperator(const std::string& text) {
    return text == "=" || text == "+" || text == "−" || text == "~" || text == "→" || text == "⇒" || text == "≠" ||
           text == "↔" || text == "≈";
}

bool IsOperatorName(const std::string& text) { return text == "det" || text == "rank"; }

bool StartsProse(const std::string& text, size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    if (at < text.size() && text[at] == '(') ++at;
    if (at < text.size() && IsLatin(text[at])) {
        // In "LU-розклад" the run ends at byte 2, the hyphen, and the character at byte 3 decides.
        // "det A" has no hyphen and is not prose.
        const size_t end = RunEnd(text, at, IsLatin);
        return end + 1 < text.size() && text[end] == '-' && IsCyrillic(CharacterAt(text, end + 1));
    }
    return at < text.size() && IsCyrillic(CharacterAt(text, at));
}

bool IsFractionAt(const std::vector<Piece>& pieces, size_t k) {
    return k + 2 < pieces.size() && pieces[k].kind == Piece::Kind::Number && pieces[k + 1].kind == Piece::Kind::Text &&
           pieces[k + 1].text == "/" && pieces[k + 2].kind == Piece::Kind::Number;
}

}  // namespace linalg
