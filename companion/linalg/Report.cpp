/*
 * Writes the results for a linear system as sections of Ukrainian text. Each section function
 * computes or receives exact values, formats them in the given NumberStyle and returns a Document;
 * ReportText joins the sections with blank lines. GaussJordanText eliminates once and feeds the
 * same Elimination to both the steps and the solution, so the two agree.
 */
#include "companion/linalg/Report.h"

#include "companion/linalg/Determinants.h"
#include "companion/linalg/Inverse.h"
#include "companion/linalg/MatrixText.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Worked.h"

namespace linalg {

namespace {

// Indexed by a coefficient's position in AffineExpression, so an expression may have at most three
// coefficients.
const char* const kParameterNames[] = {"t", "s", "u"};

// "1 - t + 3/2·s", "-t", "0".
std::string ExpressionText(const AffineExpression& expression, const NumberStyle& style) {
    // A zero constant leaves the text empty, and that is how the loop knows that the first term
    // written needs no " + " before it.
    std::string text = sgn(expression.constant) != 0 ? FractionText(expression.constant, style) : "";
    for (size_t k = 0; k < expression.coefficients.size(); ++k) {
        const Rational& coefficient = expression.coefficients[k];
        if (sgn(coefficient) == 0) continue;
        // The sign is written here and TermText gets the magnitude. Constant 0 with coefficients
        // -1 and 2 gives "-t + 2·s": a bare "-" before the first term, a spaced " + " before the
        // second.
        const bool negative = sgn(coefficient) < 0;
        if (text.empty())
            text += negative ? "-" : "";
        else
            text += negative ? " - " : " + ";
        text += TermText(abs(coefficient), kParameterNames[k], style);
    }
    // Nothing was written when the constant and the coefficients are all zero, yet the line still
    // needs a value.
    return text.empty() ? "0" : text;
}

}  // namespace

Document DeterminantsText(const LinearSystem& system, const NumberStyle& style) {
    Document report;
    report.Line("Визначник D = " + NumberText(Determinant(system.A()), style));
    report.Caption("Допоміжні визначники:");
    const auto determinants = CramerDeterminants(system);
    // The determinant at index j belongs to unknown j, so the index also picks the name after "D".
    for (size_t j = 0; j < determinants.size(); ++j)
        report.Line("D" + UnknownName(static_cast<int>(j), system.Order()) + " = " + NumberText(determinants[j], style));
    return report;
}

Document TransposeText(const Matrix& a, const NumberStyle& style) {
    return Document().Caption("Транспонована матриця:").Lines(MatrixText(Transpose(a), style));
}

Document InverseText(const Matrix& a, const NumberStyle& style) {
    const auto inverse = Inverse(a);
    // An empty result means that the matrix is singular, and the section is then this one
    // sentence.
    if (!inverse) return Document().Line("Матриця вироджена: оберненої не існує");
    return Document().Caption("Обернена матриця:").Lines(MatrixText(*inverse, style));
}

Document RanksText(const LinearSystem& system) {
    return Document()
        .Line("Ранг A = " + std::to_string(Rank(system.A())))
        .Line("Ранг (A | b) = " + std::to_string(Rank(system.Augmented())));
}

Document StepsText(const Elimination& elimination, const NumberStyle& style) {
    Document report;
    // The starting matrix comes first, then each operation with the matrix it produced, so a
    // reader can check a step against the matrix just above it. A system that needs no operations
    // shows the starting matrix alone.
    report.Caption("Розширена матриця (A | b):").Lines(AugmentedMatrixText(elimination.augmented, style));
    for (size_t i = 0; i < elimination.steps.size(); ++i) {
        const EliminationStep& step = elimination.steps[i];
        report.Blank().Caption("Крок " + std::to_string(i + 1) + ": " + RowOperationText(step.operation, style));
        report.Lines(AugmentedMatrixText(step.after, style));
    }
    return report;
}

Document SolutionText(const Solution& solution, const NumberStyle& style) {
    Document report;
    switch (solution.kind) {
    case Solution::Kind::None:
        report.Caption("Система не має розв'язків");
        break;
    case Solution::Kind::Unique:
        report.Caption("Єдиний розв'язок:");
        // With a unique solution no parameters remain, so the constant of each expression is the
        // whole value and can be shown with its decimal.
        for (size_t i = 0; i < solution.unknowns.size(); ++i)
            report.Line(UnknownName(static_cast<int>(i), static_cast<int>(solution.unknowns.size())) + " = " + NumberText(solution.unknowns[i].constant, style));
        break;
    case Solution::Kind::Infinite: {
        std::string caption = "Загальний розв'язок (вільні невідомі: ";
        // Names the free unknowns in their stored order, separated by commas.
        for (size_t k = 0; k < solution.freeUnknowns.size(); ++k)
            caption += (k > 0 ? ", " : "") + UnknownName(solution.freeUnknowns[k], static_cast<int>(solution.unknowns.size()));
        report.Caption(caption + "):");
        // Every unknown gets a line, the free ones included; the values are expressions in the
        // parameters, written as fractions without decimals.
        for (size_t i = 0; i < solution.unknowns.size(); ++i)
            report.Line(UnknownName(static_cast<int>(i), static_cast<int>(solution.unknowns.size())) + " = " + ExpressionText(solution.unknowns[i], style));
        break;
    }
    }
    return report;
}

Document GaussJordanText(const LinearSystem& system, const NumberStyle& style) {
    const Elimination elimination = SolveByGaussJordan(system);
    return StepsText(elimination, style).Blank().Append(SolutionText(elimination.solution, style));
}

Document ReportText(const LinearSystem& system, const NumberStyle& style) {
    return DeterminantsText(system, style)
        .Blank()
        .Append(TransposeText(system.A(), style))
        .Blank()
        .Append(InverseText(system.A(), style))
        .Blank()
        .Append(RanksText(system))
        .Blank()
        .Append(GaussJordanText(system, style));
}

}  // namespace linalg
