#include "companion/linalg/Work.h"

#include <stdexcept>

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Report.h"

namespace linalg {

bool NeedsSquareMatrix(Method method) {
    return method == Method::Determinant || method == Method::Cramer || method == Method::Inverse ||
           method == Method::MatrixMethod;
}

bool NeedsRightHandSide(Method method) {
    return method == Method::Cramer || method == Method::Gauss || method == Method::GaussJordan ||
           method == Method::MatrixMethod;
}

// For now the methods of orders 2 and 3 that the reports already work.
WorkedReport Work(Method method, const TypedEntries& entries, char decimalSeparator) {
    switch (method) {
    case Method::Determinant:
    case Method::Cramer:
        return WorkedReport([system = LinearSystem::FromTexts(entries.a, entries.b, decimalSeparator)](
                                const NumberStyle& style) { return CramerText(system, style); });
    case Method::Gauss:
    case Method::GaussJordan:
        return WorkedReport([system = LinearSystem::FromTexts(entries.a, entries.b, decimalSeparator)](
                                const NumberStyle& style) { return GaussJordanText(system, style); });
    case Method::Inverse:
        return WorkedReport([a = CoefficientMatrixFromTexts(entries.a, decimalSeparator)](const NumberStyle& style) {
            return InverseText(a, style);
        });
    case Method::Rank:
        return WorkedReport([system = LinearSystem::FromTexts(entries.a, entries.b, decimalSeparator)](
                                const NumberStyle&) { return RanksText(system); });
    case Method::Transpose:
        return WorkedReport([a = CoefficientMatrixFromTexts(entries.a, decimalSeparator)](const NumberStyle& style) {
            return TransposeText(a, style);
        });
    case Method::MatrixMethod:
        break;
    }
    throw std::invalid_argument("Work: this method is not worked yet");
}

std::string PlainText(const WorkedReport& report, const NumberStyle& style) { return report.Render(style).Text(); }
std::string Html(const WorkedReport& report, const NumberStyle& style) { return report.Render(style).Html(); }
std::string Latex(const WorkedReport& report, const NumberStyle& style) {
    return "\\begin{verbatim}\n" + report.Render(style).Text() + "\\end{verbatim}\n";
}

}  // namespace linalg
