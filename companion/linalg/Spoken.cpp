#include "companion/linalg/Spoken.h"

#include <algorithm>
#include <regex>
#include <utility>

namespace linalg {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiAlnum(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// A byte of a letter: ASCII or any byte of a multi-byte UTF-8 character
// (the Cyrillic letters of the prose).
bool IsWordByte(char c) { return IsAsciiAlnum(c) || (static_cast<unsigned char>(c) & 0x80) != 0; }

// Signs read as words, each with spaces around it that are tidied at the end.
// The longer of two that begin alike comes first.
const std::pair<const char*, const char*> kSigns[] = {
    {"<->", " міняємо місцями з "},  // the ASCII arrows of a typed operation
    {"->", " записуємо в "},
    {" : ", " поділити на "},  // a division written out; a colon in prose has no space before it
    {"⁻¹", " обернена "},
    {"ᵀ", " транспонована "},
    {"Δ", " дельта "},
    {"≠", " не дорівнює "},
    {"≈", " приблизно "},
    {"≤", " не більше "},
    {"≥", " не менше "},
    {"<", " менше "},
    {">", " більше "},
    {"⇒", " отже "},
    {"→", " записуємо в "},
    {"↔", " міняємо місцями з "},
    {"~", " еквівалентна "},
    {"·", " помножити на "},
    {"×", " на "},
    {"^", " у степені "},
    {"=", " дорівнює "},
    {"+", " плюс "},
    {"−", " мінус "},
    {"|", " риска "},
    {"/", " поділити на "},
};

// The words of a few names the reports write as a mathematician does.
const std::pair<std::regex, const char*>& Names(size_t i) {
    static const std::pair<std::regex, const char*> kNames[] = {
        // "рядок R1" in a message is one row, not two.
        {std::regex("рядок R_?(\\d+)"), "рядок $1"},
        // A swap first, whole: "міняємо місцями рядки 1 і 2".
        {std::regex("R_?(\\d+) (?:↔|<->) R_?(\\d+)"), "міняємо місцями рядки $1 і $2"},
        // A multiple of a row: "3R_1", "1/2·R_1" -> "3·рядок 1".
        {std::regex("(\\d+(?:/\\d+)?)(?:·)?R_?(\\d+)"), "$1·рядок $2"},
        {std::regex("\\bR_?(\\d+)"), "рядок $1"},
        {std::regex("\\bdet\\b"), "визначник"},
        {std::regex("\\brank\\b"), "ранг"},
        {std::regex("\\badj\\b"), "союзна матриця"},
    };
    return kNames[i];
}
constexpr size_t kNameCount = 7;

// Spaces collapsed, none before a mark that closes or after one that opens.
std::string Tidied(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '(')) continue;
        if ((c == ',' || c == '.' || c == ':' || c == ';' || c == ')') && !out.empty() && out.back() == ' ')
            out.pop_back();
        out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::string SpelledApart(const std::string& characters) {
    std::string out;
    for (char c : characters) out += (out.empty() ? "" : " ") + std::string(1, c);
    return out;
}

// The signs, subscripts, minus signs and fractions of a text in words, the
// names already read; spaces left loose.
std::string SignsInWords(const std::string& text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '_' && i + 1 < text.size() && IsAsciiAlnum(text[i + 1])) {
            size_t end = i + 1;
            while (end < text.size() && IsAsciiAlnum(text[end])) ++end;
            out += " індекс " + SpelledApart(text.substr(i + 1, end - i - 1)) + " ";
            i = end;
            continue;
        }
        if (IsDigit(c) && (i == 0 || !IsDigit(text[i - 1]))) {
            // "3/4" is a fraction; "1/Δ" a division.
            size_t end = i;
            while (end < text.size() && IsDigit(text[end])) ++end;
            if (end + 1 < text.size() && text[end] == '/' && IsDigit(text[end + 1])) {
                size_t denominator = end + 1;
                while (denominator < text.size() && IsDigit(text[denominator])) ++denominator;
                out += " дріб " + text.substr(i, end - i) + " на " + text.substr(end + 1, denominator - end - 1) + " ";
                i = denominator;
                continue;
            }
            out += text.substr(i, end - i);
            i = end;
            continue;
        }
        bool replaced = false;
        for (const auto& [sign, words] : kSigns) {
            if (text.compare(i, std::char_traits<char>::length(sign), sign) == 0) {
                out += words;
                i += std::char_traits<char>::length(sign);
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        // A hyphen inside a word ("1-му") stays; before a number it is a minus.
        if (c == '-' && (i == 0 || !IsWordByte(text[i - 1]))) {
            out += " мінус ";
            ++i;
            continue;
        }
        out += text[i++];
    }
    return out;
}

std::string Loose(const std::string& text) {
    std::string named = text;
    for (size_t i = 0; i < kNameCount; ++i) named = std::regex_replace(named, Names(i).first, Names(i).second);
    return SignsInWords(named);
}

// A number in a matrix or a display, spaces loose.
std::string LooseNumber(const Rational& value, bool withDecimal, const NumberStyle& style) {
    std::string spoken = Loose(FractionText(value, style));
    if (!withDecimal) return spoken;
    const std::string decimal = DecimalText(value, style.decimalSeparator);
    if (decimal == FractionText(value, style)) return spoken;
    // "1E-7": one times ten to the minus seventh.
    std::string mantissa = decimal, exponent;
    if (const size_t e = decimal.find('E'); e != std::string::npos) {
        mantissa = decimal.substr(0, e);
        exponent = decimal.substr(e + 1);
    }
    const bool rounded = mantissa.starts_with("≈");
    if (rounded) mantissa = mantissa.substr(std::char_traits<char>::length("≈"));
    spoken += std::string(rounded ? ", приблизно " : ", тобто ") + Loose(mantissa);
    if (!exponent.empty()) spoken += " помножити на 10 у степені " + Loose(exponent);
    return spoken;
}

std::string MatrixRow(const MatrixBlock& block, int row, const NumberStyle& style) {
    std::string said = "рядок " + std::to_string(row + 1) + ":";
    for (int column = 0; column < block.values.Columns(); ++column) {
        if (column == block.barBeforeColumn) said += " риска,";
        const bool pivot = std::find(block.marked.begin(), block.marked.end(), std::pair{row, column}) != block.marked.end();
        said += std::string(pivot ? " опорний " : " ") + LooseNumber(block.values(row, column), false, style);
        if (column + 1 < block.values.Columns()) said += ",";
    }
    return Tidied(said);
}

}  // namespace

std::string SpokenText(const std::string& text) { return Tidied(Loose(text)); }

std::string SpokenNumber(const Rational& value, bool withDecimal, const NumberStyle& style) {
    return Tidied(LooseNumber(value, withDecimal, style));
}

std::vector<std::string> SpokenLines(const ReportLine& line, const NumberStyle& style) {
    std::vector<std::string> lines;
    std::string current;
    for (const Piece& piece : line.pieces) {
        switch (piece.kind) {
        case Piece::Kind::Text:
            current += Loose(piece.text);
            break;
        case Piece::Kind::Number:
            current += " " + LooseNumber(piece.number, piece.withDecimal, style) + " ";
            break;
        case Piece::Kind::Matrix: {
            const MatrixBlock& block = *piece.matrix;
            const bool bars = block.frame == MatrixBlock::Frame::Bars;
            current += std::string(bars ? " визначник " : " матриця ") + std::to_string(block.values.Rows()) + " на " +
                       std::to_string(block.values.Columns()) + ":";
            lines.push_back(Tidied(current));
            for (int row = 0; row < block.values.Rows(); ++row) lines.push_back(MatrixRow(block, row, style));
            current = bars ? "кінець визначника " : "кінець матриці ";
            break;
        }
        }
    }
    lines.push_back(Tidied(current));
    return lines;
}

std::string SpokenSentence(const std::vector<std::string>& lines) {
    std::string sentence;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (!sentence.empty()) sentence += sentence.ends_with(':') || sentence.ends_with('.') ? " " : ", ";
        sentence += line;
    }
    return sentence;
}

std::string SpokenConclusion(const std::vector<ReportLine>& lines, const NumberStyle& style) {
    using Kind = ReportLine::Kind;
    const auto last = [&](Kind kind) {
        for (size_t i = lines.size(); i-- > 0;)
            if (lines[i].kind == kind) return i;
        return lines.size();
    };
    size_t from = last(Kind::Verdict);
    bool answersOnly = true;
    if (from == lines.size()) {
        from = 0;
        while (from < lines.size() && lines[from].kind != Kind::Answer) ++from;
    }
    if (from == lines.size()) {
        from = last(Kind::Caption);
        answersOnly = false;
        if (from == lines.size()) return {};
    }
    std::vector<std::string> said;
    for (size_t i = from; i < lines.size(); ++i) {
        if (answersOnly && i > from && lines[i].kind != Kind::Answer) break;
        for (std::string& spoken : SpokenLines(lines[i], style)) said.push_back(std::move(spoken));
    }
    return SpokenSentence(said);
}

}  // namespace linalg
