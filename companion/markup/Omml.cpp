#include "companion/markup/Omml.h"

#include <algorithm>
#include <cmath>

#include "companion/markup/MathMl.h"

namespace markup {

namespace {

// A plain "|" reads as "or" to the word processor's import; this one is a bar.
constexpr const char* kBar = "∣";
// An empty left side: the word joiner, which LibreOffice keeps from the RTF
// as well as from the DOCX (it drops a zero-width space and the "=" after it).
constexpr const char* kEmptyLeftSide = "\u2060";
// A plain "~" reads as a space to the word processor's import; this one is the operator.
constexpr const char* kTilde = "∼";
constexpr const char* kThinSpace = "\u2009";

// How the elements are spelled: as XML, or as RTF's control words.
struct Spelling {
    virtual ~Spelling() = default;
    virtual std::string Element(const std::string& name, const std::string& content) const = 0;
    virtual std::string Valued(const std::string& name, const std::string& value) const = 0;
    // A run of text; upright for names of more than one letter and for "T".
    virtual std::string Run(const std::string& text, bool upright) const = 0;
};

class XmlSpelling : public Spelling {
public:
    std::string Element(const std::string& name, const std::string& content) const override {
        return "<m:" + name + ">" + content + "</m:" + name + ">";
    }
    std::string Valued(const std::string& name, const std::string& value) const override {
        return "<m:" + name + " m:val=\"" + XmlEscaped(value) + "\"/>";
    }
    std::string Run(const std::string& text, bool upright) const override {
        return "<m:r>" + std::string(upright ? "<m:rPr><m:sty m:val=\"p\"/></m:rPr>" : "") +
               "<m:t xml:space=\"preserve\">" + XmlEscaped(text) + "</m:t></m:r>";
    }
};

// RTF spells each element m:X as a group {\mX …}, a value as the group's text.
class RtfSpelling : public Spelling {
public:
    std::string Element(const std::string& name, const std::string& content) const override {
        return "{\\m" + name + " " + content + "}";
    }
    std::string Valued(const std::string& name, const std::string& value) const override {
        return "{\\m" + name + " " + RtfEscaped(value) + "}";
    }
    std::string Run(const std::string& text, bool upright) const override {
        return std::string("{\\mr ") + (upright ? "{\\mrPr{\\msty p}}" : "") + RtfEscaped(text) + "}";
    }
};

class OmmlWriter {
public:
    OmmlWriter(const linalg::NumberStyle& style, const Spelling& spelling, size_t digitsPerRow)
        : style_(style), spelling_(spelling), digitsPerRow_(digitsPerRow) {}

    std::string Formula(const markup::Formula& formula) const {
        std::string xml;
        // A relation that begins an equation gets an empty left side, which
        // word processors otherwise mark as missing.
        if (StartsWithRelation(formula)) xml = Run(kEmptyLeftSide);
        return Element("oMath", xml + Atoms(formula));
    }

private:
    std::string Atoms(const markup::Formula& formula) const {
        std::string xml;
        for (const Atom& atom : formula) xml += AtomXml(atom);
        return xml;
    }

    std::string Run(const std::string& text, bool upright = false) const { return spelling_.Run(text, upright); }
    std::string Element(const std::string& name, const std::string& content) const {
        return spelling_.Element(name, content);
    }

    std::string Script(const std::string& text) const { return Run(text, text == "T"); }

    std::string WithScripts(const std::string& base, const Atom& atom) const {
        if (!atom.subscript.empty() && !atom.superscript.empty())
            return Element("sSubSup", Element("e", base) + Element("sub", Script(atom.subscript)) +
                                          Element("sup", Script(atom.superscript)));
        if (!atom.subscript.empty()) return Element("sSub", Element("e", base) + Element("sub", Script(atom.subscript)));
        if (!atom.superscript.empty()) return Element("sSup", Element("e", base) + Element("sup", Script(atom.superscript)));
        return base;
    }

    std::string Delimited(const std::string& content, const char* open, const char* close) const {
        return Element("d", Element("dPr", spelling_.Valued("begChr", open) + spelling_.Valued("endChr", close)) +
                                Element("e", content));
    }

    // A pivot in a frame: bars at its sides, rules over and under it. (The
    // word processor's import drops a border box, and shows this as a frame.)
    std::string Framed(const std::string& cell) const {
        const auto bar = [&](const char* position, const std::string& content) {
            return Element("bar", Element("barPr", spelling_.Valued("pos", position)) + Element("e", content));
        };
        return Delimited(bar("top", bar("bot", cell)), "|", "|");
    }

    // Digits beyond digitsPerRow_ go on in the rows below, right-aligned.
    std::string Digits(const std::string& digits) const {
        if (digitsPerRow_ == 0 || digits.size() <= digitsPerRow_) return Run(digits);
        std::string rows;
        for (size_t at = 0; at < digits.size(); at += digitsPerRow_) rows += Element("e", Run(digits.substr(at, digitsPerRow_)));
        return Element("eqArr", rows);
    }

    std::string Magnitude(const NumberTexts& texts) const {
        return texts.denominator.empty()
                   ? Digits(texts.numerator)
                   : Element("f", Element("num", Digits(texts.numerator)) + Element("den", Digits(texts.denominator)));
    }

    std::string Signed(const linalg::Rational& value) const {
        const NumberTexts texts = Texts(value, style_);
        return (texts.negative ? Run("−") : "") + Magnitude(texts);
    }

    std::string Matrix(const linalg::MatrixBlock& block) const {
        const linalg::Matrix& m = block.values;
        const int columns = m.Columns() + (block.barBeforeColumn > 0 ? 1 : 0);
        std::string rows;
        for (int i = 0; i < m.Rows(); ++i) {
            std::string row;
            for (int j = 0; j < m.Columns(); ++j) {
                if (j == block.barBeforeColumn) row += Element("e", Run(kBar));
                const std::string cell = Signed(m(i, j));
                row += Element("e", IsMarked(block, i, j) ? Framed(cell) : cell);
            }
            rows += Element("mr", row);
        }
        const std::string properties = Element(
            "mPr", Element("mcs", Element("mc", Element("mcPr", spelling_.Valued("count", std::to_string(columns)) +
                                                                   spelling_.Valued("mcJc", "center")))));
        const bool bars = block.frame == linalg::MatrixBlock::Frame::Bars;
        return Delimited(Element("m", properties + rows), bars ? "|" : "(", bars ? "|" : ")");
    }

    std::string AtomXml(const Atom& atom) const {
        switch (atom.kind) {
        case Atom::Kind::Identifier:
            if (IsOperatorName(atom)) return WithScripts(Run(atom.text, true), atom) + Run(kThinSpace);
            return WithScripts(Run(atom.text, atom.text.size() > 1 && atom.text != "Δ"), atom);
        case Atom::Kind::Digits:
            return WithScripts(Digits(atom.text), atom);
        case Atom::Kind::Operator:
            // A bracket alone is a delimiter with one side, around nothing.
            if (atom.unmatched) {
                const bool opening = atom.text == "(" || atom.text == "[";
                return WithScripts(Delimited("", opening ? atom.text.c_str() : "", opening ? "" : atom.text.c_str()), atom);
            }
            return WithScripts(Run(atom.text == "|" ? kBar : atom.text == "~" ? kTilde : atom.text), atom);
        case Atom::Kind::Number: {
            const linalg::Piece& piece = *atom.piece;
            std::string xml = Signed(piece.number);
            if (piece.bracketNegative && sgn(piece.number) < 0) xml = Delimited(xml, "(", ")");
            const std::string decimal = DecimalBeside(piece, style_);
            return decimal.empty() ? xml : xml + Run(" (" + decimal + ")");
        }
        case Atom::Kind::Fraction: {
            const NumberTexts over = Texts(atom.piece->number, style_);
            return (over.negative ? Run("−") : "") +
                   Element("f", Element("num", Magnitude(over)) + Element("den", Signed(atom.denominator->number)));
        }
        case Atom::Kind::Group:
            return WithScripts(Delimited(Atoms(atom.inner), "(", ")"), atom);
        case Atom::Kind::Matrix:
            return Matrix(*atom.piece->matrix);
        }
        return "";
    }

    const linalg::NumberStyle& style_;
    const Spelling& spelling_;
    size_t digitsPerRow_;
};

}  // namespace

std::string Omml(const Formula& formula, const linalg::NumberStyle& style, size_t digitsPerRow) {
    return OmmlWriter(style, XmlSpelling(), digitsPerRow).Formula(formula);
}

std::string RtfMath(const Formula& formula, const linalg::NumberStyle& style, size_t digitsPerRow) {
    return "{\\mmath{\\*" + OmmlWriter(style, RtfSpelling(), digitsPerRow).Formula(formula).substr(1) + "}";
}

size_t DigitsPerRow(const Part& part, const linalg::NumberStyle& style) {
    if (part.scale >= 1) return 0;
    constexpr size_t kFewestDigitsPerRow = 5;
    return std::max(kFewestDigitsPerRow, static_cast<size_t>(std::floor(LongestNumber(part.formula, style) * part.scale)));
}

std::string RtfEscaped(const std::string& utf8) {
    std::string rtf;
    for (size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 1) {
            if (utf8[at] == '\\' || utf8[at] == '{' || utf8[at] == '}') rtf += '\\';
            rtf += utf8[at++];
            continue;
        }
        char32_t code = lead & (0xFF >> (length + 1));
        for (size_t i = 1; i < length && at + i < utf8.size(); ++i) code = (code << 6) | (utf8[at + i] & 0x3F);
        at += length;
        // \uN takes a signed 16-bit number, then one substitute character for older readers.
        const auto unit = [&rtf](char32_t value) { rtf += "\\u" + std::to_string(static_cast<int16_t>(value)) + "?"; };
        if (code > 0xFFFF) {
            code -= 0x10000;
            unit(0xD800 + (code >> 10));
            unit(0xDC00 + (code & 0x3FF));
        } else {
            unit(code);
        }
    }
    return rtf;
}

}  // namespace markup
