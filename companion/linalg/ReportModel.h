#pragma once
// A worked report as a list of steps: each line a caption, a sentence, an
// answer, or a display of text, exact numbers and matrices side by side.
// Numbers stay exact values until a rendering writes them in a style, so the
// same steps become plain text, a typeset page or a file format, and tests
// read the values themselves.
//
//   ReportBuilder report;
//   report.Caption("Визначник");
//   report.Display().Text("Δ = ").Determinant(a).Text(" = ").Number(-2);
//
// Texts are UTF-8 with the report's notation written out (Δ, Aᵀ, A⁻¹, "−");
// "_" followed by digits marks a subscript ("Δ_1", "R_2"): rendered as
// subscript digits in plain text, <sub> or a MathML subscript in HTML and
// _{…} in LaTeX.

#include <optional>
#include <string>
#include <vector>

#include "companion/linalg/Solution.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"

namespace linalg {

struct MatrixBlock {
    enum class Frame { Parentheses, Bars };
    explicit MatrixBlock(Matrix values_, Frame frame_ = Frame::Parentheses, int barBeforeColumn_ = -1,
                         std::vector<std::pair<int, int>> marked_ = {})
        : values(std::move(values_)), frame(frame_), barBeforeColumn(barBeforeColumn_), marked(std::move(marked_)) {}
    Matrix values;
    Frame frame = Frame::Parentheses;
    int barBeforeColumn = -1;                 // the bar of an augmented matrix; -1 for none
    std::vector<std::pair<int, int>> marked;  // pivots (row, column), set in brackets or bold
};

struct Piece {
    enum class Kind { Text, Number, Matrix };
    Kind kind = Kind::Text;
    std::string text;               // Text
    Rational number;                // Number: the fraction in lowest terms
    bool withDecimal = false;       // Number: its decimal beside it, "1/3 (≈0.333333333333333)"
    bool bracketNegative = false;   // Number: "(−3)" where it follows an operator
    std::optional<MatrixBlock> matrix;
};

struct ReportLine {
    enum class Kind {
        Caption,  // a heading, bold
        Display,  // text, numbers and matrices side by side
        Answer,   // an answer line; in plain text ASCII names and minus ("x1 = -1/2 (-0.5)")
        Verdict,  // the caption over the answer lines, bold, its names as in the answer lines
    };
    Kind kind = Kind::Display;
    std::vector<Piece> pieces;
    // On paper: no page ends after this line (the lines of a task sheet's
    // variant stay on one page), and this line begins a page.
    bool keepWithNext = false;
    bool pageBreakBefore = false;
};

// What a method found, for whoever needs the values rather than the text.
struct Outcome {
    std::optional<Rational> determinant;
    std::optional<Matrix> matrix;  // Aᵀ, A⁻¹, or the echelon form the rank is read from
    std::optional<Solution> solution;
    int rankA = -1;
    int rankAugmented = -1;        // -1 when b was not given
};

class DisplayBuilder {
public:
    explicit DisplayBuilder(ReportLine& line) : line_(line) {}
    DisplayBuilder& Text(std::string text);
    DisplayBuilder& Number(const Rational& value);
    // The value as a factor or term after an operator: negative in brackets.
    DisplayBuilder& Factor(const Rational& value);
    DisplayBuilder& NumberWithDecimal(const Rational& value);
    DisplayBuilder& Block(MatrixBlock block);
    DisplayBuilder& Brackets(const Matrix& values) { return Block(MatrixBlock(values)); }
    DisplayBuilder& Determinant(const Matrix& values) { return Block(MatrixBlock(values, MatrixBlock::Frame::Bars)); }

private:
    ReportLine& line_;
};

class ReportBuilder {
public:
    void Caption(std::string text);
    void Verdict(std::string text);
    // A sentence alone on its line.
    void Sentence(std::string text);
    void Blank() { Sentence(""); }
    DisplayBuilder Display();
    DisplayBuilder Answer();
    void Append(const std::vector<ReportLine>& lines);

    std::vector<ReportLine> lines;
};

}  // namespace linalg
