/*
 * Writes a formula in the text language of LibreOffice's formula editor. Writer turns the atoms
 * into text one by one, calling itself for the inside of a group, and the free functions above it
 * spell numbers, operators and scripts. Nearly every piece comes back in braces, so that "over",
 * "_" and "^" around it take it as a whole. StarMath adds what concerns the whole formula: an
 * empty left side and the size.
 */
#include "companion/markup/StarMath.h"

#include <cmath>

namespace markup {

namespace {

// Text set as it stands, upright: in double quotes, a quote escaped.
std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '"' ? std::string("\\\"") : std::string(1, c);
    return out + "\"";
}

// Digits as one number; a decimal comma would otherwise stand apart.
std::string Digits(const std::string& digits) {
    // "12" stays bare, while "3,14" holds a character outside 0-9 and is quoted whole.
    return digits.find_first_not_of("0123456789") == std::string::npos ? digits : Quoted(digits);
}

std::string Braced(const std::string& text) { return "{" + text + "}"; }

// 3/4 becomes "{{3} over {4}}"; the sign is left to the caller, which sets it before the whole
// fraction.
std::string Magnitude(const NumberTexts& texts) {
    if (texts.denominator.empty()) return Braced(Digits(texts.numerator));
    return Braced(Braced(Digits(texts.numerator)) + " over " + Braced(Digits(texts.denominator)));
}

std::string Signed(const linalg::Rational& value, const linalg::NumberStyle& style) {
    const NumberTexts texts = Texts(value, style);
    return texts.negative ? Braced("-" + Magnitude(texts)) : Magnitude(texts);
}

// The frame of a pivot: bars at the sides, rules over and under.
std::string Framed(const std::string& cell) { return "left lline overline underline " + Braced(cell) + " right rline"; }

// A listed operator gets its keyword, and other text is quoted so that it cannot be read as
// markup. A bracket with no partner gets a backslash, which makes it a plain character; bare, it
// would have to be closed.
std::string Operator(const std::string& text, bool unmatched) {
    static const std::pair<const char*, const char*> kSpellings[] = {
        {"=", "="},        {"+", "+"},         {"−", "-"},      {"·", "cdot"},  {"~", "sim"},   {"→", "toward"},
        {"⇒", "drarrow"},  {"≠", "neq"},       {"≈", "approx"}, {"∈", "in"},    {"|", "divides"}, {"/", "/"},
        {"↔", "\"↔\""},    {"∑", "\"∑\""},
    };
    for (const auto& [from, to] : kSpellings)
        if (text == from) return to;
    if (text == "(" || text == ")" || text == "[" || text == "]") return unmatched ? "\\" + text : text;
    return Quoted(text);
}

std::string Script(const std::string& text) {
    if (text == "T") return Braced(Quoted("T"));
    std::string out;
    // Steps by whole UTF-8 characters, since "−" takes several bytes and must be compared as one.
    for (size_t at = 0; at < text.size(); at += linalg::CharacterAt(text, at).size()) {
        const std::string character = linalg::CharacterAt(text, at);
        out += character == "−" ? "-" : character == "+" ? " + " : character;
    }
    return Braced(out);
}

class Writer {
public:
    explicit Writer(const linalg::NumberStyle& style) : style_(style) {}

    std::string Formula(const markup::Formula& formula) const {
        std::string text;
        // The space keeps neighbours apart: "cdot" and "x" run together would be read as one word.
        for (const Atom& atom : formula) text += (text.empty() ? "" : " ") + AtomText(atom);
        return text;
    }

private:
    std::string WithScripts(const std::string& base, const Atom& atom) const {
        std::string text = base;
        if (!atom.subscript.empty()) text = Braced(text) + "_" + Script(atom.subscript);
        // The base is braced once only. With both scripts the result is "{x}_{1}^{2}", one above
        // the other; bracing again after the subscript would set the superscript to the right of
        // it.
        if (!atom.superscript.empty()) text = (atom.subscript.empty() ? Braced(text) : text) + "^" + Script(atom.superscript);
        return text;
    }

    std::string Matrix(const linalg::MatrixBlock& block) const {
        const linalg::Matrix& m = block.values;
        std::string rows;
        for (int i = 0; i < m.Rows(); ++i) {
            if (i > 0) rows += " ## ";
            for (int j = 0; j < m.Columns(); ++j) {
                if (j > 0) rows += " # ";
                // The bar is a column of its own, added in every row so that the rows keep equal
                // length. With three columns and barBeforeColumn 2 a row reads: a # b # "∣" # c.
                if (j == block.barBeforeColumn) rows += Quoted("∣") + " # ";
                const std::string cell = Signed(m(i, j), style_);
                rows += IsMarked(block, i, j) ? Framed(cell) : cell;
            }
        }
        const bool bars = block.frame == linalg::MatrixBlock::Frame::Bars;
        return std::string(bars ? "left lline" : "left (") + " matrix{" + rows + "} " + (bars ? "right rline" : "right )");
    }

    std::string AtomText(const Atom& atom) const {
        switch (atom.kind) {
        case Atom::Kind::Identifier:
            if (IsOperatorName(atom)) return WithScripts("func " + atom.text, atom);
            if (atom.text == "Δ") return WithScripts("%DELTA", atom);
            if (atom.text == "λ") return WithScripts("%lambda", atom);
            // size() counts bytes, so a single letter outside ASCII also looks longer than one;
            // "ℝ" is therefore excepted here, and "Δ" and "λ" are handled above. Other long names
            // are quoted, which sets them upright.
            return WithScripts(atom.text.size() > 1 && atom.text != "ℝ" ? Quoted(atom.text) : atom.text, atom);
        case Atom::Kind::Digits:
            return WithScripts(Digits(atom.text), atom);
        case Atom::Kind::Operator:
            return WithScripts(Operator(atom.text, atom.unmatched), atom);
        case Atom::Kind::Number: {
            const linalg::Piece& piece = *atom.piece;
            std::string text = Signed(piece.number, style_);
            if (piece.bracketNegative && sgn(piece.number) < 0) text = "left( " + text + " right)";
            const std::string decimal = DecimalBeside(piece, style_);
            if (decimal.empty()) return text;
            // DecimalBeside may begin its text with "≈". That sign is cut off and written as
            // "approx", which needs a left operand, hence the empty "{}"; the digits alone are
            // quoted. The "~" before the bracket is a space in this language, not the operator.
            const std::string approximately = "≈";
            const bool rounded = decimal.rfind(approximately, 0) == 0;
            const std::string digits = rounded ? decimal.substr(approximately.size()) : decimal;
            return text + " ~ left( " + (rounded ? "{} approx " : "") + Quoted(digits) + " right)";
        }
        case Atom::Kind::Fraction: {
            const NumberTexts over = Texts(atom.piece->number, style_);
            const std::string fraction = Braced(Magnitude(over) + " over " + Signed(atom.denominator->number, style_));
            // The numerator's minus moves in front of the fraction, while the denominator keeps
            // its own: −3 over −4 gives "{-{{3} over {-{4}}}}".
            return over.negative ? Braced("-" + fraction) : fraction;
        }
        case Atom::Kind::Group:
            return WithScripts("left( " + Formula(atom.inner) + " right)", atom);
        case Atom::Kind::Matrix:
            return Matrix(*atom.piece->matrix);
        }
        return "";
    }

    const linalg::NumberStyle& style_;
};

}  // namespace

std::string StarMath(const Formula& formula, const linalg::NumberStyle& style, double scale) {
    std::string text = Writer(style).Formula(formula);
    // A relation wants something on its left.
    if (StartsWithRelation(formula)) text = "{} " + text;
    // Rounded down, so the text is never set larger than the scale allows. A single digit needs
    // the leading zero: 0.085 gives 8 and "size *0.08", where "0.8" would be ten times as large.
    // From 100 percent on the text stays unwrapped.
    const int percent = static_cast<int>(std::floor(scale * 100));
    if (percent < 100) text = "size *0." + std::string(percent < 10 ? "0" : "") + std::to_string(percent) + " {" + text + "}";
    return text;
}

}  // namespace markup
