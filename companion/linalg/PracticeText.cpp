#include "companion/linalg/PracticeText.h"

#include "companion/linalg/RationalText.h"

namespace linalg {

std::string SignedFraction(const Rational& value) {
    const std::string text = FractionText(value);
    return sgn(value) < 0 ? "−" + text.substr(1) : text;
}

std::string UnknownMarkup(int unknown) { return "x_" + std::to_string(unknown + 1); }

std::string ExpressionMarkup(const AffineExpression& expression) {
    std::string text = sgn(expression.constant) != 0 ? SignedFraction(expression.constant) : "";
    for (size_t k = 0; k < expression.coefficients.size(); ++k) {
        const Rational& c = expression.coefficients[k];
        if (sgn(c) == 0) continue;
        text += text.empty() ? (sgn(c) < 0 ? "−" : "") : (sgn(c) < 0 ? " − " : " + ");
        if (abs(c) != 1) text += FractionText(abs(c)) + "·";
        text += "t_" + std::to_string(k + 1);
    }
    return text.empty() ? "0" : text;
}

Rational RowTimes(const Matrix& a, int row, const std::vector<Rational>& values) {
    Rational sum = 0;
    for (int column = 0; column < a.Columns(); ++column) sum += a(row, column) * values[column];
    return sum;
}

std::string SubstitutionText(const Matrix& a, int row, const std::vector<Rational>& values) {
    const auto factor = [](const Rational& v) { return sgn(v) < 0 ? "(" + SignedFraction(v) + ")" : SignedFraction(v); };
    std::string text;
    for (int column = 0; column < a.Columns(); ++column)
        text += (column > 0 ? " + " : "") + factor(a(row, column)) + "·" + factor(values[column]);
    return text + " = " + SignedFraction(RowTimes(a, row, values));
}

}  // namespace linalg
