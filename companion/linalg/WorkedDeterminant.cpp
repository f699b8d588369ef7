#include "companion/linalg/Worked.h"

#include <optional>

namespace linalg {

namespace {

std::string Index(int i) { return std::to_string(i + 1); }

// "(−1)^(1+2)": the sign of a cofactor as textbooks write it.
std::string SignPower(int row, int column) { return "(−1)^(" + Index(row) + "+" + Index(column) + ")"; }

Rational Sum(const std::vector<Rational>& terms) {
    Rational sum = 0;
    for (const Rational& t : terms) sum += t;
    return sum;
}

// Writes the sum of signed terms over their common denominator when any is a
// fraction: " = (3 + 4 − 1)/6", then " = value".
void WriteSum(DisplayBuilder& line, const std::vector<Rational>& terms) {
    mpz_class denominator = 1;
    bool fractions = false;
    for (const Rational& term : terms) {
        if (term.get_den() != 1) fractions = true;
        mpz_lcm(denominator.get_mpz_t(), denominator.get_mpz_t(), term.get_den().get_mpz_t());
    }
    const auto writeTerms = [&](const Rational& scale) {
        for (size_t k = 0; k < terms.size(); ++k) {
            const Rational term = terms[k] * scale;
            if (k == 0)
                line.Number(term);
            else
                line.Text(sgn(term) < 0 ? " − " : " + ").Number(abs(term));
        }
    };
    if (terms.size() > 1) {
        line.Text(" = ");
        writeTerms(1);
        if (fractions) {
            line.Text(" = (");
            writeTerms(Rational(denominator));
            line.Text(")/").Number(Rational(denominator));
        }
    }
    line.Text(" = ").Number(Sum(terms));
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
    if (a.Rows() == 1) {
        report.Display().Text(name + " = ").Determinant(a).Text(" = ").Number(a(0, 0));
        return a(0, 0);
    }
    if (a.Rows() == 3) report.Sentence("За правилом Саррюса:");
    auto line = report.Display();
    line.Text(name + " = ").Determinant(a).Text(" = ");
    std::vector<Rational> terms;
    const auto products = ExplicitProducts(a);
    for (size_t k = 0; k < products.size(); ++k) {
        if (k > 0 || products[k].negative) line.Text(products[k].negative ? " − " : k > 0 ? " + " : "");
        Rational value = 1;
        for (size_t f = 0; f < products[k].factors.size(); ++f) {
            if (f > 0) line.Text("·");
            line.Factor(products[k].factors[f]);
            value *= products[k].factors[f];
        }
        terms.push_back(products[k].negative ? Rational(-value) : value);
    }
    WriteSum(line, terms);
    return Sum(terms);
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

// Every cofactor of the line with most zeros, its minor worked out in full.
Rational WriteExpansion(ReportBuilder& report, const Matrix& a, const std::string& name) {
    report.Display().Text(name + " = ").Determinant(a);
    const auto [isRow, index] = LineWithMostZeros(a);
    report.Sentence("Розкладаємо " + name + (isRow ? " за " + Index(index) + "-м рядком" : " за " + Index(index) + "-м стовпцем") +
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
            .Text("A_" + Index(i) + Index(j) + " = " + SignPower(i, j) + "·" + minorName + " = " + SignPower(i, j) + "·")
            .Factor(minor)
            .Text(" = ")
            .Number(cofactor);
        terms.push_back(a(i, j) * cofactor);
        cofactors.push_back(cofactor);
        places.emplace_back(i, j);
    }
    auto line = report.Display();
    line.Text(name + " = ");
    if (terms.empty()) {
        line.Text("0 (усі елементи лінії нульові)");
        return 0;
    }
    for (size_t k = 0; k < places.size(); ++k) {
        if (k > 0) line.Text(" + ");
        line.Factor(a(places[k].first, places[k].second)).Text("·").Factor(cofactors[k]);
    }
    WriteSum(line, terms);
    return Sum(terms);
}

// Where to make zeros: the entry the other entries of its column are
// cleared against. A ±1 first, then an integer, then any nonzero entry; among
// those, the column with the most zeros already. None when a column is all zeros.
std::optional<std::pair<int, int>> EntryToClearAround(const Matrix& a) {
    std::optional<std::pair<int, int>> best;
    int bestScore = -1;
    for (int j = 0; j < a.Columns(); ++j) {
        int zeros = 0;
        for (int i = 0; i < a.Rows(); ++i) zeros += sgn(a(i, j)) == 0;
        if (zeros == a.Rows()) return std::nullopt;
        for (int i = 0; i < a.Rows(); ++i) {
            if (sgn(a(i, j)) == 0) continue;
            const int kind = abs(a(i, j)) == 1 ? 2 : a(i, j).get_den() == 1 ? 1 : 0;
            const int score = kind * (a.Rows() + 1) + zeros;
            if (score > bestScore) bestScore = score, best = {i, j};
        }
    }
    return best;
}

// factor·|a| worked as a teacher works it: zeros made around one entry of a
// column by adding multiples of its row to the others (which leaves the
// determinant as it is), then the expansion along that column has one term,
// and the minor goes the same way down to order 3.
Rational WriteByZeros(ReportBuilder& report, const Matrix& a, const std::string& name, const Rational& factor) {
    const auto times = [&](DisplayBuilder& line, const Rational& f) -> DisplayBuilder& {
        if (f != 1) line.Factor(f).Text("·");
        return line;
    };
    if (a.Rows() <= 3) {
        const std::string minorName = factor == 1 ? name : "M";
        const Rational value = WriteExplicitDeterminant(report, a, minorName);
        if (factor != 1) {
            auto line = report.Display();
            line.Text(name + " = ");
            times(line, factor).Factor(value).Text(" = ").Number(factor * value);
        }
        return factor * value;
    }
    const auto entry = EntryToClearAround(a);
    if (!entry) {
        report.Sentence("Один зі стовпців складається з нулів, тож " + name + " = 0.");
        return 0;
    }
    const auto [p, c] = *entry;
    Matrix cleared = a;
    std::vector<RowOperation> operations;
    for (int i = 0; i < a.Rows(); ++i) {
        if (i == p || sgn(a(i, c)) == 0) continue;
        operations.push_back(RowOperation::AddMultiple(i, -a(i, c) / a(p, c), p));
        ApplyRowOperation(operations.back(), cleared);
    }
    std::string said = "Робимо нулі в " + Index(c) + "-му стовпці навколо a_" + Index(p) + Index(c) + " = " +
                       ValueText(a(p, c));
    if (operations.empty()) {
        report.Sentence(said + ": інші елементи стовпця вже нульові.");
    } else {
        for (size_t k = 0; k < operations.size(); ++k) said += (k == 0 ? ": " : ", ") + OperationText(operations[k]);
        report.Sentence(said + " (додавання до рядка кратного іншого рядка визначника не змінює):");
        auto line = report.Display();
        line.Text(name + " = ");
        times(line, factor).Determinant(cleared);
    }
    const Rational sign = (p + c) % 2 == 0 ? 1 : -1;
    const Rational next = factor * sign * a(p, c);
    report.Sentence("Розкладаємо за " + Index(c) + "-м стовпцем: у ньому лише a_" + Index(p) + Index(c) + " ≠ 0.");
    auto line = report.Display();
    line.Text(name + " = ");
    times(line, factor).Text(SignPower(p, c) + "·").Factor(a(p, c)).Text("·M_" + Index(p) + Index(c) + " = ");
    times(line, next).Determinant(WithoutRowAndColumn(cleared, p, c));
    return WriteByZeros(report, WithoutRowAndColumn(cleared, p, c), name, next);
}

// Reduction to triangular form: the steps, the sign of the swaps, the product of the diagonal.
Rational WriteByReduction(ReportBuilder& report, const Matrix& a, const std::string& name) {
    report.Sentence("Зводимо " + name + " до трикутного вигляду (переставлення рядків змінює знак визначника):");
    const RowEchelon echelon = WriteReduction(report, a, a.Columns(), -1, Reduction::Echelon);
    if (echelon.Rank() < a.Rows()) {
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

}  // namespace

Rational WriteDeterminant(ReportBuilder& report, const Matrix& a, const std::string& name, HigherOrders higher) {
    if (a.Rows() <= 3) return WriteExplicitDeterminant(report, a, name);
    switch (higher) {
    case HigherOrders::Zeros:
        report.Display().Text(name + " = ").Determinant(a);
        return WriteByZeros(report, a, name, 1);
    case HigherOrders::Expansion:
        return WriteExpansion(report, a, name);
    case HigherOrders::Reduction:
        break;
    }
    return WriteByReduction(report, a, name);
}

}  // namespace linalg
