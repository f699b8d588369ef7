#include "companion/linalg/Report.h"

#include "companion/linalg/Determinants.h"
#include "companion/linalg/Inverse.h"
#include "companion/linalg/MatrixText.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/RowReduction.h"
#include "rtl/Win1251.h"

namespace linalg {

namespace {

const char* const kUnknownNames[] = {"x", "y", "z"};
const char* const kParameterNames[] = {"t", "s", "u"};

std::string Text(const char* utf8) { return rtl::Win1251FromUtf8(utf8); }

// "1 - t + 3/2·s", "-t", "0".
std::string ExpressionText(const AffineExpression& expression) {
    std::string text = sgn(expression.constant) != 0 ? FractionText(expression.constant) : "";
    for (size_t k = 0; k < expression.coefficients.size(); ++k) {
        const Rational& coefficient = expression.coefficients[k];
        if (sgn(coefficient) == 0) continue;
        const bool negative = sgn(coefficient) < 0;
        if (text.empty())
            text += negative ? "-" : "";
        else
            text += negative ? " - " : " + ";
        text += TermText(abs(coefficient), kParameterNames[k]);
    }
    return text.empty() ? "0" : text;
}

}  // namespace

std::string DeterminantsText(const LinearSystem& system, char decimalSeparator) {
    std::string text = Text("Визначник D = ") + NumberText(Determinant(system.A()), decimalSeparator) + "\n";
    text += Text("Допоміжні визначники:\n");
    const auto determinants = CramerDeterminants(system);
    for (size_t j = 0; j < determinants.size(); ++j)
        text += std::string("D") + kUnknownNames[j] + " = " + NumberText(determinants[j], decimalSeparator) + "\n";
    return text;
}

std::string TransposeText(const Matrix& a, char decimalSeparator) {
    return Text("Транспонована матриця:\n") + MatrixText(Transpose(a), decimalSeparator);
}

std::string InverseText(const Matrix& a, char decimalSeparator) {
    const auto inverse = Inverse(a);
    if (!inverse) return Text("Матриця вироджена: оберненої не існує\n");
    return Text("Обернена матриця:\n") + MatrixText(*inverse, decimalSeparator);
}

std::string RanksText(const LinearSystem& system) {
    return Text("Ранг A = ") + std::to_string(Rank(system.A())) + "\n" + Text("Ранг (A | b) = ") +
           std::to_string(Rank(system.Augmented())) + "\n";
}

std::string StepsText(const Elimination& elimination) {
    std::string text = Text("Розширена матриця (A | b):\n") + AugmentedMatrixText(elimination.augmented);
    for (size_t i = 0; i < elimination.steps.size(); ++i) {
        const EliminationStep& step = elimination.steps[i];
        text += "\n" + Text("Крок ") + std::to_string(i + 1) + ": " + RowOperationText(step.operation) + "\n";
        text += AugmentedMatrixText(step.after);
    }
    return text;
}

std::string SolutionText(const Solution& solution, char decimalSeparator) {
    switch (solution.kind) {
    case Solution::Kind::None:
        return Text("Система не має розв'язків\n");
    case Solution::Kind::Unique: {
        std::string text = Text("Єдиний розв'язок:\n");
        for (size_t i = 0; i < solution.unknowns.size(); ++i)
            text += std::string(kUnknownNames[i]) + " = " +
                    NumberText(solution.unknowns[i].constant, decimalSeparator) + "\n";
        return text;
    }
    case Solution::Kind::Infinite: {
        std::string text = Text("Загальний розв'язок (вільні невідомі: ");
        for (size_t k = 0; k < solution.freeUnknowns.size(); ++k)
            text += (k > 0 ? ", " : "") + std::string(kUnknownNames[solution.freeUnknowns[k]]);
        text += "):\n";
        for (size_t i = 0; i < solution.unknowns.size(); ++i)
            text += std::string(kUnknownNames[i]) + " = " + ExpressionText(solution.unknowns[i]) + "\n";
        return text;
    }
    }
    return {};
}

std::string GaussJordanText(const LinearSystem& system, char decimalSeparator) {
    const Elimination elimination = SolveByGaussJordan(system);
    return StepsText(elimination) + "\n" + SolutionText(elimination.solution, decimalSeparator);
}

std::string ReportText(const LinearSystem& system, char decimalSeparator) {
    return DeterminantsText(system, decimalSeparator) + "\n" + TransposeText(system.A(), decimalSeparator) + "\n" +
           InverseText(system.A(), decimalSeparator) + "\n" + RanksText(system) + "\n" +
           GaussJordanText(system, decimalSeparator);
}

}  // namespace linalg
