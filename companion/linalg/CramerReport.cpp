// Cramer's rule worked as on a textbook page: every determinant written out,
// expanded into its products and summed, then the unknowns as quotients.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "companion/linalg/Determinants.h"
#include "companion/linalg/MatrixText.h"
#include "companion/linalg/Report.h"
#include "companion/linalg/Worked.h"

namespace linalg {

namespace {

const char* const kDeterminantNames[] = {"Δx", "Δy", "Δz"};

// One product of the expansion: its sign and the entries (row, column) it multiplies.
struct Product {
    int sign;
    std::vector<std::array<int, 2>> entries;
};

// Order 2: the main diagonal minus the other one.
const std::vector<Product> kOrder2Products = {
    {+1, {{0, 0}, {1, 1}}},
    {-1, {{0, 1}, {1, 0}}},
};
// Order 3, the rule of Sarrus: the main diagonal and its two parallels with
// "+", the other diagonal and its two parallels with "-".
const std::vector<Product> kOrder3Products = {
    {+1, {{0, 0}, {1, 1}, {2, 2}}}, {+1, {{0, 1}, {1, 2}, {2, 0}}}, {+1, {{0, 2}, {1, 0}, {2, 1}}},
    {-1, {{0, 2}, {1, 1}, {2, 0}}}, {-1, {{0, 0}, {1, 2}, {2, 1}}}, {-1, {{0, 1}, {1, 0}, {2, 2}}},
};

// A factor or a product's value inside a sum: negative values and fractions
// in parentheses, so that "·" and the signs between terms read unambiguously.
std::string Operand(const Rational& value, const NumberStyle& style) {
    const std::string text = FractionText(value, style);
    return sgn(value) < 0 || value.get_den() != 1 ? "(" + text + ")" : text;
}

// The sum of signed terms: "6 - 1", "-4 + (-4) + 3 - (-2)".
std::string SignedSum(const std::vector<std::pair<int, std::string>>& terms) {
    std::string text;
    for (size_t i = 0; i < terms.size(); ++i) {
        if (i == 0)
            text += terms[i].first < 0 ? "-" : "";
        else
            text += terms[i].first < 0 ? " - " : " + ";
        text += terms[i].second;
    }
    return text;
}

std::string Padding(size_t width) { return std::string(width, ' '); }

// The determinant named `name` of `matrix`: its rows between bars with the
// name in front of the middle row, then "= products", "= their values",
// "= the determinant".
Rational WriteDeterminant(Document& report, const std::string& name, const Matrix& matrix,
                          const NumberStyle& style) {
    const std::vector<std::string> rows = DeterminantRows(matrix, style);
    const size_t labelWidth = 5;  // "Δx = "
    const std::string lead = name + Padding(2 - DisplayWidth(name)) + " = ";
    const size_t middle = (rows.size() - 1) / 2;
    for (size_t i = 0; i < rows.size(); ++i) report.Line((i == middle ? lead : Padding(labelWidth)) + rows[i]);

    const auto& products = matrix.Rows() == 2 ? kOrder2Products : kOrder3Products;
    std::vector<std::pair<int, std::string>> factorsTerms, valueTerms;
    Rational sum = 0;
    for (const Product& product : products) {
        std::string factors;
        Rational value = 1;
        for (const auto& [row, column] : product.entries) {
            factors += (factors.empty() ? "" : "·") + Operand(matrix(row, column), style);
            value *= matrix(row, column);
        }
        factorsTerms.push_back({product.sign, factors});
        // A leading whole number needs no parentheses: "-4 + (-4) + 3".
        const bool leadingInteger = valueTerms.empty() && value.get_den() == 1;
        valueTerms.push_back({product.sign, leadingInteger ? FractionText(value, style) : Operand(value, style)});
        sum += product.sign * value;
    }
    const std::string indent = Padding(labelWidth - 2);
    report.Line(indent + "= " + SignedSum(factorsTerms));
    report.Line(indent + "= " + SignedSum(valueTerms));
    report.Line(indent + "= " + NumberText(sum, style));
    return sum;
}

// Three lines with the fractions stacked over a rule and the rest of the
// formula on the middle line: parts alternate text, fraction, text, ...
struct StackedFraction {
    std::string numerator, denominator;
};

class Formula {
public:
    Formula& Text(const std::string& text) {
        Append("", text, "");
        return *this;
    }
    Formula& Fraction(const StackedFraction& fraction) {
        const size_t width = std::max(DisplayWidth(fraction.numerator), DisplayWidth(fraction.denominator)) + 2;
        std::string rule;
        for (size_t i = 0; i < width; ++i) rule += "─";
        Append(Centered(fraction.numerator, width), rule, Centered(fraction.denominator, width));
        return *this;
    }
    void WriteTo(Document& report) const {
        for (std::string line : {top_, middle_, bottom_}) {
            line.erase(line.find_last_not_of(' ') + 1);
            report.Line(line);
        }
    }

private:
    static std::string Centered(const std::string& text, size_t width) {
        const size_t left = (width - DisplayWidth(text) + 1) / 2;
        return Padding(left) + text + Padding(width - left - DisplayWidth(text));
    }
    void Append(const std::string& top, const std::string& middle, const std::string& bottom) {
        const size_t width = DisplayWidth(middle);
        top_ += top.empty() ? Padding(width) : top;
        middle_ += middle;
        bottom_ += bottom.empty() ? Padding(width) : bottom;
    }

    std::string top_, middle_, bottom_;
};

// x = Δx/Δ = 5/15 = 1/3 ≈ 0.333333333333333, stacked.
void WriteQuotient(Document& report, int unknown, const Rational& numerator, const Rational& determinant,
                   const NumberStyle& style) {
    Formula formula;
    formula.Text(UnknownName(unknown, 3) + " = ")
        .Fraction({kDeterminantNames[unknown], "Δ"})
        .Text(" = ")
        .Fraction({FractionText(numerator, style), FractionText(determinant, style)});
    const Rational value = numerator / determinant;
    // The reduced quotient, unless the fraction above is already it.
    const bool alreadyReduced = numerator.get_den() == 1 && determinant.get_den() == 1 &&
                                value.get_num() == numerator.get_num() && value.get_den() == determinant.get_num();
    if (value.get_den() == 1)
        formula.Text(" = " + FractionText(value, style));
    else if (!alreadyReduced)
        formula.Text(" = ").Fraction({IntegerText(value.get_num(), style), IntegerText(value.get_den(), style)});
    const std::string decimal = DecimalText(value, style.decimalSeparator);
    if (decimal.rfind("≈", 0) == 0)
        formula.Text(" ≈ " + decimal.substr(std::string("≈").size()));
    else if (decimal != FractionText(value, style))
        formula.Text(" = " + decimal);
    formula.WriteTo(report);
}

void WriteWhyNot(Document& report, const LinearSystem& system, const NumberStyle& style) {
    const Elimination elimination = SolveByGaussJordan(system);
    report.Caption("Δ = 0: правило Крамера не застосовне");
    report.Line("Формули x = Δx/Δ потребують ділення на Δ, а на нуль ділити не можна.");
    report.Line("Відповідь дають ранги: ранг A = " + std::to_string(elimination.rankA) + ", ранг (A | b) = " +
                std::to_string(elimination.rankAugmented) + ".");
    if (elimination.rankA != elimination.rankAugmented)
        report.Line("Ранги різні (теорема Кронекера - Капеллі), тож система несумісна.");
    else
        report.Line("Ранги рівні, але менші за кількість невідомих (" + std::to_string(system.Order()) +
                    "), тож розв'язків безліч.");
    report.Blank().Append(SolutionText(elimination.solution, style));
}

}  // namespace

Document CramerText(const LinearSystem& system, const NumberStyle& style) {
    const int order = system.Order();
    Document report;
    report.Caption(order == 2 ? "Головний визначник (добуток головної діагоналі мінус добуток побічної):"
                              : "Головний визначник (правило Саррюса: три добутки з «+», три з «-»):");
    const Rational determinant = WriteDeterminant(report, "Δ", system.A(), style);

    std::vector<Rational> auxiliary;
    for (int column = 0; column < order; ++column) {
        const Matrix replaced = WithColumn(system.A(), column, system.B());
        report.Blank().Caption(std::string("Визначник ") + kDeterminantNames[column] + ": стовпець " +
                               std::to_string(column + 1) + " замінено стовпцем вільних членів b");
        auxiliary.push_back(WriteDeterminant(report, kDeterminantNames[column], replaced, style));
    }

    report.Blank();
    if (sgn(determinant) == 0) {
        WriteWhyNot(report, system, style);
        return report;
    }
    report.Caption("Δ ≠ 0, тож розв'язок єдиний і дається формулами Крамера:");
    for (int unknown = 0; unknown < order; ++unknown) {
        WriteQuotient(report, unknown, auxiliary[unknown], determinant, style);
        report.Blank();
    }
    report.Caption("Єдиний розв'язок:");
    for (int unknown = 0; unknown < order; ++unknown)
        report.Line(UnknownName(unknown, system.Order()) + " = " + NumberText(auxiliary[unknown] / determinant, style));
    return report;
}

}  // namespace linalg
