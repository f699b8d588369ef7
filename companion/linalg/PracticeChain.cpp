/*
 * Holds a start matrix and a list of row operations, each stored with the whole matrix it
 * produced. active_ counts the steps in force: Undo and Redo only move it, while Apply cuts off
 * what lies beyond it and appends. The echelon tests run on the current matrix, and Meaning reads
 * ranks, an inverse or a solution from it only as far as its form allows. Chain and Meaning each
 * build report lines, which Report joins.
 */
#include "companion/linalg/PracticeChain.h"

#include <stdexcept>

#include "companion/linalg/Solution.h"
#include "companion/linalg/PracticeText.h"
#include "companion/linalg/RowOperationText.h"
#include "companion/linalg/Worked.h"

namespace linalg {

namespace {

// The column of the row's first nonzero entry among the first `columns`; -1 for none.
int LeadingColumn(const Matrix& m, int row, int columns) {
    for (int column = 0; column < columns; ++column)
        if (sgn(m(row, column)) != 0) return column;
    return -1;
}

// This count is the rank only when the matrix is in echelon form in these columns; Meaning checks
// that before it calls here.
int NonzeroRows(const Matrix& m, int columns) {
    int count = 0;
    for (int row = 0; row < m.Rows(); ++row) count += LeadingColumn(m, row, columns) >= 0;
    return count;
}

std::string Count(int value) { return std::to_string(value); }

}  // namespace

bool IsRowEchelon(const Matrix& matrix, int columns) {
    // Starting at -1 lets the first pivot stand in column 0. Leading columns 0, 2, 1 fail at the
    // third row, because 1 is not right of 2.
    int previous = -1;
    bool zeroRowSeen = false;
    for (int row = 0; row < matrix.Rows(); ++row) {
        const int leading = LeadingColumn(matrix, row, columns);
        if (leading < 0) {
            zeroRowSeen = true;
            continue;
        }
        if (zeroRowSeen || leading <= previous) return false;
        previous = leading;
    }
    return true;
}

bool IsReducedRowEchelon(const Matrix& matrix, int columns) {
    if (!IsRowEchelon(matrix, columns)) return false;
    for (int row = 0; row < matrix.Rows(); ++row) {
        const int leading = LeadingColumn(matrix, row, columns);
        if (leading < 0) continue;
        if (matrix(row, leading) != 1) return false;
        // Echelon form already puts zeros below a pivot, so what this loop can still catch is a
        // nonzero entry above it.
        for (int other = 0; other < matrix.Rows(); ++other)
            if (other != row && sgn(matrix(other, leading)) != 0) return false;
    }
    return true;
}

// The checks read start_, not the parameter, which has been moved from by then. A System of one
// column would be b alone, with no unknowns.
PracticeChain::PracticeChain(Matrix start, PracticeShape shape) : start_(std::move(start)), shape_(shape) {
    if (shape_ == PracticeShape::System && start_.Columns() < 2)
        throw std::invalid_argument("(A | b) needs at least one column of A");
    if (shape_ == PracticeShape::Inverse && start_.Columns() != 2 * start_.Rows())
        throw std::invalid_argument("(A | E) needs A square");
}

void PracticeChain::Apply(const RowOperation& operation) {
    // The check comes before anything changes, so an operation it rejects by throwing leaves the
    // chain as it was.
    CheckElementary(operation, start_.Rows());
    // A copy is needed: Current returns a reference to start_ or to a stored step, and the
    // operation changes its matrix in place.
    Matrix after = Current();
    ApplyRowOperation(operation, after);
    // With three steps and one undone, active_ is 2: the third step is erased, the new one takes
    // its place and active_ becomes 3 again. After this CanRedo is false.
    steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(active_), steps_.end());
    steps_.push_back({operation, std::move(after)});
    ++active_;
}

void PracticeChain::Undo() {
    if (CanUndo()) --active_;
}

void PracticeChain::Redo() {
    if (CanRedo()) ++active_;
}

const Matrix& PracticeChain::Current() const { return active_ == 0 ? start_ : steps_[active_ - 1].after; }

// Returns copies of the steps up to active_; undone steps stay in steps_ for Redo but do not
// appear in the chain.
std::vector<EliminationStep> PracticeChain::Steps() const {
    return {steps_.begin(), steps_.begin() + static_cast<std::ptrdiff_t>(active_)};
}

int PracticeChain::BarBeforeColumn() const {
    switch (shape_) {
    case PracticeShape::Matrix: return -1;
    case PracticeShape::System: return start_.Columns() - 1;
    case PracticeShape::Inverse: return start_.Rows();
    }
    return -1;
}

// The columns whose form counts: all of A and (A | b), A's half of (A | E).
bool PracticeChain::IsEchelon() const {
    return IsRowEchelon(Current(), shape_ == PracticeShape::Inverse ? start_.Rows() : Current().Columns());
}

bool PracticeChain::IsReduced() const {
    const Matrix& m = Current();
    switch (shape_) {
    case PracticeShape::Matrix: return IsReducedRowEchelon(m, m.Columns());
    case PracticeShape::Inverse: return IsReducedRowEchelon(m, start_.Rows());
    // The rows (1 2 | 3) and (0 0 | 4) count as reduced: the pivots in A's columns are right, and
    // neither the 4 nor the 3 above it is tested as a pivot column.
    case PracticeShape::System: {
        // A row 0 = c (c ≠ 0) may keep its c: reduced in A's columns, echelon in all.
        return IsRowEchelon(m, m.Columns()) && IsReducedRowEchelon(m, m.Columns() - 1);
    }
    }
    return false;
}

std::vector<ReportLine> PracticeChain::Meaning() const {
    ReportBuilder report;
    const Matrix& m = Current();
    // The ranks below are counts of nonzero rows, which would be wrong for a matrix not in echelon
    // form, so the method ends here.
    if (!IsEchelon()) {
        report.Sentence("Матриця ще не східчаста: ранги й розв'язок з неї ще не прочитати.");
        return report.lines;
    }
    report.Sentence(IsReduced() ? "Матриця у зведеному східчастому вигляді."
                                : "Матриця у східчастому вигляді (ще не зведеному: не всі опорні елементи — "
                                  "одиниці з нулями над ними).");
    switch (shape_) {
    case PracticeShape::Matrix:
        report.Sentence("rank A = " + Count(NonzeroRows(m, m.Columns())) + " (ненульових рядків).");
        break;
    case PracticeShape::Inverse: {
        const int order = start_.Rows();
        const int rank = NonzeroRows(m, order);
        if (rank < order) {
            report.Sentence("rank A = " + Count(rank) + " < " + Count(order) +
                            ": матриця A вироджена, оберненої до неї немає.");
        } else if (IsReduced()) {
            // Full rank and reduced form put n pivots of 1 in n columns, each alone in its column
            // and right of the one above, so the left half is exactly E. The inverse is then
            // columns n to 2n - 1.
            Matrix inverse(order, order);
            for (int row = 0; row < order; ++row)
                for (int column = 0; column < order; ++column) inverse(row, column) = m(row, order + column);
            report.Sentence("Ліворуч E, тож праворуч A⁻¹:");
            report.Display().Text("A⁻¹ = ").Brackets(inverse);
        } else {
            report.Sentence("rank A = " + Count(order) + ": A невироджена; зведіть ліву частину до E, і праворуч буде A⁻¹.");
        }
        break;
    }
    case PracticeShape::System: {
        const int unknowns = m.Columns() - 1;
        const int rankA = NonzeroRows(m, unknowns);
        const int rankAugmented = NonzeroRows(m, m.Columns());
        report.Sentence("rank A = " + Count(rankA) + ", rank (A | b) = " + Count(rankAugmented) + ".");
        // The ranks differ when some row has its first nonzero entry in b. For (1 2 | 3) and (0 0
        // | 4), rank A is 1 and rank (A | b) is 2.
        if (rankA != rankAugmented) {
            report.Sentence("rank A ≠ rank (A | b): рядок 0 = c з c ≠ 0 — система несумісна.");
            report.Verdict("Система не має розв'язків");
            break;
        }
        report.Sentence(rankA == unknowns ? "rank A = rank (A | b) = числу невідомих: розв'язок єдиний."
                                          : "rank A = rank (A | b) < " + Count(unknowns) +
                                                " (числа невідомих): розв'язків безліч, вільних невідомих " +
                                                Count(unknowns - rankA) + ".");
        if (!IsReduced()) {
            report.Sentence("Зведіть матрицю до зведеного вигляду, щоб прочитати розв'язок.");
            break;
        }
        // Echelon form keeps zero rows at the bottom, so the first rankA rows each have a pivot
        // among A's columns and LeadingColumn cannot return -1 here. Three unknowns with two
        // pivots leave one free.
        std::vector<int> pivotColumns;
        for (int row = 0; row < rankA; ++row) pivotColumns.push_back(LeadingColumn(m, row, unknowns));
        const Solution solution = ReadSolution(m, pivotColumns);
        report.Verdict(solution.kind == Solution::Kind::Unique ? "Розв'язок:" : "Загальний розв'язок (параметри t — будь-які числа):");
        for (int j = 0; j < unknowns; ++j) {
            DisplayBuilder line = report.Answer().Text(UnknownMarkup(j) + " = ");
            WriteExpression(line, solution.unknowns[j], ParameterMarkup);
        }
        break;
    }
    }
    return report.lines;
}

std::vector<ReportLine> PracticeChain::Chain() const {
    ReportBuilder report;
    report.Caption("Перетворення рядків");
    const int bar = BarBeforeColumn();
    report.Display().Block(MatrixBlock(start_, MatrixBlock::Frame::Parentheses, bar));
    for (const EliminationStep& step : Steps()) {
        report.Sentence(RowOperationMarkup(step.operation) + ":");
        report.Display().Text("~ ").Block(MatrixBlock(step.after, MatrixBlock::Frame::Parentheses, bar));
    }
    return report.lines;
}

std::vector<ReportLine> PracticeChain::Report() const {
    ReportBuilder report;
    report.Append(Chain());
    report.Append(Meaning());
    return report.lines;
}

// Both lines describe form alone: an inconsistent system such as (1 2 | 3), (0 0 | 4) still gives
// "yes" twice.
std::vector<ReportLine> PracticeChain::FormLines() const {
    ReportBuilder report;
    report.Answer().Text(std::string("echelon: ") + (IsEchelon() ? "yes" : "no"));
    report.Answer().Text(std::string("reduced: ") + (IsReduced() ? "yes" : "no"));
    return report.lines;
}

}  // namespace linalg
