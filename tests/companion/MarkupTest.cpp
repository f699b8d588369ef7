// The report's markup on a few fixtures each: where prose ends and a formula
// begins, where a long formula breaks, and how each markup spells a matrix,
// a determinant, an augmented bar, a fraction and a subscript. What readers
// make of whole files is checked in report-formats.py.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "companion/linalg/Work.h"
#include "companion/markup/DocxReport.h"
#include "companion/markup/Formula.h"
#include "companion/markup/HtmlReport.h"
#include "companion/markup/LatexReport.h"
#include "companion/markup/MathMl.h"
#include "companion/markup/Omml.h"
#include "companion/markup/OdtReport.h"
#include "companion/markup/ReportFormats.h"
#include "companion/markup/RtfReport.h"
#include "companion/markup/StarMath.h"

namespace {

using linalg::MatrixBlock;
using linalg::Rational;
using markup::Atom;

// Every expected string that holds a number is written for this one style, with a point as the
// decimal separator and fractions kept as fractions: Rational(-3, 4) must come out as 3 over 4
// behind a minus.
const linalg::NumberStyle kStyle = linalg::NumberStyle::Whole('.');

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The first row sets the column count, so the list needs at least one row and no later row may be
// longer than the first.
linalg::Matrix Values(std::initializer_list<std::initializer_list<int>> rows) {
    linalg::Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (int value : row) m(i, j++) = value;
        ++i;
    }
    return m;
}

// Texts of the atoms, with "#" for a number and "M" for a matrix, each after
// "|" where the line may break before it, else after a space.
std::string Spelled(const markup::Formula& formula) {
    std::string text;
    for (const Atom& atom : formula) {
        // Only the possibility of a break is written; atoms with different positive ranks look the
        // same here.
        text += atom.breakRank > 0 ? "|" : " ";
        // A group calls Spelled again for its inner atoms, so (1/Δ) becomes "( 1 / Δ )", and a
        // break allowed inside the brackets would show as "|" there too.
        text += atom.kind == Atom::Kind::Number     ? "#"
                : atom.kind == Atom::Kind::Fraction ? "#/#"
                : atom.kind == Atom::Kind::Matrix   ? "M"
                : atom.kind == Atom::Kind::Group    ? "(" + Spelled(atom.inner) + " )"
                                                    : atom.text;
        // Scripts follow their atom with no space and without the brackets of the source, so
        // "^(i+j)" on a bracket is spelled ")^i+j".
        if (!atom.subscript.empty()) text += "_" + atom.subscript;
        if (!atom.superscript.empty()) text += "^" + atom.superscript;
    }
    return text;
}

struct SegmentCase {
    const char* text;
    std::vector<std::string> segments;  // prose as it is, a formula "<…>" as Spelled writes it
};

// Each text becomes one line of a report, is cut into segments and spelled back. The second case
// shows where the cut falls: the comma after "0" stays in the formula, while the space after it
// opens the prose.
TEST(Segments, ProseStaysTextAndTheRestBecomesAtoms) {
    const SegmentCase cases[] = {
        {"Перевірка підстановкою:", {"Перевірка підстановкою:"}},
        {"Δ ≠ 0, тож розв'язок єдиний:", {"< Δ|≠ 0 ,>", " тож розв'язок єдиний:"}},
        {"R_2 − 3R_1 → R_2", {"< R_2|− 3 R_1|→ R_2>"}},
        {"A⁻¹ = (1/Δ)·adj A", {"< A^−1|= ( 1 / Δ )|· adj A>"}},
        {"x = 1 - t", {"< x|= 1|− t>"}},
        {"= −3 (−1)^3", {"< = − 3 ( − 1 )^3>"}},
        {"Допоміжний визначник Δ_12:", {"Допоміжний визначник Δ_12:"}},
        // A Latin word joined to a Ukrainian one by a hyphen is prose, never "LU −".
        {"LU-розклад матриці", {"LU-розклад матриці"}},
        {"Метод: LU-розклад", {"Метод: LU-розклад"}},
        // The cofactor rule: letter subscripts, a superscript group on the bracket.
        {"A_ij = (−1)^(i+j)·M_ij", {"< A_ij|= ( − 1 )^i+j|· M_ij>"}},
        {"A_12 = (−1)^(1+2)·M_12", {"< A_12|= ( − 1 )^1+2|· M_12>"}},
        {"rank (A | b) = 2 (опорних елементів)", {"< rank ( A | b )|= 2>", " (опорних елементів)"}},
    };
    for (const SegmentCase& c : cases) {
        SCOPED_TRACE(c.text);
        // A new builder for each case keeps the case's text at lines[0].
        linalg::ReportBuilder report;
        report.Sentence(c.text);
        std::vector<std::string> segments;
        for (const markup::Segment& segment : markup::Segments(report.lines[0]))
            segments.push_back(segment.prose ? segment.text : "<" + Spelled(segment.formula) + ">");
        EXPECT_EQ(segments, c.segments);
    }
}

TEST(Segments, ProseKeepsItsSubscriptsApart) {
    // The four runs are "визначник Δ", "12", ": R" and "3": a subscript ends at the first
    // character that is not part of it, and the text between two subscripts is a run of its own.
    const std::vector<linalg::ScriptRun> runs = markup::ProseRuns("визначник Δ_12: R_3");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "визначник Δ");
    EXPECT_EQ(runs[1].text, "12");
    EXPECT_EQ(runs[1].position, linalg::ScriptPosition::Subscript);
    EXPECT_EQ(runs[3].text, "3");
}

// A sum too wide for the line breaks before its operators, outside brackets
// first, then inside them; nothing is lost and a bracket split from its
// partner is marked.
TEST(Parts, ALongSumBreaksBetweenTermsAndLosesNothing) {
    // Twelve terms of 30 digits stand in one bracket, with a limit of 36 for the line. A term with
    // its operator just fits, two terms do not, so the sum has to break inside the bracket.
    linalg::ReportBuilder report;
    auto line = report.Display();
    line.Text("Δ = (");
    for (int k = 0; k < 12; ++k) line.Text(k ? " + " : "").Number(Rational(mpz_class("123456789012345678901234567890")));
    line.Text(")/").Number(7);
    const markup::Formula formula = markup::Segments(report.lines[0])[0].formula;
    const std::vector<markup::Part> parts = markup::Parts(formula, kStyle, 36);
    ASSERT_GT(parts.size(), 2u);
    size_t atoms = 0;
    // The atom counts of the parts must add up to that of the whole formula, which catches an atom
    // dropped or repeated at a break. A scale of 1 shows that the sum was broken and not shrunk.
    for (const markup::Part& part : parts) {
        atoms += part.formula.size();
        EXPECT_LE(markup::EstimatedWidth(part.formula, kStyle), 36);
        EXPECT_EQ(part.scale, 1);
    }
    EXPECT_EQ(atoms, formula.size());
    EXPECT_EQ(parts[1].formula[0].text, "+") << "a continued line begins with its operator";
    // Atoms 0 to 2 of the first part are "Δ", "=" and "(". The closing bracket lands in a later
    // part, so this one must be marked as having no partner on its line.
    EXPECT_TRUE(parts.front().formula[2].unmatched) << Spelled(parts.front().formula);
    EXPECT_TRUE(markup::StartsWithRelation(parts.back().formula) || parts.back().formula[0].text == "+");
}

TEST(Parts, ATermWiderThanTheLineIsSetSmaller) {
    // A matrix cannot be broken between its columns, so shrinking is what remains. Six entries of
    // 30 digits need about 180 digits side by side, and 36 / 180 = 0.2 lies within the bounds
    // checked below, which leave room for signs, gaps and brackets.
    linalg::ReportBuilder report;
    linalg::Matrix wide(1, 6);
    for (int j = 0; j < 6; ++j) wide(0, j) = Rational(mpz_class("-123456789012345678901234567890"));
    report.Display().Text("A = ").Brackets(wide);
    const std::vector<markup::Part> parts = markup::Parts(markup::Segments(report.lines[0])[0].formula, kStyle, 36);
    // The break comes before "=", so "A" stands alone at full size and only the part with the
    // matrix is set smaller.
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].scale, 1);
    EXPECT_LT(parts[1].scale, 0.5);
    EXPECT_GT(parts[1].scale, 0.1);
    // The digits allowed in a row shrink with the scale and are rounded down: a scale of 0.2 would
    // give 6.
    EXPECT_EQ(markup::DigitsPerRow(parts[1], kStyle), static_cast<size_t>(std::floor(30 * parts[1].scale)));
}

// Appends a line "Δ_1 = block = −3/4" and returns its formula, so one call covers a subscript, a
// matrix and a negative fraction. It reads the last line, not the first, so a test may call it
// repeatedly on one report.
markup::Formula Display(linalg::ReportBuilder& report, const MatrixBlock& block) {
    report.Display().Text("Δ_1 = ").Block(block).Text(" = ").Number(Rational(-3, 4));
    return markup::Segments(report.lines.back())[0].formula;
}

TEST(MathMl, DeterminantsHaveBarsMatricesBracketsAndFractionsStack) {
    linalg::ReportBuilder report;
    const std::string determinant = markup::MathMl(
        Display(report, MatrixBlock(Values({{1, 2}, {3, 4}}), MatrixBlock::Frame::Bars)), kStyle,
        markup::MathMlFlavour::Browser, 1);
    // At scale 1 the math element carries no font size; the second formula below, at 0.5, must
    // state 50%.
    EXPECT_TRUE(determinant.starts_with("<math displaystyle=\"true\"><msub><mi>Δ</mi><mn>1</mn></msub><mo>=</mo>"));
    EXPECT_TRUE(Contains(determinant, "<mo fence=\"true\" stretchy=\"true\">|</mo><mtable"));
    // The minus stands before the fraction as an operator, and the numerator is the bare 3.
    EXPECT_TRUE(Contains(determinant, "<mrow><mo>−</mo><mrow><mfrac><mn>3</mn><mn>4</mn></mfrac></mrow></mrow>"));
    const std::string matrix = markup::MathMl(Display(report, MatrixBlock(Values({{1, 2}, {3, 4}}))), kStyle,
                                              markup::MathMlFlavour::Browser, 0.5);
    EXPECT_TRUE(matrix.starts_with("<math displaystyle=\"true\" style=\"font-size: 50%\">"));
    EXPECT_TRUE(Contains(matrix, "<mo fence=\"true\" stretchy=\"true\">(</mo><mtable"));
}

// The browser draws the augmented bar as a cell border; the formula editor,
// which draws none, gets a column of bars, and its determinant bars as a fence.
TEST(MathMl, TheAugmentedBarAndPivotsInEachFlavour) {
    linalg::ReportBuilder report;
    // The 2 puts the bar after the second column, so the cells of the third, 5 and 6, are the ones
    // beside it. The pair {0, 0} marks the top left entry, 1, as a pivot to be framed.
    const markup::Formula formula =
        Display(report, MatrixBlock(Values({{1, 2, 5}, {0, 3, 6}}), MatrixBlock::Frame::Parentheses, 2, {{0, 0}}));
    const std::string browser = markup::MathMl(formula, kStyle, markup::MathMlFlavour::Browser, 1);
    EXPECT_TRUE(Contains(browser, "<mtd style=\"border-left: 1px solid; padding-left: 0.6em\"><mn>5</mn></mtd>"));
    EXPECT_TRUE(Contains(browser, "<mtd><mrow style=\"border: 1px solid; padding: 0.1em 0.25em\"><mn>1</mn></mrow></mtd>"))
        << browser;
    const std::string editor = markup::MathMl(formula, kStyle, markup::MathMlFlavour::FormulaEditor, 1);
    EXPECT_TRUE(Contains(editor, "<mtd><mtext>|</mtext></mtd><mtd><mn>5</mn></mtd>")) << editor;
    EXPECT_TRUE(Contains(editor, "<mfenced open=\"(\" close=\")\"><mtable"));
    EXPECT_TRUE(Contains(editor, "<mtd><menclose notation=\"box\"><mn>1</mn></menclose></mtd>")) << editor;
    EXPECT_TRUE(editor.starts_with("<math xmlns=\"http://www.w3.org/1998/Math/MathML\""));
    // The formula editor builds its formula from the annotation.
    EXPECT_TRUE(Contains(editor, "</mrow><annotation encoding=\"StarMath 5.0\">{%DELTA}_{1} = left ( matrix{left lline overline "
                                 "underline {{1}} right rline # {2} # &quot;∣&quot; # {5} ## {0} # {3} # &quot;∣&quot; # {6}} right ) = {-{{3} over {4}}}</annotation></semantics></math>"))
        << editor;
}

// The formula editor's text braces every group, so no term after a fraction
// is taken into it, and spells the operators it would otherwise read as
// spacing ("~") or as the start of a bracket pair ("|").
TEST(StarMath, EveryGroupIsBracedAndEveryOperatorSpelled) {
    // Number writes a negative value bare, while Factor puts it in brackets. In the third case the
    // minus of −5/72 moves in front of the whole quotient. The last case begins with a relation,
    // so an empty group "{}" has to stand in for its missing left side.
    const struct {
        std::function<void(linalg::DisplayBuilder&)> write;
        const char* starMath;
    } cases[] = {
        {[](auto& d) { d.Number(Rational(2, 3)).Text(" + ").Number(Rational(7, 96)); }, "{{2} over {3}} + {{7} over {96}}"},
        {[](auto& d) { d.Number(1).Text(" − ").Factor(Rational(-7, 12)); }, "{1} - left( {-{{7} over {12}}} right)"},
        {[](auto& d) { d.Number(Rational(-5, 72)).Text("/").Number(Rational(37, 144)); },
         "{-{{{5} over {72}} over {{37} over {144}}}}"},
        {[](auto& d) { d.Text("A_ij = (−1)^(i+j)·M_ij"); },
         "{A}_{ij} = {left( - 1 right)}^{i + j} cdot {M}_{ij}"},
        {[](auto& d) { d.Text("Aᵀ ~ A⁻¹ | b"); }, "{A}^{\"T\"} sim {A}^{-1} divides b"},
        {[](auto& d) { d.Text("det A ≠ 0, rank A = 2"); }, "func det A neq 0 \",\" func rank A = 2"},
        {[](auto& d) { d.Text("= ").Number(Rational(1, 3)); }, "{} = {{1} over {3}}"},
    };
    for (const auto& c : cases) {
        linalg::ReportBuilder report;
        auto line = report.Display();
        c.write(line);
        EXPECT_EQ(markup::StarMath(markup::Segments(report.lines[0])[0].formula, kStyle, 1), c.starMath);
    }
}

TEST(Omml, MatricesInDelimitersFractionsAndSubscripts) {
    linalg::ReportBuilder report;
    const markup::Formula formula = Display(report, MatrixBlock(Values({{1, 2}, {3, 4}}), MatrixBlock::Frame::Bars));
    // The last argument is the number of digits a row may hold; 0 leaves numbers in one piece.
    const std::string xml = markup::Omml(formula, kStyle, 0);
    EXPECT_TRUE(xml.starts_with("<m:oMath><m:sSub><m:e><m:r><m:t xml:space=\"preserve\">Δ</m:t></m:r></m:e>"));
    EXPECT_TRUE(Contains(xml, "<m:d><m:dPr><m:begChr m:val=\"|\"/><m:endChr m:val=\"|\"/></m:dPr><m:e><m:m>"));
    EXPECT_TRUE(Contains(xml, "<m:f><m:num><m:r><m:t xml:space=\"preserve\">3</m:t></m:r></m:num>"));
    const std::string rtf = markup::RtfMath(formula, kStyle, 0);
    EXPECT_TRUE(rtf.starts_with("{\\mmath{\\*\\moMath {\\msSub {\\me {\\mr \\u916?}}")) << rtf;
    EXPECT_TRUE(Contains(rtf, "{\\md {\\mdPr {\\mbegChr |}{\\mendChr |}}"));
}

// Twenty digits in rows of at most 8 give rows of 8, 8 and 4, stacked as an equation array.
TEST(Omml, LongNumbersGoOnInRowsBelow) {
    linalg::ReportBuilder report;
    report.Display().Number(Rational(mpz_class("12345678901234567890")));
    const std::string xml = markup::Omml(markup::Segments(report.lines[0])[0].formula, kStyle, 8);
    EXPECT_TRUE(Contains(xml, "<m:eqArr><m:e><m:r><m:t xml:space=\"preserve\">12345678</m:t></m:r></m:e><m:e>"
                              "<m:r><m:t xml:space=\"preserve\">90123456</m:t></m:r></m:e><m:e><m:r>"
                              "<m:t xml:space=\"preserve\">7890</m:t></m:r></m:e></m:eqArr>"))
        << xml;
}

TEST(Rtf, TextOutsideAsciiIsEscaped) {
    EXPECT_EQ(markup::RtfEscaped("a{b}\\ Δ−ї 𝑥"), "a\\{b\\}\\\\ \\u916?\\u8722?\\u1111? \\u-10187?\\u-9115?");
}

// The system x + 2y = 5, 3x + y/2 = 6, solved with its steps. The tests of whole files share it;
// its 1/2 puts a fraction inside a matrix.
linalg::WorkedReport GaussReport() {
    return linalg::Work(linalg::Method::Gauss, {{{"1", "2"}, {"3", "1/2"}}, {"5", "6"}}, '.');
}

TEST(Files, HtmlIsOnePageWithEveryFormulaAsMathMl) {
    const std::string html = markup::HtmlReport(GaussReport().Lines(), kStyle);
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>\n<html lang=\"uk\">"));
    EXPECT_TRUE(Contains(html, "<p class=\"heading\">Розширена матриця системи (A | b):</p>"));
    EXPECT_TRUE(Contains(html, "@page { size: A4; margin: 2cm; }"));
    // Here the 1 has no frame, as in the matrix before elimination; the next check looks for the
    // same entry framed as a pivot.
    EXPECT_TRUE(Contains(html, "<mtr><mtd><mn>1</mn></mtd><mtd><mn>2</mn></mtd>"
                               "<mtd style=\"border-left: 1px solid; padding-left: 0.6em\"><mn>5</mn></mtd></mtr>"))
        << "the augmented matrix, its bar a cell border";
    EXPECT_TRUE(Contains(html, "<mtd><mrow style=\"border: 1px solid; padding: 0.1em 0.25em\"><mn>1</mn></mrow></mtd>"))
        << "a pivot, framed";
    EXPECT_TRUE(Contains(html, "<msub><mi>R</mi><mn>2</mn></msub>")) << "a row operation's subscript";
    EXPECT_TRUE(html.ends_with("</body>\n</html>\n"));
}

TEST(Files, HtmlProseIsEscapedWithItsSubscripts) {
    EXPECT_EQ(markup::HtmlProse("R_2 ↔ R_1 & <"), "R<sub>2</sub> ↔ R<sub>1</sub> &amp; &lt;");
}

// The package's first entry is "mimetype", stored, so that its type stands
// at offset 38; each formula is an object the manifest lists.
TEST(Files, OdtBeginsWithItsTypeAndListsEveryFormulaObject) {
    const std::string odt = markup::OdtReport(GaussReport().Lines(), kStyle);
    // A ZIP entry begins with a 30-byte header, followed by its name and then its data. "mimetype"
    // has 8 letters and the type 39, which makes the 47 bytes compared. An extra field or
    // compression would shift or change them.
    EXPECT_EQ(odt.substr(30, 47), "mimetypeapplication/vnd.oasis.opendocument.text");
    // Entry names stand uncompressed in a ZIP package, so a plain search finds them even where the
    // contents are packed.
    EXPECT_TRUE(Contains(odt, "Object 1/content.xml"));
    EXPECT_TRUE(Contains(odt, "META-INF/manifest.xml"));
}

TEST(Files, LatexSetsEachTermInABoxThatFitsTheLine) {
    const std::string latex = markup::LatexReport(GaussReport().Lines(), kStyle);
    EXPECT_TRUE(Contains(latex, "\\usepackage[T2A]{fontenc}"));
    EXPECT_TRUE(Contains(latex, "\\renewcommand\\arraystretch{1.8}"));
    // The column pattern "cc|c" draws the augmented bar, so the cells themselves need no mark for
    // it.
    EXPECT_TRUE(Contains(latex, "\\term{\\left(\\begin{array}{cc|c}1 & 2 & 5 \\\\ 3 & \\dfrac{1}{2} & 6\\end{array}\\right)}"))
        << latex;
    // This is the end of the step R_2 − 3R_1 → R_2, which clears the 3 under the first pivot.
    EXPECT_TRUE(Contains(latex, "{R}_{1}\\rightarrow {R}_{2}")) << latex;
    EXPECT_TRUE(latex.ends_with("\\end{document}\n"));
}

// Names and file endings are looked up separately: "latex" is a name but not an ending, and "TEX"
// shows that the case of an ending does not matter. RTF has a writer but cannot be chosen by name.
TEST(Files, FormatsByNameAndByEnding) {
    EXPECT_EQ(markup::FormatNamed("docx"), markup::ReportFormat::Docx);
    EXPECT_EQ(markup::FormatNamed("latex"), markup::ReportFormat::Latex);
    EXPECT_EQ(markup::FormatNamed("pdf"), markup::ReportFormat::Pdf);
    EXPECT_EQ(markup::FormatNamed("rtf"), std::nullopt);
    EXPECT_EQ(markup::FormatOfEnding("TEX"), markup::ReportFormat::Latex);
    EXPECT_EQ(markup::FormatOfEnding("htm"), markup::ReportFormat::Html);
    EXPECT_EQ(markup::FormatOfEnding("latex"), std::nullopt);
    EXPECT_TRUE(Contains(markup::Written(markup::ReportFormat::Docx, GaussReport().Lines(), kStyle), "word/document.xml"));
}

}  // namespace
