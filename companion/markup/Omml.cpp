#include "companion/markup/Omml.h"

#include <algorithm>
#include <cmath>

#include "companion/markup/MathMl.h"

namespace markup {

namespace {

constexpr int kBodyHalfPoints = 24;
// A plain "|" reads as "or" to the word processor's import; this one is a bar.
constexpr const char* kBar = "∣";

class OmmlWriter {
public:
    OmmlWriter(const linalg::NumberStyle& style, double scale) : style_(style) {
        const int halfPoints = static_cast<int>(std::floor(kBodyHalfPoints * scale));
        if (halfPoints < kBodyHalfPoints)
            size_ = "<w:rPr><w:sz w:val=\"" + std::to_string(std::max(halfPoints, 2)) + "\"/></w:rPr>";
    }

    std::string Formula(const markup::Formula& formula) const {
        std::string xml;
        // A relation that begins an equation gets an empty left side, which
        // word processors otherwise mark as missing.
        if (StartsWithRelation(formula)) xml = "<m:r><m:t></m:t></m:r>";
        for (const Atom& atom : formula) xml += AtomXml(atom);
        return "<m:oMath>" + xml + "</m:oMath>";
    }

private:
    // A run of text; upright for names of more than one letter and for "T".
    std::string Run(const std::string& text, bool upright = false) const {
        return "<m:r>" + std::string(upright ? "<m:rPr><m:sty m:val=\"p\"/></m:rPr>" : "") + size_ +
               "<m:t xml:space=\"preserve\">" + XmlEscaped(text) + "</m:t></m:r>";
    }

    static std::string Element(const std::string& name, const std::string& content) {
        return "<m:" + name + ">" + content + "</m:" + name + ">";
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
        return "<m:d><m:dPr><m:begChr m:val=\"" + std::string(open) + "\"/><m:endChr m:val=\"" + close +
               "\"/></m:dPr>" + Element("e", content) + "</m:d>";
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
        const std::string properties = "<m:mPr><m:mcs><m:mc><m:mcPr><m:count m:val=\"" + std::to_string(columns) +
                                       "\"/><m:mcJc m:val=\"center\"/></m:mcPr></m:mc></m:mcs></m:mPr>";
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
    std::string size_;
};

}  // namespace

std::string Omml(const Formula& formula, const linalg::NumberStyle& style, double scale) {
    return OmmlWriter(style, scale).Formula(formula);
}

}  // namespace markup
