#include "companion/linalg/Worked.h"

#include <numeric>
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

// Where a determinant's rows and columns stand in A, so that a minor of a
// minor is named by what it deletes from A ("M_12,_31": row 1 and column 2
// deleted, then row 3 and column 1) and never by its place inside the minor
// it came from: each name then means one determinant in the whole report.
struct Place {
    std::vector<int> rows, columns;  // rows[i]: the row of A that row i of this determinant is
    std::string deleted;             // "12,_31": what was deleted from A to get here; empty for A itself

    static Place Whole(int order) {
        Place place;
        place.rows.resize(order);
        std::iota(place.rows.begin(), place.rows.end(), 0);
        place.columns = place.rows;
        return place;
    }
    Place Without(int row, int column) const {
        Place minor;
        for (int i = 0; i < int(rows.size()); ++i)
            if (i != row) minor.rows.push_back(rows[i]);
        for (int j = 0; j < int(columns.size()); ++j)
            if (j != column) minor.columns.push_back(columns[j]);
        minor.deleted = (deleted.empty() ? "" : deleted + ",_") + Index(rows[row]) + Index(columns[column]);
        return minor;
    }
    // The entry, minor and cofactor at (row, column) of this determinant, by A's numbering.
    std::string Entry(int row, int column) const { return "a_" + Index(rows[row]) + Index(columns[column]); }
    std::string MinorName(int row, int column) const { return "M_" + Without(row, column).deleted; }
    std::string CofactorName(int row, int column) const { return "A_" + Without(row, column).deleted; }
};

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

// "name = " when the determinant has a name; an unnamed one is written as it is, "|…| = …".
DisplayBuilder Named(ReportBuilder& report, const std::string& name) {
    auto line = report.Display();
    if (!name.empty()) line.Text(name + " = ");
    return line;
}

// A zero row or column, the first found: (isRow, index).
std::optional<std::pair<bool, int>> ZeroLine(const Matrix& a) {
    for (int k = 0; k < 2 * a.Rows(); ++k) {
        const bool isRow = k < a.Rows();
        const int index = isRow ? k : k - a.Rows();
        bool zero = true;
        for (int i = 0; i < a.Rows() && zero; ++i) zero = sgn(isRow ? a(index, i) : a(i, index)) == 0;
        if (zero) return std::pair{isRow, index};
    }
    return std::nullopt;
}

std::string LineText(bool isRow, int index) {
    return Index(index) + (isRow ? "-й рядок" : "-й стовпець");
}

// "Δ = |…| = 0 (3-й рядок нульовий)": a determinant with a zero line ends at once.
bool WriteIfZeroLine(ReportBuilder& report, const Matrix& a, const std::string& name, const Rational& factor = 1) {
    if (a.Rows() < 2) return false;
    const auto zero = ZeroLine(a);
    if (!zero) return false;
    auto line = Named(report, name);
    if (factor != 1) line.Factor(factor).Text("·");
    line.Determinant(a).Text(" = ").Number(0).Text(" (" + LineText(zero->first, zero->second) + " нульовий)");
    return true;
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

// Orders 1 to 3 by their formulas: an order-1 determinant is its entry (bars
// would read as an absolute value), order 2 the two products, order 3 Sarrus.
Rational WriteExplicitDeterminant(ReportBuilder& report, const Matrix& a, const std::string& name) {
    if (a.Rows() == 1) {
        Named(report, name).Number(a(0, 0));
        return a(0, 0);
    }
    if (a.Rows() == 3) report.Sentence("За правилом Саррюса:");
    auto line = Named(report, name);
    line.Determinant(a).Text(" = ");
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

// The row or column with the most zeros: (isRow, index, zeros); rows first on a tie.
struct Line {
    bool isRow = true;
    int index = 0;
    int zeros = -1;
};

Line LineWithMostZeros(const Matrix& a) {
    Line best;
    for (int k = 0; k < 2 * a.Rows(); ++k) {
        const bool isRow = k < a.Rows();
        const int index = isRow ? k : k - a.Rows();
        int zeros = 0;
        for (int i = 0; i < a.Rows(); ++i) zeros += sgn(isRow ? a(index, i) : a(i, index)) == 0;
        if (zeros > best.zeros) best = {isRow, index, zeros};
    }
    return best;
}

Rational WriteAt(ReportBuilder& report, const Matrix& a, const std::string& name, HigherOrders higher,
                 const Place& place);

// The cofactor expansion along the line with most zeros: the formula with
// every term named (a zero term said and left out), each minor worked out
// under its own name, then the sum.
Rational WriteExpansion(ReportBuilder& report, const Matrix& a, const std::string& name, const Place& place) {
    report.Display().Text(name + " = ").Determinant(a);
    const Line along = LineWithMostZeros(a);
    const auto at = [&](int k) { return along.isRow ? std::pair{along.index, k} : std::pair{k, along.index}; };
    const int lineOfA = along.isRow ? place.rows[along.index] : place.columns[along.index];
    std::string said = "Розкладаємо " + name + " за " + Index(along.index) + (along.isRow ? "-м рядком" : "-м стовпцем");
    if (lineOfA != along.index) said += std::string(" (") + (along.isRow ? "рядок " : "стовпець ") + Index(lineOfA) + " матриці A)";
    if (along.zeros > 0) said += std::string(", бо в ньому найбільше нулів");
    said += ": " + name + " = ";
    for (int k = 0; k < a.Rows(); ++k) {
        const auto [i, j] = at(k);
        said += (k > 0 ? " + " : "") + place.Entry(i, j) + "·" + place.CofactorName(i, j);
    }
    said += ", де " + place.CofactorName(at(0).first, at(0).second) + " = " + SignPower(at(0).first, at(0).second) + "·" +
            place.MinorName(at(0).first, at(0).second) + " і т. д.";
    if (!place.deleted.empty()) said += " (показник степеня — місце елемента в " + name + ")";
    report.Sentence(said + ":");
    auto formula = report.Display();
    formula.Text(name + " = ");
    std::vector<std::string> zeroTerms;
    for (int k = 0; k < a.Rows(); ++k) {
        const auto [i, j] = at(k);
        if (k > 0) formula.Text(" + ");
        formula.Factor(a(i, j)).Text("·" + place.CofactorName(i, j));
        if (sgn(a(i, j)) == 0) zeroTerms.push_back("0·" + place.CofactorName(i, j));
    }
    if (!zeroTerms.empty()) {
        std::string list;
        for (size_t k = 0; k < zeroTerms.size(); ++k)
            list += (k == 0 ? "" : k + 1 == zeroTerms.size() ? " і " : ", ") + zeroTerms[k];
        const bool one = zeroTerms.size() == 1;
        report.Sentence(std::string(one ? "Доданок " : "Доданки ") + list + (one ? " дорівнює" : " дорівнюють") +
                        " нулю, тож викреслюємо " + (one ? "його" : "їх") + " із суми: " +
                        (one ? "цей мінор не обчислюємо." : "ці мінори не обчислюємо."));
    }
    std::vector<Rational> terms, cofactors;
    std::vector<std::pair<int, int>> places;
    for (int k = 0; k < a.Rows(); ++k) {
        const auto [i, j] = at(k);
        if (sgn(a(i, j)) == 0) continue;
        const std::string minorName = place.MinorName(i, j);
        const Rational minor =
            WriteAt(report, WithoutRowAndColumn(a, i, j), minorName, HigherOrders::Expansion, place.Without(i, j));
        const Rational cofactor = (i + j) % 2 == 0 ? minor : Rational(-minor);
        report.Display()
            .Text(place.CofactorName(i, j) + " = " + SignPower(i, j) + "·" + minorName + " = " + SignPower(i, j) + "·")
            .Factor(minor)
            .Text(" = ")
            .Number(cofactor);
        terms.push_back(a(i, j) * cofactor);
        cofactors.push_back(cofactor);
        places.emplace_back(i, j);
    }
    auto line = report.Display();
    line.Text(name + " = ");
    for (size_t k = 0; k < places.size(); ++k) {
        if (k > 0) line.Text(" + ");
        line.Factor(a(places[k].first, places[k].second)).Text("·").Factor(cofactors[k]);
    }
    WriteSum(line, terms);
    return Sum(terms);
}

// Where to make zeros: the entry the other entries of its column are
// cleared against. A ±1 first, then an integer, then any nonzero entry; among
// those, the column with the most zeros already. The determinant has no zero column.
std::pair<int, int> EntryToClearAround(const Matrix& a) {
    std::pair<int, int> best{0, 0};
    int bestScore = -1;
    for (int j = 0; j < a.Columns(); ++j) {
        int zeros = 0;
        for (int i = 0; i < a.Rows(); ++i) zeros += sgn(a(i, j)) == 0;
        for (int i = 0; i < a.Rows(); ++i) {
            if (sgn(a(i, j)) == 0) continue;
            const int kind = abs(a(i, j)) == 1 ? 2 : a(i, j).get_den() == 1 ? 1 : 0;
            const int score = kind * (a.Rows() + 1) + zeros;
            if (score > bestScore) bestScore = score, best = {i, j};
        }
    }
    return best;
}

// factor·|a| worked as a teacher works it: zeros made in one column with the
// help of one entry by adding multiples of its row to the others (which
// leaves the determinant as it is), then the expansion along that column has
// one term, and the minor goes the same way down to order 3. Every line is
// the whole determinant "Δ = …", so no name stands for two determinants; an
// entry of a minor is named by its place in it, not as an entry of A.
Rational WriteByZeros(ReportBuilder& report, const Matrix& a, const std::string& name, const Rational& factor,
                      bool entriesOfA) {
    const auto times = [&](DisplayBuilder& line, const Rational& f) -> DisplayBuilder& {
        if (f == -1)
            line.Text("−");
        else if (f != 1)
            line.Factor(f).Text("·");
        return line;
    };
    if (WriteIfZeroLine(report, a, name, factor)) return 0;
    if (a.Rows() <= 3) {
        if (factor == 1) return WriteExplicitDeterminant(report, a, name);
        const Rational value = WriteExplicitDeterminant(report, a, "");
        auto line = report.Display();
        line.Text(name + " = ").Factor(factor).Text("·").Factor(value).Text(" = ").Number(factor * value);
        return factor * value;
    }
    const auto [p, c] = EntryToClearAround(a);
    Matrix cleared = a;
    std::vector<RowOperation> operations;
    for (int i = 0; i < a.Rows(); ++i) {
        if (i == p || sgn(a(i, c)) == 0) continue;
        operations.push_back(RowOperation::AddMultiple(i, -a(i, c) / a(p, c), p));
        ApplyRowOperation(operations.back(), cleared);
    }
    const std::string entry = entriesOfA ? "елемента a_" + Index(p) + Index(c) + " = " + ValueText(a(p, c))
                                         : "елемента " + ValueText(a(p, c)) + " з " + Index(p) + "-го рядка";
    std::string said = "Робимо нулі в " + Index(c) + "-му стовпці за допомогою " + entry;
    if (operations.empty()) {
        report.Sentence(said + ": інші елементи стовпця вже нульові.");
    } else {
        for (size_t k = 0; k < operations.size(); ++k) said += (k == 0 ? ": " : ", ") + OperationText(operations[k]);
        report.Sentence(said + " (додавання до рядка кратного іншого рядка визначника не змінює):");
        auto line = report.Display();
        line.Text("= ");
        times(line, factor).Determinant(cleared);
    }
    const Rational sign = (p + c) % 2 == 0 ? 1 : -1;
    const Rational next = factor * sign * a(p, c);
    report.Sentence("Розкладаємо за " + Index(c) + "-м стовпцем: у ньому лише один ненульовий елемент, " +
                    ValueText(a(p, c)) + " у " + Index(p) + "-му рядку; лишається його мінор (рядок " + Index(p) +
                    " і стовпець " + Index(c) + " викреслено).");
    auto line = report.Display();
    line.Text("= ");
    times(line, factor).Text(SignPower(p, c) + "·").Factor(a(p, c)).Text("·");
    line.Determinant(WithoutRowAndColumn(cleared, p, c)).Text(" = ");
    times(line, next).Determinant(WithoutRowAndColumn(cleared, p, c));
    return WriteByZeros(report, WithoutRowAndColumn(cleared, p, c), name, next, false);
}

// Reduction to triangular form as a determinant is worked: bars and "=" at
// every step, the sign changed at the step of each swap, then the product of
// the diagonal; a column with zeros on and below the diagonal ends it at 0.
Rational WriteByReduction(ReportBuilder& report, const Matrix& a, const std::string& name) {
    report.Display().Text(name + " = ").Determinant(a);
    report.Sentence("Зводимо " + name +
                    " до трикутного вигляду: додавання до рядка кратного іншого рядка визначника не змінює, "
                    "переставлення двох рядків змінює його знак.");
    const RowEchelon echelon = Eliminate(a, a.Columns(), Reduction::Echelon);
    bool negative = false;
    Matrix before = a;
    std::vector<std::pair<int, int>> marked;
    const auto writeStep = [&](const std::string& said, const Matrix& after) {
        report.Sentence(said + ":");
        report.Display().Text(negative ? "= −" : "= ").Block(MatrixBlock(after, MatrixBlock::Frame::Bars, -1, marked));
    };
    for (const PivotStep& step : echelon.steps) {
        if (step.column != step.row) break;
        marked.emplace_back(step.row, step.column);
        const std::string pivot = "Опорний елемент " + ValueText(step.value) + " у " + Index(step.column) + "-му стовпці";
        if (step.operations.empty()) {
            report.Sentence(pivot + ": під ним уже нулі.");
            before = step.after;
            continue;
        }
        report.Sentence(PivotReasonText(step, before, Reduction::Echelon));
        std::vector<RowOperation> clearing = step.operations;
        if (step.swappedFrom) {
            negative = !negative;
            ApplyRowOperation(clearing.front(), before);
            writeStep(OperationText(clearing.front()) + ": переставлення двох рядків змінює знак визначника", before);
            clearing.erase(clearing.begin());
        }
        if (!clearing.empty()) {
            std::string said = pivot;
            for (size_t k = 0; k < clearing.size(); ++k) said += (k == 0 ? ": " : ", ") + OperationText(clearing[k]);
            writeStep(said, step.after);
        }
        before = step.after;
    }
    const int diagonalPivots = static_cast<int>(marked.size());
    if (diagonalPivots < a.Rows()) {
        report.Display()
            .Text("У " + Index(diagonalPivots) +
                  "-му стовпці на діагоналі й під нею лише нулі, тож на діагоналі трикутного вигляду буде нуль і " +
                  name + " = ")
            .Number(0);
        return 0;
    }
    auto line = report.Display();
    line.Text(name + " = " + (negative ? "−(" : ""));
    Rational product = 1;
    for (int i = 0; i < a.Rows(); ++i) {
        if (i > 0) line.Text("·");
        line.Factor(echelon.result(i, i));
        product *= echelon.result(i, i);
    }
    if (negative) product = -product, line.Text(")");
    line.Text(" = ").Number(product);
    return product;
}

Rational WriteAt(ReportBuilder& report, const Matrix& a, const std::string& name, HigherOrders higher,
                 const Place& place) {
    // A zero row or column ends any determinant at once.
    if (WriteIfZeroLine(report, a, name)) return 0;
    if (a.Rows() <= 3) return WriteExplicitDeterminant(report, a, name);
    switch (higher) {
    case HigherOrders::Zeros:
        report.Display().Text(name + " = ").Determinant(a);
        return WriteByZeros(report, a, name, 1, place.deleted.empty());
    case HigherOrders::Expansion:
        return WriteExpansion(report, a, name, place);
    case HigherOrders::Reduction:
        break;
    }
    return WriteByReduction(report, a, name);
}

}  // namespace

Rational WriteDeterminant(ReportBuilder& report, const Matrix& a, const std::string& name, HigherOrders higher) {
    return WriteAt(report, a, name, higher, Place::Whole(a.Rows()));
}

Rational WriteMinor(ReportBuilder& report, const Matrix& a, int row, int column, HigherOrders higher) {
    const Place place = Place::Whole(a.Rows());
    return WriteAt(report, WithoutRowAndColumn(a, row, column), place.MinorName(row, column), higher,
                   place.Without(row, column));
}

}  // namespace linalg
