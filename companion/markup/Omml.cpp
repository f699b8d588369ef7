#include "companion/markup/Omml.h"

#include <algorithm>
#include <cmath>

#include "companion/markup/MathMl.h"

namespace markup {

namespace {

constexpr int kBodyHalfPoints = 24;
// A plain "|" reads as "or" to the word processor's import; this one is a bar.
constexpr const char* kBar = "∣";
constexpr const char* kNoBreakSpace = "\u00A0";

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
    explicit XmlSpelling(double scale) {
        const int halfPoints = static_cast<int>(std::floor(kBodyHalfPoints * scale));
        if (halfPoints < kBodyHalfPoints)
            size_ = "<w:rPr><w:sz w:val=\"" + std::to_string(std::max(halfPoints, 2)) + "\"/></w:rPr>";
    }
    std::string Element(const std::string& name, const std::string& content) const override {
        return "<m:" + name + ">" + content + "</m:" + name + ">";
    }
    std::string Valued(const std::string& name, const std::string& value) const override {
        return "<m:" + name + " m:val=\"" + XmlEscaped(value) + "\"/>";
    }
    std::string Run(const std::string& text, bool upright) const override {
        return "<m:r>" + std::string(upright ? "<m:rPr><m:sty m:val=\"p\"/></m:rPr>" : "") + size_ +
               "<m:t xml:space=\"preserve\">" + XmlEscaped(text) + "</m:t></m:r>";
    }

private:
    std::string size_;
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
    OmmlWriter(const linalg::NumberStyle& style, const Spelling& spelling) : style_(style), spelling_(spelling) {}

    std::string Formula(const markup::Formula& formula) const {
        std::string xml;
        // A relation that begins an equation gets an empty left side, which
        // word processors otherwise mark as missing.
        if (StartsWithRelation(formula)) xml = Run(kNoBreakSpace);
        for (const Atom& atom : formula) xml += AtomXml(atom);
        return Element("oMath", xml);
    }

private:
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

    std::string Signed(const linalg::Rational& value) const {
        const NumberTexts texts = Texts(value, style_);
        const std::string magnitude =
            texts.denominator.empty()
                ? Run(texts.numerator)
                : Element("f", Element("num", Run(texts.numerator)) + Element("den", Run(texts.denominator)));
        return (texts.negative ? Run("−") : "") + magnitude;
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
                row += Element("e", IsMarked(block, i, j) ? Run("[") + cell + Run("]") : cell);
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
            return WithScripts(Run(atom.text, atom.text.size() > 1 && atom.text != "Δ"), atom);
        case Atom::Kind::Digits:
            return WithScripts(Run(atom.text), atom);
        case Atom::Kind::Operator:
            return WithScripts(Run(atom.text == "|" ? kBar : atom.text), atom);
        case Atom::Kind::Number: {
            const linalg::Piece& piece = *atom.piece;
            std::string xml = Signed(piece.number);
            if (piece.bracketNegative && sgn(piece.number) < 0) xml = Delimited(xml, "(", ")");
            const std::string decimal = DecimalBeside(piece, style_);
            return decimal.empty() ? xml : xml + Run(" (" + decimal + ")");
        }
        case Atom::Kind::Matrix:
            return Matrix(*atom.piece->matrix);
        }
        return "";
    }

    const linalg::NumberStyle& style_;
    const Spelling& spelling_;
};

}  // namespace

std::string Omml(const Formula& formula, const linalg::NumberStyle& style, double scale) {
    return OmmlWriter(style, XmlSpelling(scale)).Formula(formula);
}

std::string RtfMath(const Formula& formula, const linalg::NumberStyle& style) {
    return "{\\mmath{\\*" + OmmlWriter(style, RtfSpelling()).Formula(formula).substr(1) + "}";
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
