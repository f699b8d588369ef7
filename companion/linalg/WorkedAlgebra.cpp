#include "companion/linalg/Worked.h"

#include <algorithm>

#include "companion/linalg/Determinants.h"
#include "companion/linalg/RationalText.h"

namespace linalg {

namespace {

const NumberStyle kFactorStyle = NumberStyle::Whole('.');

std::string Index(int i) { return std::to_string(i + 1); }

std::string Row(int i) { return "R_" + Index(i); }

// A multiple of a row for an operation's text: "3R_1", "R_1", "1/2·R_1".
std::string MultipleText(const Rational& magnitude, int row) {
    if (magnitude == 1) return Row(row);
    const std::string factor = FractionText(magnitude, kFactorStyle);
    return magnitude.get_den() == 1 ? factor + Row(row) : factor + "·" + Row(row);
}

// "R_2 − 3R_1 → R_2" for row target += factor · row source.
std::string AddMultipleText(int target, const Rational& factor, int source) {
    return Row(target) + (sgn(factor) < 0 ? " − " : " + ") + MultipleText(abs(factor), source) + " → " + Row(target);
}

std::string ScaleText(int row, const Rational& factor) {
    const std::string text = FractionText(factor, kFactorStyle);
    return (sgn(factor) < 0 ? "−" + text.substr(1) : text) + "·" + Row(row) + " → " + Row(row);
}

void AddMultiple(Matrix& m, int target, const Rational& factor, int source) {
    for (int j = 0; j < m.Columns(); ++j) m(target, j) += factor * m(source, j);
}

void SwapRows(Matrix& m, int first, int second) {
    for (int j = 0; j < m.Columns(); ++j) std::swap(m(first, j), m(second, j));
}

void ScaleRow(Matrix& m, int row, const Rational& factor) {
    for (int j = 0; j < m.Columns(); ++j) m(row, j) *= factor;
}

// Writes the sum of signed terms over their common denominator when any is a
// fraction: " = (3 + 4 − 1)/6", then " = value".
void WriteSum(DisplayBuilder& line, const std::vector<Rational>& terms) {
    Rational sum = 0;
    mpz_class denominator = 1;
    bool fractions = false;
    for (const Rational& term : terms) {
        sum += term;
        if (term.get_den() != 1) fractions = true;
        mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), term.get_den().get_mpz_t());
    }
    if (terms.size() > 1) {
        line.Text(" = ");
        for (size_t k = 0; k < terms.size(); ++k) {
            if (k == 0)
                line.Number(terms[k]);
            else
                line.Text(sgn(terms[k]) < 0 ? " − " : " + ").Number(abs(terms[k]));
        }
    }
    if (fractions && terms.size() > 1) {
        line.Text(" = (");
        for (size_t k = 0; k < terms.size(); ++k) {
            const Rational scaled = terms[k] * denominator;
            if (k == 0)
                line.Number(scaled);
            else
                line.Text(sgn(scaled) < 0 ? " − " : " + ").Number(abs(scaled));
        }
        line.Text(")/").Number(Rational(denominator));
    }
    line.Text(" = ").Number(sum);
}

// "a·b·c" with negative factors in brackets.
void WriteProduct(DisplayBuilder& line, const std::vector<Rational>& factors) {
    for (size_t k = 0; k < factors.size(); ++k) {
        if (k > 0) line.Text("·");
        line.Factor(factors[k]);
    }
}

Rational ProductOf(const std::vector<Rational>& factors) {
    Rational product = 1;
    for (const Rational& f : factors) product *= f;
    return product;
}

// The products of an order-2 formula or the rule of Sarrus, with their signs.
struct SignedProduct {
    std::vector<Rational> factors;
    bool negative;
};

std::vector<SignedProduct> ExplicitProducts(const Matrix& a) {
    if (a.Rows() == 2) return {{{a(0, 0), a(1, 1)}, false}, {{a(0, 1), a(1, 0)}, true}};
    return {{{a(0, 0), a(1, 1), a(2, 2)}, false}, {{a(0, 1), a(1, 2), a(2, 0)}, false},
            {{a(0, 2), a(1, 0), a(2, 1)}, false}, {{a(0, 2), a(1, 1), a(2, 0)}, true},
            {{a(0, 0), a(1, 2), a(2, 1)}, true},  {{a(0, 1), a(1, 0), a(2, 2)}, true}};
}

Rational WriteExplicitDeterminant(ReportBuilder& report, const Matrix& a, const std::string& name) {
    if (a.Rows() == 3) report.Sentence("За правилом Саррюса:");
    auto line = report.Display();
    line.Text(name + " = ").Determinant(a).Text(" = ");
    std::vector<Rational> terms;
    const auto products = ExplicitProducts(a);
    for (size_t k = 0; k < products.size(); ++k) {
        if (k > 0 || products[k].negative) line.Text(products[k].negative ? " − " : k > 0 ? " + " : "");
        WriteProduct(line, products[k].factors);
        const Rational value = ProductOf(products[k].factors);
        terms.push_back(products[k].negative ? Rational(-value) : value);
    }
    WriteSum(line, terms);
    Rational sum = 0;
    for (const Rational& t : terms) sum += t;
    return sum;
}

// The row or column with the most zeros: (isRow, index); rows first on a tie.
std::pair<bool, int> LineWithMostZeros(const Matrix& a) {
    std::pair<bool, int> best{true, 0};
    int mostZeros = -1;
    for (int k = 0; k < 2 * a.Rows(); ++k) {
        const bool isRow = k < a.Rows();
        const int index = isRow ? k : k - a.Rows();
        int zeros = 0;
        for (int i = 0; i < a.Rows(); ++i) zeros += sgn(isRow ? a(index, i) : a(i, index)) == 0;
        if (zeros > mostZeros) mostZeros = zeros, best = {isRow, index};
    }
    return best;
}

Rational WriteExpansion(ReportBuilder& report, const Matrix& a, const std::string& name) {
    const auto [isRow, index] = LineWithMostZeros(a);
    report.Sentence(std::string("Розкладаємо ") + name + (isRow ? " за " + Index(index) + "-м рядком" : " за " + Index(index) + "-м стовпцем") +
                    " (у ньому найбільше нулів): " + name + " = ∑ a_ij·A_ij, A_ij = (−1)^(i+j)·M_ij.");
    std::vector<Rational> terms, cofactors;
    std::vector<std::pair<int, int>> places;
    for (int k = 0; k < a.Rows(); ++k) {
        const int i = isRow ? index : k, j = isRow ? k : index;
        if (sgn(a(i, j)) == 0) continue;
        const std::string minorName = "M_" + Index(i) + Index(j);
        const Rational minor = WriteDeterminant(report, WithoutRowAndColumn(a, i, j), minorName, HigherOrders::Expansion);
        const Rational cofactor = (i + j) % 2 == 0 ? minor : Rational(-minor);
        report.Display()
            .Text("A_" + Index(i) + Index(j) + " = (−1)^" + std::to_string(i + j + 2) + "·")
            .Factor(minor)
            .Text(" = ")
            .Number(cofactor);
        terms.push_back(a(i, j) * cofactor);
        cofactors.push_back(cofactor);
        places.emplace_back(i, j);
    }
    auto line = report.Display();
    line.Text(name + " = ");
    if (terms.empty()) line.Text("0 (усі елементи лінії нульові)");
    for (size_t k = 0; k < places.size(); ++k) {
        const auto [i, j] = places[k];
        if (k > 0) line.Text(" + ");
        line.Factor(a(i, j)).Text("·");
        line.Factor(cofactors[k]);
    }
    if (terms.empty()) return 0;
    WriteSum(line, terms);
    Rational sum = 0;
    for (const Rational& t : terms) sum += t;
    return sum;
}

}  // namespace

std::string UnknownName(int unknown, int unknowns) {
    static const char* const kShortNames[] = {"x", "y", "z"};
    return unknowns <= 3 ? kShortNames[unknown] : "x_" + Index(unknown);
}

std::string ParameterName(int parameter, int unknowns) {
    static const char* const kShortNames[] = {"t", "s", "u"};
    return unknowns <= 3 ? kShortNames[parameter] : "t_" + Index(parameter);
}

void WriteCombination(DisplayBuilder& line, const Matrix& a, int row, int firstColumn, int columns) {
    bool first = true;
    for (int j = firstColumn; j < columns; ++j) {
        const Rational& c = a(row, j);
        if (sgn(c) == 0) continue;
        line.Text(first ? (sgn(c) < 0 ? "−" : "") : (sgn(c) < 0 ? " − " : " + "));
        const Rational magnitude = abs(c);
        if (magnitude != 1) {
            line.Number(magnitude);
            if (magnitude.get_den() != 1) line.Text("·");
        }
        line.Text(UnknownName(j, columns));
        first = false;
    }
    if (first) line.Text("0");
}

Matrix WithColumn(const Matrix& a, int column, const std::vector<Rational>& b) {
    Matrix replaced = a;
    for (int row = 0; row < a.Rows(); ++row) replaced(row, column) = b[row];
    return replaced;
}

Matrix Product(const Matrix& left, const Matrix& right) { return left * right; }

Matrix Column(const std::vector<Rational>& values) {
    Matrix column(static_cast<int>(values.size()), 1);
    for (size_t i = 0; i < values.size(); ++i) column(static_cast<int>(i), 0) = values[i];
    return column;
}

void WriteEquations(ReportBuilder& report, const LinearSystem& system) {
    report.Caption(system.Order() == 1 ? "Рівняння:" : "Система рівнянь:");
    for (int i = 0; i < system.Order(); ++i) {
        auto line = report.Display();
        WriteCombination(line, system.A(), i, 0, system.Unknowns());
        line.Text(" = ").Number(system.B()[i]);
    }
}

void WriteMatrix(ReportBuilder& report, const Matrix& a) {
    report.Caption("Матриця:");
    report.Display().Text("A = ").Brackets(a);
}

void WriteTypedEntries(ReportBuilder& report, const std::vector<std::vector<std::string>>& a,
                       const std::vector<std::string>& b, const Matrix& values, const std::vector<Rational>& bValues) {
    std::vector<std::pair<std::string, std::pair<std::string, Rational>>> shown;
    const auto note = [&](const std::string& name, const std::string& typed, const Rational& value) {
        if (typed.find_first_not_of(" +-0123456789") != std::string::npos) shown.push_back({name, {typed, value}});
    };
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < a[i].size(); ++j)
            note("a_" + Index(static_cast<int>(i)) + Index(static_cast<int>(j)), a[i][j],
                 values(static_cast<int>(i), static_cast<int>(j)));
    for (size_t i = 0; i < b.size() && i < bValues.size(); ++i)
        note("b_" + Index(static_cast<int>(i)), b[i], bValues[i]);
    if (shown.empty()) return;
    report.Caption("Введені числа та їхні точні значення:");
    for (const auto& [name, entry] : shown)
        report.Display().Text(name + " = «" + entry.first + "» = ").Number(entry.second);
}

RowEchelon WriteReduction(ReportBuilder& report, const Matrix& start, int pivotColumnLimit, int barBeforeColumn,
                          Reduction reduction) {
    RowEchelon echelon{start, {}, {}, 0};
    for (int i = 0; i < start.Rows(); ++i) echelon.originalRows.push_back(i);
    Matrix& m = echelon.result;
    report.Display().Block(MatrixBlock(m, MatrixBlock::Frame::Parentheses, barBeforeColumn));
    int pivotRow = 0;
    for (int column = 0; column < pivotColumnLimit && pivotRow < m.Rows(); ++column) {
        int row = pivotRow;
        while (row < m.Rows() && sgn(m(row, column)) == 0) ++row;
        if (row == m.Rows()) continue;
        std::vector<std::string> operations;
        if (row != pivotRow) {
            SwapRows(m, pivotRow, row);
            std::swap(echelon.originalRows[pivotRow], echelon.originalRows[row]);
            ++echelon.swaps;
            operations.push_back(Row(pivotRow) + " ↔ " + Row(row));
        }
        if (reduction == Reduction::Reduced && m(pivotRow, column) != 1) {
            const Rational factor = 1 / m(pivotRow, column);
            ScaleRow(m, pivotRow, factor);
            operations.push_back(ScaleText(pivotRow, factor));
        }
        for (int other = reduction == Reduction::Reduced ? 0 : pivotRow + 1; other < m.Rows(); ++other) {
            if (other == pivotRow || sgn(m(other, column)) == 0) continue;
            const Rational factor = -m(other, column) / m(pivotRow, column);
            AddMultiple(m, other, factor, pivotRow);
            operations.push_back(AddMultipleText(other, factor, pivotRow));
        }
        echelon.pivots.emplace_back(pivotRow, column);
        ++pivotRow;
        const std::string pivot = FractionText(m(pivotRow - 1, column), kFactorStyle);
        std::string said = "Опорний елемент " + (pivot[0] == '-' ? "−" + pivot.substr(1) : pivot) + " у " +
                           Index(column) + "-му стовпці";
        if (operations.empty()) {
            report.Sentence(said + ": перетворень не потрібно.");
            continue;
        }
        for (size_t k = 0; k < operations.size(); ++k) said += (k == 0 ? ": " : ", ") + operations[k];
        report.Sentence(said + ":");
        report.Display().Text("~ ").Block(MatrixBlock(m, MatrixBlock::Frame::Parentheses, barBeforeColumn, echelon.pivots));
    }
    return echelon;
}

RowEchelon Reduce(const Matrix& start, int pivotColumnLimit, Reduction reduction) {
    ReportBuilder discarded;
    return WriteReduction(discarded, start, pivotColumnLimit, -1, reduction);
}

Rational ReducedDeterminant(const Matrix& a) {
    const RowEchelon echelon = Reduce(a, a.Columns(), Reduction::Echelon);
    if (static_cast<int>(echelon.pivots.size()) < a.Rows()) return 0;
    Rational product = echelon.swaps % 2 == 0 ? 1 : -1;
    for (int i = 0; i < a.Rows(); ++i) product *= echelon.result(i, i);
    return product;
}

Rational WriteDeterminantByReduction(ReportBuilder& report, const Matrix& a, const std::string& name) {
    report.Sentence("Зводимо " + name + " до трикутного вигляду (переставлення рядків змінює знак визначника):");
    const RowEchelon echelon = WriteReduction(report, a, a.Columns(), -1, Reduction::Echelon);
    if (static_cast<int>(echelon.pivots.size()) < a.Rows()) {
        report.Display().Text("На діагоналі трикутної матриці є нуль, тому " + name + " = ").Number(0);
        return 0;
    }
    auto line = report.Display();
    line.Text(name + " = " + (echelon.swaps % 2 == 0 ? "" : "−") + "(");
    Rational product = 1;
    for (int i = 0; i < a.Rows(); ++i) {
        if (i > 0) line.Text("·");
        line.Factor(echelon.result(i, i));
        product *= echelon.result(i, i);
    }
    if (echelon.swaps % 2 != 0) product = -product;
    line.Text(")");
    if (echelon.swaps > 0) line.Text(" (переставлень: " + std::to_string(echelon.swaps) + ")");
    line.Text(" = ").Number(product);
    return product;
}

Rational WriteDeterminant(ReportBuilder& report, const Matrix& a, const std::string& name, HigherOrders higher) {
    if (a.Rows() == 1) {
        report.Display().Text(name + " = ").Determinant(a).Text(" = ").Number(a(0, 0));
        return a(0, 0);
    }
    if (a.Rows() <= 3) return WriteExplicitDeterminant(report, a, name);
    if (higher == HigherOrders::Reduction) return WriteDeterminantByReduction(report, a, name);
    report.Display().Text(name + " = ").Determinant(a);
    return WriteExpansion(report, a, name);
}

}  // namespace linalg
