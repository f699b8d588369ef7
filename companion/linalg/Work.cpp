#include "companion/linalg/Work.h"

#include <stdexcept>

#include "companion/linalg/Determinants.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Render.h"
#include "companion/linalg/Worked.h"

namespace linalg {

namespace {

const char* const kDeltaNames[] = {"Δx", "Δy", "Δz"};

std::string DeltaName(int unknown, int unknowns) {
    return unknowns <= 3 ? kDeltaNames[unknown] : "Δ_" + std::to_string(unknown + 1);
}

void CheckShape(Method method, const TypedEntries& entries) {
    const int rows = static_cast<int>(entries.a.size());
    const int columns = rows > 0 ? static_cast<int>(entries.a[0].size()) : 0;
    if (rows < 1 || rows > kLargestSize || columns < 1 || columns > kLargestSize)
        throw std::invalid_argument("Work: A must have 1 to 6 rows and 1 to 6 columns");
    for (const auto& row : entries.a)
        if (static_cast<int>(row.size()) != columns) throw std::invalid_argument("Work: the rows of A differ in length");
    if (NeedsSquareMatrix(method) && rows != columns) throw std::invalid_argument("Work: this method needs A square");
    if (NeedsRightHandSide(method) && entries.b.empty()) throw std::invalid_argument("Work: this method needs b");
    if (!entries.b.empty() && static_cast<int>(entries.b.size()) != rows && (NeedsRightHandSide(method) || method == Method::Rank))
        throw std::invalid_argument("Work: b needs one value per row of A");
}

bool ReadsRightHandSide(Method method, const TypedEntries& entries) {
    return !entries.b.empty() && (NeedsRightHandSide(method) || method == Method::Rank);
}

void WriteOpening(ReportBuilder& report, const LinearSystem& system, const TypedEntries& entries, bool withB) {
    if (withB)
        WriteEquations(report, system);
    else
        WriteMatrix(report, system.A());
    WriteTypedEntries(report, entries.a, withB ? entries.b : std::vector<std::string>{}, system.A(), system.B());
}

void WorkDeterminant(ReportBuilder& report, Outcome& outcome, const Matrix& a) {
    report.Caption("Обчислення визначника det A:");
    Rational value = WriteDeterminant(report, a, "Δ", HigherOrders::Expansion);
    if (a.Rows() > 3) {
        report.Caption("Той самий визначник іншим способом:");
        WriteDeterminantByReduction(report, a, "Δ");
    }
    outcome.determinant = value;
    report.Answer().Text("det A = ").Number(value);
}

void WorkCramer(ReportBuilder& report, Outcome& outcome, const LinearSystem& system) {
    const int n = system.Unknowns();
    const HigherOrders higher = HigherOrders::Reduction;
    report.Caption("Головний визначник системи:");
    const Rational delta = WriteDeterminant(report, system.A(), "Δ", higher);
    outcome.determinant = delta;
    std::vector<Rational> deltas;
    for (int j = 0; j < n; ++j) {
        report.Caption("Допоміжний визначник " + DeltaName(j, n) + ": стовпець " + std::to_string(j + 1) +
                       " матриці A замінено стовпцем вільних членів.");
        deltas.push_back(WriteDeterminant(report, WithColumn(system.A(), j, system.B()), DeltaName(j, n), higher));
    }
    Solution solution;
    if (sgn(delta) != 0) {
        report.Caption("Δ ≠ 0, тож розв'язок єдиний і його дають формули Крамера:");
        solution.kind = Solution::Kind::Unique;
        for (int j = 0; j < n; ++j) {
            const Rational value = deltas[j] / delta;
            report.Display()
                .Text(UnknownName(j, n) + " = " + DeltaName(j, n) + "/Δ = ")
                .Number(deltas[j])
                .Text("/")
                .Factor(delta)
                .Text(" = ")
                .Number(value);
            solution.unknowns.push_back({value, {}});
        }
        outcome.rankA = outcome.rankAugmented = n;
    } else {
        int nonzero = -1;
        for (int j = 0; j < n && nonzero < 0; ++j)
            if (sgn(deltas[j]) != 0) nonzero = j;
        if (nonzero >= 0) {
            report.Display()
                .Text("Δ = 0, а " + DeltaName(nonzero, n) + " = ")
                .Number(deltas[nonzero])
                .Text(" ≠ 0. З рівності Δ·" + UnknownName(nonzero, n) + " = " + DeltaName(nonzero, n) +
                      " маємо 0 = ")
                .Number(deltas[nonzero])
                .Text(", що неможливо: система не має розв'язків.");
            solution.kind = Solution::Kind::None;
        } else {
            report.Sentence("Δ = 0 і всі допоміжні визначники дорівнюють нулю: формули Крамера не застосовні, "
                            "сумісність вирішують ранги (метод Гаусса).");
            solution = WriteElimination(report, system, Reduction::Echelon, outcome);
        }
    }
    WriteSolutionEnding(report, system, solution);
    outcome.solution = solution;
}

void WorkElimination(ReportBuilder& report, Outcome& outcome, const LinearSystem& system, Reduction reduction) {
    const Solution solution = WriteElimination(report, system, reduction, outcome);
    WriteSolutionEnding(report, system, solution);
    outcome.solution = solution;
}

// The adjugate: every cofactor A_ij = (−1)^(i+j)·M_ij written out, then adj A.
Matrix WriteAdjugate(ReportBuilder& report, const Matrix& a) {
    const int n = a.Rows();
    Matrix adjugate(n, n);
    report.Caption("Алгебраїчні доповнення A_ij = (−1)^(i+j)·M_ij:");
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const std::string name = "A_" + std::to_string(i + 1) + std::to_string(j + 1);
            Rational cofactor = 1;
            if (n > 1) {
                const Matrix minor = WithoutRowAndColumn(a, i, j);
                const Rational minorValue = ReducedDeterminant(minor);
                cofactor = (i + j) % 2 == 0 ? minorValue : Rational(-minorValue);
                report.Display()
                    .Text(name + " = (−1)^" + std::to_string(i + j + 2) + "·")
                    .Determinant(minor)
                    .Text(" = ")
                    .Number(cofactor);
            } else {
                report.Display().Text(name + " = ").Number(1);
            }
            adjugate(j, i) = cofactor;
        }
    report.Display().Text("adj A = ").Brackets(adjugate).Text(" (доповнення рядка i стоять у стовпці i)");
    return adjugate;
}

Matrix Scaled(const Matrix& m, const Rational& factor) {
    Matrix scaled = m;
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Columns(); ++j) scaled(i, j) *= factor;
    return scaled;
}

// A⁻¹ = (1/Δ)·adj A, written; the adjugate's entries are integers when A's are.
Matrix WriteInverseByAdjugate(ReportBuilder& report, const Matrix& a, const Rational& delta) {
    const Matrix adjugate = WriteAdjugate(report, a);
    const Matrix inverse = Scaled(adjugate, 1 / delta);
    report.Display()
        .Text("A⁻¹ = (1/Δ)·adj A = ")
        .Number(1 / delta)
        .Text("·")
        .Brackets(adjugate)
        .Text(" = ")
        .Brackets(inverse);
    return inverse;
}

void WriteInverseCheck(ReportBuilder& report, const Matrix& a, const Matrix& inverse) {
    report.Caption("Перевірка:");
    const Matrix product = a * inverse;
    report.Display()
        .Text("A·A⁻¹ = ")
        .Brackets(a)
        .Text("·")
        .Brackets(inverse)
        .Text(" = ")
        .Brackets(product)
        .Text(product == Matrix::Identity(a.Rows()) ? " = E" : " ≠ E");
}

void WorkInverse(ReportBuilder& report, Outcome& outcome, const Matrix& a) {
    const int n = a.Rows();
    report.Caption("Обернена матриця існує лише тоді, коли det A ≠ 0:");
    const Rational delta = WriteDeterminant(report, a, "Δ", HigherOrders::Reduction);
    outcome.determinant = delta;
    if (sgn(delta) == 0) {
        report.Caption("Матриця вироджена (Δ = 0): оберненої не існує");
        return;
    }
    report.Caption("Спосіб 1. Методом Гаусса–Жордана: (A | E) ~ (E | A⁻¹).");
    Matrix start(n, 2 * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) start(i, j) = a(i, j);
        start(i, n + i) = 1;
    }
    const RowEchelon reduced = WriteReduction(report, start, n, n, Reduction::Reduced);
    Matrix inverse(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) inverse(i, j) = reduced.result(i, n + j);
    report.Display().Text("A⁻¹ = ").Brackets(inverse);

    report.Caption("Спосіб 2. Через союзну матрицю: A⁻¹ = (1/Δ)·adj A.");
    WriteInverseByAdjugate(report, a, delta);
    WriteInverseCheck(report, a, inverse);
    outcome.matrix = inverse;
    report.Caption("Обернена матриця:");
    report.Display().Text("A⁻¹ = ").Brackets(inverse);
}

void WorkMatrixMethod(ReportBuilder& report, Outcome& outcome, const LinearSystem& system) {
    report.Caption("Матричний метод: A·X = b, X = A⁻¹·b, якщо det A ≠ 0.");
    const Rational delta = WriteDeterminant(report, system.A(), "Δ", HigherOrders::Reduction);
    outcome.determinant = delta;
    if (sgn(delta) == 0) {
        report.Sentence("Δ = 0: оберненої матриці немає, матричний метод не застосовний; розв'язуємо методом Гаусса.");
        WorkElimination(report, outcome, system, Reduction::Echelon);
        return;
    }
    const Matrix inverse = WriteInverseByAdjugate(report, system.A(), delta);
    const Matrix x = inverse * Column(system.B());
    report.Display().Text("X = A⁻¹·b = ").Brackets(inverse).Text("·").Brackets(Column(system.B())).Text(" = ").Brackets(x);
    Solution solution{Solution::Kind::Unique, {}, {}};
    for (int i = 0; i < x.Rows(); ++i) solution.unknowns.push_back({x(i, 0), {}});
    outcome.matrix = inverse;
    outcome.rankA = outcome.rankAugmented = system.Unknowns();
    WriteSolutionEnding(report, system, solution);
    outcome.solution = solution;
}

void WorkRank(ReportBuilder& report, Outcome& outcome, const LinearSystem& system, bool withB) {
    const Matrix start = withB ? system.Augmented() : system.A();
    const int columns = system.Unknowns();
    report.Caption(withB ? "Зводимо (A | b) до східчастого вигляду (опорні елементи в дужках):"
                         : "Зводимо A до східчастого вигляду (опорні елементи в дужках):");
    const RowEchelon echelon = WriteReduction(report, start, start.Columns(), withB ? columns : -1, Reduction::Echelon);
    int rankA = 0;
    for (const auto& pivot : echelon.pivots) rankA += pivot.second < columns;
    const int rankAll = static_cast<int>(echelon.pivots.size());
    outcome.matrix = echelon.result;
    outcome.rankA = rankA;
    report.Sentence("Ненульових рядків, тобто опорних елементів у стовпцях A: " + std::to_string(rankA) + ".");
    if (rankA > 0) {
        // The minor on the rows the pivots came from and the pivot columns is
        // nonzero: the reduction only added multiples of those rows to later ones.
        std::vector<int> rows, cols;
        for (const auto& pivot : echelon.pivots)
            if (pivot.second < columns) rows.push_back(echelon.originalRows[pivot.first]), cols.push_back(pivot.second);
        std::sort(rows.begin(), rows.end());
        Matrix minor(rankA, rankA);
        for (int i = 0; i < rankA; ++i)
            for (int j = 0; j < rankA; ++j) minor(i, j) = system.A()(rows[i], cols[j]);
        std::string where = "Мінор порядку " + std::to_string(rankA) + " матриці A (рядки";
        for (int r : rows) where += " " + std::to_string(r + 1);
        where += ", стовпці";
        for (int c : cols) where += " " + std::to_string(c + 1);
        report.Sentence(where + ") не дорівнює нулю:");
        report.Display().Text("M = ").Determinant(minor).Text(" = ").Number(ReducedDeterminant(minor)).Text(" ≠ 0");
    } else {
        report.Sentence("Усі елементи A нульові.");
    }
    report.Answer().Text("rank A = " + std::to_string(rankA));
    if (withB) {
        outcome.rankAugmented = rankAll;
        report.Answer().Text("rank (A | b) = " + std::to_string(rankAll));
    }
}

void WorkTranspose(ReportBuilder& report, Outcome& outcome, const Matrix& a) {
    report.Caption("Транспонування: рядки A стають стовпцями Aᵀ.");
    const Matrix transposed = Transpose(a);
    outcome.matrix = transposed;
    report.Display().Text("Aᵀ = ").Brackets(transposed);
}

}  // namespace

bool NeedsSquareMatrix(Method method) {
    return method == Method::Determinant || method == Method::Cramer || method == Method::Inverse ||
           method == Method::MatrixMethod;
}

bool NeedsRightHandSide(Method method) {
    return method == Method::Cramer || method == Method::Gauss || method == Method::GaussJordan ||
           method == Method::MatrixMethod;
}

WorkedReport Work(Method method, const TypedEntries& entries, char decimalSeparator) {
    CheckShape(method, entries);
    const bool withB = ReadsRightHandSide(method, entries);
    const std::vector<std::string> noB(entries.a.size(), "0");
    const LinearSystem system = LinearSystem::FromTexts(entries.a, withB ? entries.b : noB, decimalSeparator);

    ReportBuilder report;
    Outcome outcome;
    if (method == Method::Gauss || method == Method::GaussJordan) {
        report.Caption("Розширена матриця системи (A | b):");
        report.Display().Block(MatrixBlock(system.Augmented(), MatrixBlock::Frame::Parentheses, system.Unknowns()));
    }
    WriteOpening(report, system, entries, withB);
    switch (method) {
    case Method::Determinant: WorkDeterminant(report, outcome, system.A()); break;
    case Method::Cramer: WorkCramer(report, outcome, system); break;
    case Method::Gauss: WorkElimination(report, outcome, system, Reduction::Echelon); break;
    case Method::GaussJordan: WorkElimination(report, outcome, system, Reduction::Reduced); break;
    case Method::Inverse: WorkInverse(report, outcome, system.A()); break;
    case Method::MatrixMethod: WorkMatrixMethod(report, outcome, system); break;
    case Method::Rank: WorkRank(report, outcome, system, withB); break;
    case Method::Transpose: WorkTranspose(report, outcome, system.A()); break;
    }
    return WorkedReport(std::move(report.lines), std::move(outcome));
}

std::string PlainText(const WorkedReport& report, const NumberStyle& style) {
    return RenderPlainText(report.Lines(), style);
}
Document ScreenText(const WorkedReport& report, const NumberStyle& style) {
    return RenderDocument(report.Lines(), style);
}
std::string Html(const WorkedReport& report, const NumberStyle& style) { return RenderHtml(report.Lines(), style); }

}  // namespace linalg
