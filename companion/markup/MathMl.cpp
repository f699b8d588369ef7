/*
 * Turns a formula, a list of atoms, into one math element held in a string. MathMl walks the atoms
 * and AtomMarkup picks the markup by each atom's kind, calling itself for the atoms inside a
 * group, while numbers, fractions and matrices have builders of their own. The flavour is handed
 * down to the places where browser and formula editor need different markup, such as bars, frames
 * and the outermost wrapping. For the formula editor the same formula is also written as StarMath
 * and stored beside the MathML. No state is kept between calls.
 */
#include "companion/markup/MathMl.h"

#include <cmath>

#include "companion/markup/StarMath.h"

namespace markup {

namespace {

// The content goes in as it is, so text must be escaped before it gets here. The attributes are a
// ready string that starts with its own space, because it is set straight after the element's
// name.
std::string Element(const std::string& name, const std::string& content, const std::string& attributes = "") {
    return "<" + name + attributes + ">" + content + "</" + name + ">";
}

// The formula editor reads a bare "|" as the start of a bracket pair: there it
// is text.
std::string Mo(const std::string& text, MathMlFlavour flavour = MathMlFlavour::Browser) {
    if (text == "|" && flavour == MathMlFlavour::FormulaEditor) return Element("mtext", text);
    return Element("mo", XmlEscaped(text));
}
// Marked as stretchy so that the bracket grows to the height of what stands between the pair, such
// as a matrix.
std::string Fence(const std::string& text) {
    return Element("mo", XmlEscaped(text), " fence=\"true\" stretchy=\"true\"");
}

// A script's text: digits as a number, "−1" as minus one, a letter upright.
std::string Script(const std::string& text) {
    if (text == "T") return Element("mi", "T", " mathvariant=\"normal\"");
    // The minus sign takes several bytes in UTF-8, so its length is measured and not taken as 1.
    // Sign and digits share a row because a script has to be a single child of the element that
    // holds it.
    if (text.rfind("−", 0) == 0) return Element("mrow", Mo("−") + Element("mn", text.substr(std::string("−").size())));
    return Element("mn", text);
}

// MathML tells base, subscript and superscript apart by position alone, so the base must be
// exactly one element. An empty script means there is none.
std::string WithScripts(const std::string& base, const Atom& atom) {
    if (!atom.subscript.empty() && !atom.superscript.empty())
        return Element("msubsup", base + Script(atom.subscript) + Script(atom.superscript));
    if (!atom.subscript.empty()) return Element("msub", base + Script(atom.subscript));
    if (!atom.superscript.empty()) return Element("msup", base + Script(atom.superscript));
    return base;
}

// The magnitude, stacked when it is a fraction.
// In its own row: the formula editor would otherwise take the terms after a
// fraction into its denominator.
std::string Magnitude(const NumberTexts& texts) {
    if (texts.denominator.empty()) return Element("mn", texts.numerator);
    return Element("mrow", Element("mfrac", Element("mn", texts.numerator) + Element("mn", texts.denominator)));
}

// The sign stands outside the fraction: −3/4 is a minus followed by 3 stacked over 4, not −3 over
// 4.
std::string Signed(const linalg::Rational& value, const linalg::NumberStyle& style) {
    const NumberTexts texts = Texts(value, style);
    return texts.negative ? Element("mrow", Mo("−") + Magnitude(texts)) : Magnitude(texts);
}

// One number over another, the sign of the numerator in front.
std::string FractionMarkup(const Atom& atom, const linalg::NumberStyle& style) {
    const NumberTexts over = Texts(atom.piece->number, style);
    // Only the numerator's sign moves out in front. The denominator keeps its own, so −6 over −4
    // is shown as a minus before 6 over −4.
    const std::string fraction = Element("mrow", Element("mfrac", Magnitude(over) + Signed(atom.denominator->number, style)));
    return over.negative ? Element("mrow", Mo("−") + fraction) : fraction;
}

// A pivot in a frame: a browser draws the border of its row, the formula
// editor reads an enclosure.
std::string Framed(const std::string& cell, MathMlFlavour flavour) {
    if (flavour == MathMlFlavour::FormulaEditor) return Element("menclose", cell, " notation=\"box\"");
    return Element("mrow", cell, " style=\"border: 1px solid; padding: 0.1em 0.25em\"");
}

// The result can be several elements side by side, the value and then its decimal in brackets, so
// it belongs inside a row and cannot serve as the base of a script.
std::string NumberMarkup(const linalg::Piece& piece, const linalg::NumberStyle& style) {
    std::string markup = Signed(piece.number, style);
    if (piece.bracketNegative && sgn(piece.number) < 0) markup = Element("mrow", Fence("(") + markup + Fence(")"));
    const std::string decimal = DecimalBeside(piece, style);
    if (decimal.empty()) return markup;
    const std::string approximately = "≈";
    // A rounded decimal arrives with "≈" as part of its text. It is split off into an operator so
    // that the number element holds digits only: "≈0.33" becomes "≈" and "0.33".
    const bool rounded = decimal.rfind(approximately, 0) == 0;
    return markup + Element("mspace", "", " width=\"0.4em\"") + Mo("(") + (rounded ? Mo(approximately) : "") +
           Element("mn", rounded ? decimal.substr(approximately.size()) : decimal) + Mo(")");
}

std::string MatrixMarkup(const linalg::MatrixBlock& block, const linalg::NumberStyle& style, MathMlFlavour flavour) {
    const linalg::Matrix& m = block.values;
    constexpr const char* kBarCell = " style=\"border-left: 1px solid; padding-left: 0.6em\"";
    std::string rows;
    for (int i = 0; i < m.Rows(); ++i) {
        std::string row;
        for (int j = 0; j < m.Columns(); ++j) {
            const bool bar = j == block.barBeforeColumn;
            // The bar is an extra cell in each row here, so a matrix of 4 columns has 5 in the
            // formula editor. The browser keeps 4 and draws the bar as the left border of the cell
            // itself.
            if (bar && flavour == MathMlFlavour::FormulaEditor) row += Element("mtd", Mo("|", flavour));
            std::string cell = Signed(m(i, j), style);
            if (IsMarked(block, i, j)) cell = Framed(cell, flavour);
            row += Element("mtd", cell, bar && flavour == MathMlFlavour::Browser ? kBarCell : "");
        }
        rows += Element("mtr", row);
    }
    const std::string table = Element("mtable", rows, " displaystyle=\"true\" rowspacing=\"0.6em\" columnspacing=\"0.8em\"");
    const bool bars = block.frame == linalg::MatrixBlock::Frame::Bars;
    // The editor gets its brackets as one fenced element, the browser as two stretching operators
    // around the table, since MathML Core has dropped mfenced.
    if (flavour == MathMlFlavour::FormulaEditor)
        return Element("mfenced", table, bars ? " open=\"|\" close=\"|\"" : " open=\"(\" close=\")\"");
    return Element("mrow", Fence(bars ? "|" : "(") + table + Fence(bars ? "|" : ")"));
}

std::string AtomMarkup(const Atom& atom, const linalg::NumberStyle& style, MathMlFlavour flavour) {
    switch (atom.kind) {
    case Atom::Kind::Identifier:
        // The space after an operator name is added outside WithScripts, so it follows the scripts
        // and does not become part of their base.
        if (IsOperatorName(atom))
            return WithScripts(Element("mi", XmlEscaped(atom.text)), atom) + Element("mspace", "", " width=\"0.2em\"");
        return WithScripts(Element("mi", XmlEscaped(atom.text)), atom);
    case Atom::Kind::Digits:
        return WithScripts(Element("mn", atom.text), atom);
    case Atom::Kind::Operator:
        if (atom.unmatched && flavour == MathMlFlavour::FormulaEditor)
            return WithScripts(Element("mtext", atom.text), atom);
        return WithScripts(Mo(atom.text, flavour), atom);
    case Atom::Kind::Number:
        return NumberMarkup(*atom.piece, style);
    case Atom::Kind::Fraction:
        return FractionMarkup(atom, style);
    // The brackets and the inner atoms are wrapped in one row, so that a script applies to the
    // whole group and not to the closing bracket.
    case Atom::Kind::Group: {
        std::string inner;
        for (const Atom& each : atom.inner) inner += AtomMarkup(each, style, flavour);
        return WithScripts(Element("mrow", Mo("(") + inner + Mo(")")), atom);
    }
    case Atom::Kind::Matrix:
        return MatrixMarkup(*atom.piece->matrix, style, flavour);
    }
    return "";
}

}  // namespace

std::string MathMl(const Formula& formula, const linalg::NumberStyle& style, MathMlFlavour flavour, double scale) {
    std::string content;
    // The formula editor wants a left side for a relation that begins a formula.
    if (flavour == MathMlFlavour::FormulaEditor && StartsWithRelation(formula)) content = "<mrow/>";
    for (const Atom& atom : formula) content += AtomMarkup(atom, style, flavour);
    // Rounded down, so the formula is never set larger than the scale asks: 0.876 gives 87%. At
    // 100 or more no size is written.
    const int percent = static_cast<int>(std::floor(scale * 100));
    if (flavour == MathMlFlavour::FormulaEditor) {
        if (percent < 100) content = Element("mstyle", content, " mathsize=\"" + std::to_string(percent) + "%\"");
        // The formula editor builds the formula from the annotation when there is one.
        const std::string annotation =
            Element("annotation", XmlEscaped(StarMath(formula, style, scale)), " encoding=\"StarMath 5.0\"");
        // The semantics element takes the formula as its one first child, hence the row around the
        // content. This result becomes a document of its own and must declare the namespace, which
        // a formula inside HTML does not need.
        return Element("math", Element("semantics", Element("mrow", content) + annotation),
                       " xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"");
    }
    const std::string size = percent < 100 ? " style=\"font-size: " + std::to_string(percent) + "%\"" : "";
    return Element("math", content, " displaystyle=\"true\"" + size);
}

// Works byte by byte, which leaves UTF-8 text whole because the escaped characters are all ASCII.
// Text must pass through once only: a second pass would turn the "&" of an entity into "&amp;"
// again.
std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

}  // namespace markup
