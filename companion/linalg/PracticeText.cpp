/*
 * Writes values, names and substituted equations for practice sentences, with indices counted from
 * 0 in code and from 1 in text.
 */
#include "companion/linalg/PracticeText.h"

#include "companion/linalg/RationalText.h"

namespace linalg {

std::string SignedFraction(const Rational& value) {
    const std::string text = FractionText(value);
    // The ASCII "-" is one byte, so substr(1) drops just the sign: "-3/4" becomes "−3/4".
    return sgn(value) < 0 ? "−" + text.substr(1) : text;
}

std::string UnknownMarkup(int unknown) { return "x_" + std::to_string(unknown + 1); }

std::string ParameterMarkup(int parameter) { return "t_" + std::to_string(parameter + 1); }

// values needs an entry for each column of A; the index is not checked.
Rational RowTimes(const Matrix& a, int row, const std::vector<Rational>& values) {
    Rational sum = 0;
    for (int column = 0; column < a.Columns(); ++column) sum += a(row, column) * values[column];
    return sum;
}

std::string SubstitutionText(const Matrix& a, int row, const std::vector<Rational>& values) {
    // Brackets keep a minus from standing directly after "+" or "·".
    const auto factor = [](const Rational& v) { return sgn(v) < 0 ? "(" + SignedFraction(v) + ")" : SignedFraction(v); };
    std::string text;
    for (int column = 0; column < a.Columns(); ++column)
        text += (column > 0 ? " + " : "") + factor(a(row, column)) + "·" + factor(values[column]);
    return text + " = " + SignedFraction(RowTimes(a, row, values));
}

}  // namespace linalg
