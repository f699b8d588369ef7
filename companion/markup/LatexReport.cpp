/*
 * Writes a report as a LaTeX document: a fixed preamble, the lines in turn and the closing
 * command. Paragraph escapes the prose of a line and spells each formula atom as math; every part
 * of a formula becomes one \term box, which TeX moves to the next line like a word but cannot
 * break. Characters outside ASCII in prose go out as they are, so the preamble declares the ones
 * that need a math symbol. A new symbol in reports may need an entry there and one in Operator or
 * AtomLatex.
 */
#include "companion/markup/LatexReport.h"

#include "companion/markup/Formula.h"

namespace markup {

namespace {

// The line width of an A4 article, in em of its 10 pt font, less a margin
// for the estimate; what is still too wide \term scales to the line.
constexpr double kLineWidthEm = 30;

// The character declarations come after inputenc, which defines the command they use, and
// \ensuremath lets them work in text and in math alike. The \pdfliteral lines are guarded because
// not every TeX engine has that primitive. \term sets its argument in a box first, since only then
// is its width known to compare with the line. \raggedright keeps the spaces between these
// unbreakable boxes from being stretched.
constexpr const char* kPreamble =
    "\\documentclass[a4paper]{article}\n"
    "\\usepackage{cmap}\n"  // the PDF's text layer in Unicode: "і" searched and copied as itself
    "\\usepackage[T2A]{fontenc}\n"
    "\\usepackage[utf8]{inputenc}\n"
    "\\usepackage[ukrainian]{babel}\n"
    "\\usepackage{amsmath,amssymb}\n"
    // T2A sets "і" and "І" with the Latin letters' glyphs: the text layer
    // says which letter they are, so the PDF is searched and copied in Ukrainian.
    "\\ifdefined\\pdfliteral\n"
    "\\DeclareUnicodeCharacter{0456}{\\pdfliteral direct{/Span<</ActualText<FEFF0456>>>BDC}\\cyrii\\pdfliteral direct{EMC}}\n"
    "\\DeclareUnicodeCharacter{0406}{\\pdfliteral direct{/Span<</ActualText<FEFF0406>>>BDC}\\CYRII\\pdfliteral direct{EMC}}\n"
    "\\fi\n"
    "\\usepackage{graphicx}\n"
    "\\DeclareUnicodeCharacter{0394}{\\ensuremath{\\Delta}}\n"
    "\\DeclareUnicodeCharacter{2212}{\\ensuremath{-}}\n"
    "\\DeclareUnicodeCharacter{2248}{\\ensuremath{\\approx}}\n"
    "\\DeclareUnicodeCharacter{2260}{\\ensuremath{\\neq}}\n"
    "\\DeclareUnicodeCharacter{2208}{\\ensuremath{\\in}}\n"
    "\\DeclareUnicodeCharacter{211D}{\\ensuremath{\\mathbb{R}}}\n"
    "\\DeclareUnicodeCharacter{1D40}{\\ensuremath{^{\\mathsf{T}}}}\n"
    "\\DeclareUnicodeCharacter{207B}{\\ensuremath{{}^{-}}}\n"
    "\\DeclareUnicodeCharacter{00B9}{\\ensuremath{{}^{1}}}\n"
    "\\DeclareUnicodeCharacter{2192}{\\ensuremath{\\rightarrow}}\n"
    "\\DeclareUnicodeCharacter{2194}{\\ensuremath{\\leftrightarrow}}\n"
    "\\DeclareUnicodeCharacter{21D2}{\\ensuremath{\\Rightarrow}}\n"
    "\\DeclareUnicodeCharacter{00B7}{\\ensuremath{\\cdot}}\n"
    "\\DeclareUnicodeCharacter{2026}{\\ensuremath{\\ldots}}\n"
    "\\DeclareUnicodeCharacter{2211}{\\ensuremath{\\sum}}\n"
    "% A term of a formula: unbreakable, scaled down to the line when wider.\n"
    "\\newsavebox\\termbox\n"
    "\\newcommand\\term[1]{\\sbox\\termbox{$\\displaystyle #1$}%\n"
    "  \\ifdim\\wd\\termbox>\\linewidth\\resizebox{\\linewidth}{!}{\\usebox\\termbox}\\else\\usebox\\termbox\\fi}\n"
    "\\renewcommand\\arraystretch{1.8}\n"
    "\\setlength\\parindent{0pt}\n"
    "\\setlength\\parskip{0.5ex}\n"
    "\\setcounter{MaxMatrixCols}{20}\n"
    "\\begin{document}\n"
    "\\raggedright\n";

// Works byte by byte, which leaves UTF-8 intact: the cases are all ASCII, and no byte of a longer
// character equals one of them.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        // The empty braces end the command; without them it would swallow a blank after it or join
        // with a letter.
        case '\\': out += "\\textbackslash{}"; break;
        case '{': case '}': case '#': case '$': case '%': case '&': case '_': out += std::string("\\") + c; break;
        // A bare \^ is an accent and would land on the next character, so it gets an empty group
        // to stand on.
        case '^': out += "\\^{}"; break;
        case '~': out += "\\ensuremath{\\sim}"; break;
        case '|': out += "\\ensuremath{|}"; break;
        case '<': out += "\\ensuremath{<}"; break;
        case '>': out += "\\ensuremath{>}"; break;
        default: out += c;
        }
    }
    return out;
}

// Declared ahead because Prose uses it before its definition.
std::string Script(const std::string& text);

std::string Prose(const std::string& text) {
    std::string latex;
    for (const linalg::ScriptRun& run : ProseRuns(text)) {
        switch (run.position) {
        case linalg::ScriptPosition::Base: latex += Escaped(run.text); break;
        // The base letter has already gone out with the run before, so the script hangs on an
        // empty group: "Δ_12" becomes "Δ" and then "\ensuremath{{}_{12}}".
        case linalg::ScriptPosition::Subscript: latex += "\\ensuremath{{}_" + Script(run.text) + "}"; break;
        case linalg::ScriptPosition::Superscript: latex += "\\ensuremath{{}^" + Script(run.text) + "}"; break;
        }
    }
    return latex;
}

// A decimal comma in mathematics is punctuation unless braced.
std::string MathDigits(const std::string& digits) {
    std::string latex;
    for (char c : digits) latex += c == ',' ? std::string("{,}") : std::string(1, c);
    return latex;
}

// The blank after a command word such as "\cdot " keeps a following letter from becoming part of
// its name: "·" and "x" give "\cdot x". "\{" and "\}" need none.
std::string Operator(const std::string& text) {
    static const std::pair<const char*, const char*> kSpellings[] = {
        {"−", "-"},          {"~", "\\sim "},     {"·", "\\cdot "},         {"→", "\\rightarrow "},
        {"↔", "\\leftrightarrow "}, {"⇒", "\\Rightarrow "}, {"≠", "\\neq "}, {"≈", "\\approx "},
        {"|", "\\mid "},     {"∈", "\\in "},      {"{", "\\{"},             {"}", "\\}"},
    };
    for (const auto& [from, to] : kSpellings)
        if (text == from) return to;
    // These ASCII characters mean themselves in math. What is left, such as "»", is set as escaped
    // text.
    if (text.size() == 1 && std::string("=+()[]/,:;!'*").find(text[0]) != std::string::npos) return text;
    return "\\text{" + Escaped(text) + "}";
}

// The result comes in braces so that the script takes all of it: of a bare "i+j" only the "i"
// would be raised. "−1" becomes "{-1}", and "T" alone is the transpose mark.
std::string Script(const std::string& text) {
    if (text == "T") return "{\\mathsf{T}}";
    std::string latex;
    for (size_t at = 0; at < text.size(); at += linalg::CharacterAt(text, at).size()) {
        const std::string character = linalg::CharacterAt(text, at);
        latex += character == "−" ? "-" : character;
    }
    return "{" + latex + "}";
}

// A fraction at the size of the text also in a matrix's cells ("\\dfrac").
std::string Magnitude(const NumberTexts& texts, const char* frac = "\\frac") {
    if (texts.denominator.empty()) return texts.numerator;
    return std::string(frac) + "{" + texts.numerator + "}{" + texts.denominator + "}";
}

// The sign goes before the fraction and not into its numerator: −5/3 gives "-\frac{5}{3}".
std::string Signed(const linalg::Rational& value, const linalg::NumberStyle& style, const char* frac = "\\frac") {
    const NumberTexts texts = Texts(value, style);
    return (texts.negative ? "-" : "") + Magnitude(texts, frac);
}

std::string MatrixLatex(const linalg::MatrixBlock& block, const linalg::NumberStyle& style) {
    const linalg::Matrix& m = block.values;
    std::string columns;
    // An array is used because its column string can hold the augmented bar: three columns with
    // the bar before column 2 give "cc|c".
    for (int j = 0; j < m.Columns(); ++j) columns += std::string(j == block.barBeforeColumn ? "|" : "") + "c";
    const bool bars = block.frame == linalg::MatrixBlock::Frame::Bars;
    std::string latex = std::string(bars ? "\\left|" : "\\left(") + "\\begin{array}{" + columns + "}";
    for (int i = 0; i < m.Rows(); ++i) {
        for (int j = 0; j < m.Columns(); ++j) {
            if (j > 0) latex += " & ";
            const std::string cell = Signed(m(i, j), style, "\\dfrac");
            latex += IsMarked(block, i, j) ? "\\boxed{" + cell + "}" : cell;
        }
        // The row end goes between rows only; after the last one it could start an empty row.
        if (i + 1 < m.Rows()) latex += " \\\\ ";
    }
    return latex + "\\end{array}" + (bars ? "\\right|" : "\\right)");
}

std::string AtomLatex(const Atom& atom, const linalg::NumberStyle& style) {
    std::string latex;
    switch (atom.kind) {
    case Atom::Kind::Identifier:
        // The named symbols are tested before the length, which counts bytes: "Δ" has two and
        // would otherwise pass for a longer name. Longer names are set upright, as in italics they
        // would read as a product of letters.
        latex = atom.text == "det" ? "\\det "
                : atom.text == "rank" ? "\\operatorname{rank} "
                : atom.text == "Δ"   ? "\\Delta "
                : atom.text == "λ" ? "\\lambda "
                : atom.text == "ℝ" ? "\\mathbb{R}"
                : atom.text.size() > 1 ? "\\mathrm{" + atom.text + "}"
                                       : atom.text;
        break;
    case Atom::Kind::Digits: latex = MathDigits(atom.text); break;
    case Atom::Kind::Operator: latex = Operator(atom.text); break;
    case Atom::Kind::Number: {
        const linalg::Piece& piece = *atom.piece;
        latex = Signed(piece.number, style);
        if (piece.bracketNegative && sgn(piece.number) < 0) latex = "\\left(" + latex + "\\right)";
        const std::string decimal = DecimalBeside(piece, style);
        if (!decimal.empty()) {
            const std::string approximately = "≈";
            const bool rounded = decimal.rfind(approximately, 0) == 0;
            latex += "\\ \\left(" + std::string(rounded ? "\\approx " : "") +
                     MathDigits(rounded ? decimal.substr(approximately.size()) : decimal) + "\\right)";
        }
        return latex;
    }
    case Atom::Kind::Fraction: {
        const NumberTexts over = Texts(atom.piece->number, style);
        // The numerator's sign moves in front of the long bar, so only its magnitude goes above;
        // the denominator keeps its own sign. −5 over 37/144 gives "-\frac{5}{\frac{37}{144}}".
        return std::string(over.negative ? "-" : "") + "\\frac{" + Magnitude(over) + "}{" +
               Signed(atom.denominator->number, style) + "}";
    }
    case Atom::Kind::Group:
        for (const Atom& inner : atom.inner) latex += AtomLatex(inner, style);
        latex = "\\left(" + latex + "\\right)";
        break;
    case Atom::Kind::Matrix: return MatrixLatex(*atom.piece->matrix, style);
    }
    if (!atom.subscript.empty()) latex = "{" + latex + "}_" + Script(atom.subscript);
    // With a subscript already there the base is not braced again: "{x}_{1}^{2}" sets the two
    // scripts one above the other, while another pair of braces would push the superscript to the
    // right of the subscript.
    if (!atom.superscript.empty()) latex = (atom.subscript.empty() ? "{" + latex + "}" : latex) + "^" + Script(atom.superscript);
    return latex;
}

std::string Paragraph(const linalg::ReportLine& line, const linalg::NumberStyle& style) {
    std::string latex;
    for (const Segment& segment : Segments(line)) {
        if (segment.prose) {
            latex += Prose(segment.text);
            continue;
        }
        for (const Part& part : Parts(segment.formula, style, kLineWidthEm)) {
            std::string math;
            for (const Atom& atom : part.formula) math += AtomLatex(atom, style);
            // The blank after the closing brace is where TeX may break the line between two boxes.
            latex += "\\term{" + math + "} ";
        }
    }
    const std::string before = line.pageBreakBefore ? "\\newpage\n" : "";
    // Placed after the blank line that ends the paragraph, where \nopagebreak acts on the gap
    // before the next one.
    const std::string after = line.keepWithNext ? "\\nopagebreak\n" : "";
    // A line without content still leaves a vertical gap, and keeps its page break and
    // keep-with-next commands.
    if (latex.empty()) return before + "\\medskip\n\n" + after;
    if (IsHeading(line)) return before + "\\medskip\\textbf{" + latex + "}\n\n" + after;
    return before + latex + "\n\n" + after;
}

}  // namespace

std::string LatexReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    std::string latex = kPreamble;
    for (const linalg::ReportLine& line : lines) latex += Paragraph(line, style);
    return latex + "\\end{document}\n";
}

}  // namespace markup
