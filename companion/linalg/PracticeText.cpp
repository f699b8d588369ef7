#include "companion/linalg/PracticeText.h"

#include <cctype>

#include "companion/linalg/RationalText.h"

namespace linalg {

std::string PlainNotation(std::string_view text) {
    static const std::pair<std::string_view, std::string_view> kSpellings[] = {
        {"₀", "0"}, {"₁", "1"}, {"₂", "2"}, {"₃", "3"}, {"₄", "4"}, {"₅", "5"}, {"₆", "6"}, {"₇", "7"},
        {"₈", "8"}, {"₉", "9"}, {"−", "-"}, {"–", "-"}, {"→", "->"}, {"↔", "<->"}, {"⟷", "<->"},
        {"·", "*"}, {"⋅", "*"}, {"×", "*"},
    };
    std::string result;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kSpellings) {
            if (text.substr(i, from.size()) == from) {
                result += to;
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const char c = text[i++];
        if (!std::isspace(static_cast<unsigned char>(c))) result += c;
    }
    return result;
}

std::string SignedFraction(const Rational& value) {
    const std::string text = FractionText(value);
    return sgn(value) < 0 ? "−" + text.substr(1) : text;
}

std::string UnknownMarkup(int unknown) { return "x_" + std::to_string(unknown + 1); }

std::string ParameterMarkup(int parameter) { return "t_" + std::to_string(parameter + 1); }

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
