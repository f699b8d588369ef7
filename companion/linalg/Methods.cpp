/*
 * Carries out each matrix operation while writing its worked steps into a report. A worker takes
 * the input, writes through the ReportBuilder and leaves its results in Outcome; the writing
 * helpers return the values they have shown, so the report and the results come from one
 * calculation. The solving methods end in WriteSolutionEnding, and Cramer's rule and the matrix
 * method turn to elimination when the determinant does not settle the answer. The table kMethods
 * ties a method to its name, input needs and worker. The workers do not test those needs
 * themselves, so callers must consult the table first.
 */
#include "companion/linalg/Methods.h"

#include <algorithm>
#include <stdexcept>

#include "companion/linalg/Worked.h"

namespace linalg {

namespace {

std::string Index(int i) { return std::to_string(i + 1); }

// The letter names cover systems of up to three unknowns. From four on the whole set is numbered,
// so the first one is then "Δ_1", not "Δx".
std::string DeltaName(int unknown, int unknowns) {
    static const char* const kDeltaNames[] = {"Δx", "Δy", "Δz"};
    return unknowns <= 3 ? kDeltaNames[unknown] : "Δ_" + Index(unknown);
}

void WorkDeterminant(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    const Matrix& a = input.system.A();
    report.Caption("Обчислення визначника det A:");
    const bool full = input.detail == Detail::Full;
    // The report's detail picks the way of working. A full report on an order above 3 writes the
    // determinant twice, by expansion and by reduction; the second result is not kept, because
    // exact arithmetic gives the same value.
    const Rational value = WriteDeterminant(report, a, "Δ", full ? HigherOrders::Expansion : HigherOrders::Zeros);
    if (full && a.Rows() > 3) {
        report.Caption("Той самий визначник іншим способом:");
        WriteDeterminant(report, a, "Δ", HigherOrders::Reduction);
    }
    outcome.determinant = value;
    report.Answer().Text("det A = ").Number(value);
}

void WorkCramer(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    const LinearSystem& system = input.system;
    const int n = system.Unknowns();
    report.Caption("Головний визначник системи:");
    const Rational delta = WriteDeterminant(report, system.A(), "Δ", HigherOrders::Reduction);
    outcome.determinant = delta;
    std::vector<Rational> deltas;
    // The Δ_j are worked out even when Δ = 0, because they then decide between "no solutions" and
    // a further elimination.
    for (int j = 0; j < n; ++j) {
        report.Caption("Допоміжний визначник " + DeltaName(j, n) + ": стовпець " + Index(j) +
                       " матриці A замінено стовпцем вільних членів.");
        deltas.push_back(
            WriteDeterminant(report, WithColumn(system.A(), j, system.B()), DeltaName(j, n), HigherOrders::Reduction));
    }
    Solution solution;
    // Three outcomes are possible. For x + y = 2, x + y = 3 we get Δ = 0 and Δx = 2·1 - 1·3 = -1,
    // so there is no solution. For x + y = 2, 2x + 2y = 4 the three determinants are 0 and
    // elimination decides.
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
        // A nonzero Δ means A has full rank n, and adding b cannot raise it, so both ranks are
        // known without elimination.
        outcome.rankA = outcome.rankAugmented = n;
    } else {
        // Any solution satisfies Δ·x_j = Δ_j, so with Δ = 0 a single nonzero Δ_j proves the system
        // inconsistent; the first one found is shown. No rank is worked out on this path, so the
        // ranks in outcome stay as they were.
        const auto nonzero = std::find_if(deltas.begin(), deltas.end(), [](const Rational& d) { return sgn(d) != 0; });
        if (nonzero != deltas.end()) {
            const int j = static_cast<int>(nonzero - deltas.begin());
            report.Display()
                .Text("Δ = 0, а " + DeltaName(j, n) + " = ")
                .Number(*nonzero)
                .Text(" ≠ 0. З рівності Δ·" + UnknownName(j, n) + " = " + DeltaName(j, n) + " маємо 0 = ")
                .Number(*nonzero)
                .Text(", що неможливо: система несумісна, розв'язків немає.");
            solution.kind = Solution::Kind::None;
        } else {
            report.Sentence("Δ = 0 і всі допоміжні визначники дорівнюють нулю: формули Крамера не застосовні, "
                            "сумісність вирішують ранги (метод Гаусса).");
            // Zero determinants do not prove that solutions exist: x + y + z = 1, = 2 and = 3 give
            // zeros throughout, yet contradict each other. That is why the ranks from elimination
            // are needed here.
            solution = WriteElimination(report, system, Reduction::Echelon, outcome, Start::Write);
        }
    }
    WriteSolutionEnding(report, system, solution);
    outcome.solution = solution;
}

// Gauss and Gauss–Jordan differ only in the reduction passed in. The last argument tells
// WriteElimination whether the report already has the augmented matrix; the matrix method passes
// Start::Write when it falls back to this function.
void WorkElimination(const LinearSystem& system, Reduction reduction, ReportBuilder& report, Outcome& outcome,
                     Start augmented = Start::AlreadyShown) {
    const Solution solution = WriteElimination(report, system, reduction, outcome, augmented);
    WriteSolutionEnding(report, system, solution);
    outcome.solution = solution;
}

void WorkGauss(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    WorkElimination(input.system, Reduction::Echelon, report, outcome);
}

void WorkGaussJordan(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    WorkElimination(input.system, Reduction::Reduced, report, outcome);
}

// The adjugate: every minor worked out under its name (the order-2
// products, Sarrus for order 3, higher orders in the detailed report), its cofactor
// A_ij = (−1)^(i+j)·M_ij, then adj A.
Matrix WriteAdjugate(ReportBuilder& report, const Matrix& a, Detail detail) {
    const int n = a.Rows();
    Matrix adjugate(n, n);
    report.Caption("Алгебраїчні доповнення A_ij = (−1)^(i+j)·M_ij:");
    // Minors of order up to 3 are always worked (products, Sarrus); the n²
    // minors of order 4 or 5 only in the detailed report (each by zeros in one
    // column and one expansion), so that the short one stays readable.
    const bool workMinors = n <= 4 || detail == Detail::Full;
    if (!workMinors)
        report.Sentence("Мінори порядку " + std::to_string(n - 1) +
                        " обчислено зведенням до трикутного вигляду; кожен з них розписано в докладному звіті.");
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const std::string place = Index(i) + Index(j);
            // Removing the row and column of a 1 × 1 matrix leaves nothing to work out. The
            // cofactor is 1 by convention, so that A = (5) gets the inverse 1/5.
            if (n == 1) {
                report.Display().Text("A_" + place + " = ").Number(1);
                adjugate(0, 0) = 1;
                continue;
            }
            // The two branches give the same exact value; they differ in whether the minor's own
            // steps are written.
            const Rational minorValue = workMinors ? WriteMinor(report, a, i, j, HigherOrders::Zeros)
                                                   : DeterminantByElimination(WithoutRowAndColumn(a, i, j));
            if (!workMinors) report.Display().Text("M_" + place + " = ").Determinant(WithoutRowAndColumn(a, i, j)).Text(" = ").Number(minorValue);
            // Counting from 0 or from 1 gives the same sign, since the two sums i + j differ by 2.
            // The negated value is wrapped in Rational because GMP's minus yields an expression
            // object, and both branches need one type.
            const Rational cofactor = (i + j) % 2 == 0 ? minorValue : Rational(-minorValue);
            report.Display()
                .Text("A_" + place + " = (−1)^(" + Index(i) + "+" + Index(j) + ")·M_" + place + " = (−1)^(" + Index(i) +
                      "+" + Index(j) + ")·")
                .Factor(minorValue)
                .Text(" = ")
                .Number(cofactor);
            // The indices are swapped on purpose: the adjugate is the transposed matrix of
            // cofactors. For {{1, 2}, {3, 4}} the cofactor A_12 = -3 lands in row 2, column 1,
            // giving {{4, -2}, {-3, 1}}.
            adjugate(j, i) = cofactor;
        }
    report.Display().Text("adj A = ").Brackets(adjugate).Text(" (доповнення рядка i стоять у стовпці i)");
    return adjugate;
}

// m is a copy, so the caller's adjugate stays unscaled and can still be shown beside the result.
Matrix Scaled(Matrix m, const Rational& factor) {
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Columns(); ++j) m(i, j) *= factor;
    return m;
}

// A⁻¹ = (1/Δ)·adj A, written; the adjugate's entries are integers when A's are.
Matrix WriteInverseByAdjugate(ReportBuilder& report, const Matrix& a, const Rational& delta, Detail detail) {
    const Matrix adjugate = WriteAdjugate(report, a, detail);
    // delta must be nonzero, as GMP treats division by zero as an error; both callers return
    // before this point when it is 0. With Δ = -2 the adjugate {{4, -2}, {-3, 1}} becomes {{-2,
    // 1}, {3/2, -1/2}}.
    const Matrix inverse = Scaled(adjugate, 1 / delta);
    report.Display().Text("A⁻¹ = (1/Δ)·adj A = ").Number(1 / delta).Text("·").Brackets(adjugate).Text(" = ").Brackets(inverse);
    return inverse;
}

void WorkInverse(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    const Matrix& a = input.system.A();
    const int n = a.Rows();
    report.Caption("Обернена матриця існує лише тоді, коли det A ≠ 0:");
    const Rational delta = WriteDeterminant(report, a, "Δ", HigherOrders::Reduction);
    outcome.determinant = delta;
    // A singular matrix ends the work here with the determinant stored and outcome.matrix
    // untouched.
    if (sgn(delta) == 0) {
        report.Caption("Матриця вироджена (Δ = 0): оберненої не існує");
        return;
    }
    report.Caption("Спосіб 1. Методом Гаусса–Жордана: (A | E) ~ (E | A⁻¹).");
    // The new matrix starts as zeros, so the right half needs only its diagonal of ones to become
    // E.
    Matrix start(n, 2 * n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) start(i, j) = a(i, j);
        start(i, n + i) = 1;
    }
    const RowEchelon reduced = WriteReduction(report, start, n, n, Reduction::Reduced);
    // As Δ ≠ 0, the left half has been reduced to E, and the same row operations have turned the
    // right half into A⁻¹. It is read from column n onwards.
    Matrix inverse(n, n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) inverse(i, j) = reduced.result(i, n + j);
    report.Display().Text("A⁻¹ = ").Brackets(inverse);

    report.Caption("Спосіб 2. Через союзну матрицю: A⁻¹ = (1/Δ)·adj A.");
    // This call is made for its written steps. Its returned matrix is dropped, and the inverse
    // from the first way is the one checked and stored.
    WriteInverseByAdjugate(report, a, delta, input.detail);
    report.Caption("Перевірка:");
    // Entries are exact fractions, so the product can be compared with E by plain equality, with
    // no tolerance.
    const Matrix product = a * inverse;
    report.Display().Text("A·A⁻¹ = ").Brackets(a).Text("·").Brackets(inverse).Text(" = ").Brackets(product).Text(
        product == Matrix::Identity(n) ? " = E — правильно." : " ≠ E — помилка!");
    outcome.matrix = inverse;
    report.Caption("Обернена матриця:");
    report.Display().Text("A⁻¹ = ").Brackets(inverse);
}

void WorkMatrixMethod(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    const LinearSystem& system = input.system;
    report.Caption("Матричний метод: A·X = b, X = A⁻¹·b, якщо det A ≠ 0.");
    const Rational delta = WriteDeterminant(report, system.A(), "Δ", HigherOrders::Reduction);
    outcome.determinant = delta;
    // Without an inverse the method cannot go on, so the system is solved by elimination instead.
    // The determinant is already stored, and WorkElimination writes the ending and stores the
    // solution, hence the return.
    if (sgn(delta) == 0) {
        report.Sentence("Δ = 0: оберненої матриці немає, матричний метод не застосовний; розв'язуємо методом Гаусса.");
        WorkElimination(system, Reduction::Echelon, report, outcome, Start::Write);
        return;
    }
    const Matrix inverse = WriteInverseByAdjugate(report, system.A(), delta, input.detail);
    // b is made an n × 1 matrix so that the ordinary product applies. With A = {{1, 2}, {3, 4}}
    // and b = (5, 6), X = (-2·5 + 1·6, 3/2·5 - 1/2·6) = (-4, 9/2).
    const Matrix x = inverse * Column(system.B());
    report.Display().Text("X = A⁻¹·b = ").Brackets(inverse).Text("·").Brackets(Column(system.B())).Text(" = ").Brackets(x);
    Solution solution{Solution::Kind::Unique, {}, {}};
    // A unique solution has no parameters, so each unknown is a constant with an empty list of
    // coefficients.
    for (int i = 0; i < x.Rows(); ++i) solution.unknowns.push_back({x(i, 0), {}});
    outcome.matrix = inverse;
    // No elimination ran on this path; the ranks follow from Δ ≠ 0.
    outcome.rankA = outcome.rankAugmented = system.Unknowns();
    WriteSolutionEnding(report, system, solution);
    outcome.solution = solution;
}

// The nonzero minor the rank is read from: the rows the pivots came from and
// the pivot columns of A (the reduction only added multiples of those rows to later ones).
void WriteBasisMinor(ReportBuilder& report, const Matrix& a, const RowEchelon& echelon, int rankA) {
    std::vector<int> rows, columns;
    // A pivot's row is its place in the echelon form. Swaps may have moved it, so originalRows
    // leads back to the row of A. A pivot in the column of b lies outside A and is left out.
    for (const auto& [row, column] : echelon.pivots)
        if (column < a.Columns()) rows.push_back(echelon.originalRows[row]), columns.push_back(column);
    // Rows are put back in A's order for reading. Reordering the rows of a determinant can change
    // its sign but cannot make it zero.
    std::sort(rows.begin(), rows.end());
    // rankA must equal the number of pivots collected above; WorkRank counts them by the same test
    // on the column and calls this only when there is at least one.
    Matrix minor(rankA, rankA);
    for (int i = 0; i < rankA; ++i)
        for (int j = 0; j < rankA; ++j) minor(i, j) = a(rows[i], columns[j]);
    const auto listed = [](const std::vector<int>& indices) {
        std::string list;
        // The last index is joined by " і " and earlier ones by commas: indices 0, 1, 2 read "1, 2
        // і 3", and a single index stands alone.
        for (size_t k = 0; k < indices.size(); ++k)
            list += (k == 0 ? "" : k + 1 == indices.size() ? " і " : ", ") + Index(indices[k]);
        return list;
    };
    report.Sentence("Мінор порядку " + std::to_string(rankA) + " матриці A (" + (rows.size() == 1 ? "рядок " : "рядки ") +
                    listed(rows) + ", " + (columns.size() == 1 ? "стовпець " : "стовпці ") + listed(columns) +
                    ") не дорівнює нулю:");
    report.Display().Text("M = ").Determinant(minor).Text(" = ").Number(DeterminantByElimination(minor)).Text(" ≠ 0");
}

void WorkRank(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    const LinearSystem& system = input.system;
    const int columns = system.Unknowns();
    const Matrix start = input.withB ? system.Augmented() : system.A();
    report.Caption(input.withB ? "Зводимо (A | b) до східчастого вигляду (опорні елементи в рамках):"
                               : "Зводимо A до східчастого вигляду (опорні елементи в рамках):");
    // One reduction serves both ranks. Pivots may also fall in the column of b, so the whole width
    // is passed; the bar position is -1 when there is no b.
    const RowEchelon echelon =
        WriteReduction(report, start, start.Columns(), input.withB ? columns : -1, Reduction::Echelon, Start::AlreadyShown);
    // The columns of A in the echelon form of (A | b) are themselves in echelon form, so the
    // pivots lying in them give rank A. For x + y = 2, x + y = 3 the second row becomes 0 0 | 1:
    // one pivot in A, two in total.
    const int rankA = static_cast<int>(
        std::count_if(echelon.pivots.begin(), echelon.pivots.end(), [&](const auto& p) { return p.second < columns; }));
    outcome.matrix = echelon.result;
    outcome.rankA = rankA;
    if (input.withB) {
        outcome.rankAugmented = echelon.Rank();
        // b adds one column, so the ranks differ by at most 1 and the extra pivot is the last one.
        // Index(columns) gives the 1-based number of b's column: with 2 unknowns it is column 3.
        if (echelon.Rank() > rankA)
            report.Sentence("Опорний елемент " + Index(echelon.pivots.back().first) + "-го рядка стоїть у " +
                            Index(columns) + "-му стовпці — стовпці вільних членів b: цей рядок означає рівняння 0 = " +
                            ValueText(echelon.result(echelon.pivots.back().first, columns)) +
                            ", тож rank (A | b) на одиницю більший за rank A.");
        report.Sentence("Ненульових рядків у східчастій матриці (A | b): " + std::to_string(echelon.Rank()) +
                        "; з них ненульових у частині A: " + std::to_string(rankA) + ".");
    } else {
        report.Sentence("Ненульових рядків у східчастій матриці: " + std::to_string(rankA) + ".");
    }
    // Rank 0 means that A holds nothing but zeros, so there is no nonzero minor to show.
    if (rankA > 0)
        WriteBasisMinor(report, system.A(), echelon, rankA);
    else
        report.Sentence("Усі елементи A нульові.");
    if (input.withB) report.Sentence(KroneckerCapelli(rankA, echelon.Rank(), columns));
    report.Answer().Text("rank A = " + std::to_string(rankA));
    if (input.withB) report.Answer().Text("rank (A | b) = " + std::to_string(echelon.Rank()));
}

void WorkTranspose(const MethodInput& input, ReportBuilder& report, Outcome& outcome) {
    report.Caption("Транспонування: рядки A стають стовпцями Aᵀ.");
    const Matrix transposed = Transpose(input.system.A());
    outcome.matrix = transposed;
    report.Display().Text("Aᵀ = ").Brackets(transposed);
}

using enum Shape;
using enum RightHandSide;

// A row gives the method, its command name, title, required shape, need for b, worker and
// description. A new Method value needs a row here, or RowOf throws for it.
constexpr MethodRow kMethods[] = {
    {Method::Determinant, "det", "Визначник", Square, Never, WorkDeterminant,
     "визначник det A: порядки 2 і 3 за формулами, вищі — нулі в одному стовпці і розкладання"},
    {Method::Cramer, "cramer", "Метод Крамера", Square, Needed, WorkCramer,
     "метод Крамера: головний визначник Δ і допоміжні, x = Δx/Δ, …"},
    {Method::Gauss, "gauss", "Метод Гаусса", Any, Needed, WorkGauss,
     "метод Гаусса: прямий хід до східчастого вигляду і зворотний хід"},
    {Method::GaussJordan, "gauss-jordan", "Метод Гаусса–Жордана", Any, Needed, WorkGaussJordan,
     "метод Гаусса–Жордана: зведений східчастий вигляд, розв'язок читається з матриці"},
    {Method::Inverse, "inverse", "Обернена матриця", Square, Never, WorkInverse,
     "обернена матриця A⁻¹: (A | E) ~ (E | A⁻¹) і через союзну матрицю"},
    {Method::MatrixMethod, "matrix", "Матричний метод", Square, Needed, WorkMatrixMethod,
     "матричний метод: X = A⁻¹·b"},
    {Method::Rank, "rank", "Ранг", Any, Optional, WorkRank,
     "ранг A (і (A | b), якщо задано b) з висновком за теоремою Кронекера–Капеллі"},
    {Method::Transpose, "transpose", "Транспонування", Any, Never, WorkTranspose,
     "транспонована матриця Aᵀ"},
};

}  // namespace

// The span points into the static table, so it stays valid for the whole run and copies nothing.
std::span<const MethodRow> MethodTable() { return kMethods; }

const MethodRow& RowOf(Method method) {
    for (const MethodRow& row : kMethods)
        if (row.method == method) return row;
    // A missing row is a mistake in the program and not in the user's input, hence logic_error;
    // RowNamed reports an unknown name with nullptr instead.
    throw std::logic_error("a method without a row in the table of methods");
}

const MethodRow* RowNamed(std::string_view commandName) {
    // The comparison is exact, including letter case, so "Gauss" does not find "gauss".
    for (const MethodRow& row : kMethods)
        if (commandName == row.commandName) return &row;
    return nullptr;
}

bool NeedsSquareMatrix(Method method) { return RowOf(method).shape == Shape::Square; }

// Optional counts as not needed: for the rank b may be given or left out, and this returns false.
bool NeedsRightHandSide(Method method) { return RowOf(method).rightHandSide == RightHandSide::Needed; }

}  // namespace linalg
