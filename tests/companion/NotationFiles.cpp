// Writes a table of formulas, one report each, in every file format, for
// notation.py to open in the formats' own readers; beside them cases.tsv
// says, for each, the formula's intended structure as Office Math holds it
// and the digits and operators a printed page shows in order.
//
//   notation_files FOLDER   -> FOLDER/<case>.odt .docx .rtf .html .tex .txt, FOLDER/cases.tsv
//
// The structure is spelled as notation.py spells Office Math:
//   frac(n,d)  a stacked fraction      X_(s) X^(s)  scripts on X
//   {(…)}      a bracketed group       matrix[a,b;c,d]  rows and cells
//   box(…)     a framed entry          a/b  a fraction set on the line
//   other text as it stands, spaces dropped; "·" for the dot operator, "|" for a bar

#include <fstream>
#include <functional>
#include <iostream>
#include <string>

#include "companion/linalg/ReportModel.h"
#include "companion/markup/ReportFormats.h"
#include "companion/markup/RtfReport.h"

namespace {

using linalg::DisplayBuilder;
using linalg::Matrix;
using linalg::MatrixBlock;
using linalg::Rational;
using linalg::ReportBuilder;

Rational Fraction(long numerator, long denominator) {
    Rational value(numerator, denominator);
    value.canonicalize();
    return value;
}

Matrix Values(std::initializer_list<std::initializer_list<Rational>> rows) {
    Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows.begin()->size()));
    int i = 0;
    for (const auto& row : rows) {
        int j = 0;
        for (const Rational& value : row) m(i, j++) = value;
        ++i;
    }
    return m;
}

std::string Digits300() {
    std::string digits;
    for (int k = 0; k < 300; ++k) digits += static_cast<char>('1' + (k * 7) % 9);
    return digits;
}

struct Case {
    const char* name;
    std::function<void(ReportBuilder&)> write;
    std::string structure;  // the formulas of the report in order, "" when it has none
    std::string printed;    // digits and operators in order, separated by spaces
    std::string prose;      // text outside the formulas, spaces dropped
};

std::vector<Case> Cases() {
    const Matrix twoByTwo = Values({{1, 2}, {3, 4}});
    return {
        {"fraction-plus", [](ReportBuilder& r) { r.Display().Number(Fraction(2, 3)).Text(" + ").Number(Fraction(7, 96)); },
         "frac(2,3)+frac(7,96)", "2 3 + 7 96", ""},
        {"fraction-minus",
         [](ReportBuilder& r) { r.Display().Number(Fraction(1, 16)).Text(" − ").Number(Fraction(7, 36)); },
         "frac(1,16)−frac(7,36)", "1 16 − 7 36", ""},
        {"fraction-minus-negative",
         [](ReportBuilder& r) { r.Display().Number(2).Text(" − ").Factor(Fraction(-7, 12)); },
         "2−{(−frac(7,12))}", "2 − − 7 12", ""},
        {"fraction-over-fraction",
         [](ReportBuilder& r) { r.Display().Text("x = ").Number(Fraction(-5, 72)).Text("/").Number(Fraction(37, 144)); },
         "x=−frac(frac(5,72),frac(37,144))", "x = − 5 72 37 144", ""},
        {"cramer-quotient",
         [](ReportBuilder& r) {
             r.Display().Text("x_1 = Δ_1/Δ = ").Number(5).Text("/").Factor(5).Text(" = ").Number(1);
         },
         "x_(1)=Δ_(1)/Δ=frac(5,5)=1", "x 1 = 1 / = 5 5 = 1", ""},
        {"cofactor-sign", [](ReportBuilder& r) { r.Display().Text("A_ij = (−1)^(i+j)·M_ij, A_12 = (−1)^(1+2)·M_12"); },
         "A_(ij)={(−1)}^(i+j)·M_(ij),A_(12)={(−1)}^(1+2)·M_(12)",
         "A ij = ( − 1 ) i + j · M ij , A 12 = ( − 1 ) 1 + 2 · M 12", ""},
        {"scripts", [](ReportBuilder& r) { r.Display().Text("Aᵀ·A⁻¹ = R_2 + x^2"); },
         "A^(T)·A^(−1)=R_(2)+x^(2)", "A T · A − 1 = R 2 + x 2", ""},
        {"tilde-chain",
         [twoByTwo](ReportBuilder& r) {
             r.Display().Brackets(twoByTwo).Text(" ~ ").Brackets(Values({{1, 2}, {0, -2}})).Text(" ~ ").Brackets(
                 Values({{1, 0}, {0, 1}}));
         },
         "{(matrix[1,2;3,4])}∼{(matrix[1,2;0,−2])}∼{(matrix[1,0;0,1])}", "1 2 3 4 ∼ 1 2 0 − 2 ∼ 1 0 0 1", ""},
        {"determinant",
         [twoByTwo](ReportBuilder& r) { r.Display().Text("Δ = ").Determinant(twoByTwo).Text(" = ").Number(-2); },
         "Δ={|matrix[1,2;3,4]|}=−2", "= 1 2 3 4 = − 2", ""},
        {"augmented-with-pivot",
         [](ReportBuilder& r) {
             r.Display().Block(MatrixBlock(Values({{3, Fraction(1, 2), 5}, {0, 1, 6}}), MatrixBlock::Frame::Parentheses, 2,
                                           {{0, 0}, {1, 1}}));
         },
         "{(matrix[box(3),frac(1,2),|,5;0,box(1),|,6])}", "3 1 2 5 0 1 6", ""},
        {"long-number", [](ReportBuilder& r) { r.Display().Text("d = ").Number(Rational(mpz_class(Digits300()))); },
         "d=" + Digits300(), "= " + Digits300(), ""},
        {"operator-names", [](ReportBuilder& r) { r.Display().Text("det A = 5, rank A = 2"); }, "detA=5,rankA=2",
         "det A = 5 , rank A = 2", ""},
        {"latin-word-heading", [](ReportBuilder& r) { r.Caption("LU-розклад матриці"); }, "", "",
         "LU-розкладматриці"},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: notation_files FOLDER\n";
        return 2;
    }
    const std::string folder = argv[1];
    const linalg::NumberStyle style = linalg::NumberStyle::Whole('.');
    std::ofstream table(folder + "/cases.tsv");
    for (const Case& c : Cases()) {
        ReportBuilder report;
        c.write(report);
        for (const auto& [format, ending] : {std::pair{markup::ReportFormat::Odt, "odt"}, {markup::ReportFormat::Docx, "docx"},
                                             {markup::ReportFormat::Html, "html"}, {markup::ReportFormat::Latex, "tex"},
                                             {markup::ReportFormat::Text, "txt"}}) {
            std::ofstream file(folder + "/" + c.name + "." + ending, std::ios::binary);
            file << markup::Written(format, report.lines, style);
        }
        std::ofstream(folder + "/" + c.name + ".rtf", std::ios::binary) << markup::RtfReport(report.lines, style);
        table << c.name << '\t' << c.structure << '\t' << c.printed << '\t' << c.prose << '\n';
    }
    return table ? 0 : 1;
}
