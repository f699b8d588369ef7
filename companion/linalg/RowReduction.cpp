/*
 * Reduces a matrix over exact fractions and records how it was done; the rank and determinant are
 * read from that record. Eliminate walks the columns from the left with a pivot row that moves
 * down only when a pivot is found. For each column ChoosePivot reads the matrix and names a row,
 * and the row operations then go through ApplyRowOperation, so replaying the recorded ones on the
 * start matrix gives the result.
 */
#include "companion/linalg/RowReduction.h"

#include <optional>
#include <utility>

namespace linalg {

namespace {

// Relies on fractions being kept in lowest terms: 4/2 must be held as 2/1 to count as whole.
bool IsInteger(const Rational& value) { return value.get_den() == 1; }

// Whether every nonzero entry of the column in the given rows is an integer
// multiple of the candidate.
bool DividesTheColumn(const Matrix& m, int candidateRow, int column, int firstRow) {
    const Rational& candidate = m(candidateRow, column);
    if (!IsInteger(candidate)) return false;
    // The candidate must be nonzero, which ChoosePivot checks first. Zero entries pass, since 0
    // divided by it is whole. In the column (4, 6, 2) the 2 qualifies, while 4 fails on 6/4.
    for (int row = firstRow; row < m.Rows(); ++row)
        if (row != candidateRow && !IsInteger(m(row, column) / candidate)) return false;
    return true;
}

bool IsIntegerRow(const Matrix& m, int row) {
    for (int column = 0; column < m.Columns(); ++column)
        if (!IsInteger(m(row, column))) return false;
    return true;
}

struct PivotChoice {
    int row = -1;
    PivotReason reason = PivotReason::InPlace;
    std::optional<RowOperation> makingOne{};  // MadeOne: R_pivot + k·R_source → R_pivot
};

// A whole k and a lower row s with m(p, c) + k·m(s, c) = ±1 (1 first), both
// rows whole numbers, so that the pivot row holds a ±1 without fractions.
std::optional<RowOperation> OneBySubtraction(const Matrix& m, int pivotRow, int column) {
    if (sgn(m(pivotRow, column)) == 0 || !IsIntegerRow(m, pivotRow)) return std::nullopt;
    // Tries 1 with all lower rows before −1 with any. For the column (5, 3), 1 needs k = −4/3,
    // which is refused; −1 needs k = −2, and 5 − 2·3 = −1.
    for (const int target : {1, -1})
        for (int source = pivotRow + 1; source < m.Rows(); ++source) {
            if (sgn(m(source, column)) == 0 || !IsIntegerRow(m, source)) continue;
            const Rational k = (target - m(pivotRow, column)) / m(source, column);
            if (IsInteger(k)) return RowOperation::AddMultiple(pivotRow, k, source);
        }
    return std::nullopt;
}

PivotChoice ChoosePivot(const Matrix& m, int pivotRow, int column) {
    const auto firstBelow = [&](auto&& suits) {
        // The nonzero test comes before suits, so divides never divides by a zero candidate.
        for (int row = pivotRow + 1; row < m.Rows(); ++row)
            if (sgn(m(row, column)) != 0 && suits(row)) return row;
        return -1;
    };
    const auto isOne = [&](int row) { return abs(m(row, column)) == 1; };
    const auto divides = [&](int row) { return DividesTheColumn(m, row, column, pivotRow); };
    const bool ownNonzero = sgn(m(pivotRow, column)) != 0;
    if (ownNonzero && isOne(pivotRow)) return {pivotRow, PivotReason::InPlace};
    if (const int row = firstBelow(isOne); row >= 0) return {row, PivotReason::One};
    if (ownNonzero && divides(pivotRow)) return {pivotRow, PivotReason::InPlace};
    if (const int row = firstBelow(divides); row >= 0) return {row, PivotReason::Divides};
    if (auto making = OneBySubtraction(m, pivotRow, column)) return {pivotRow, PivotReason::MadeOne, std::move(making)};
    // Nothing whole to work with: the entry of the smallest absolute value, the
    // pivot row's own on a tie, else the first of the smallest below.
    int smallest = ownNonzero ? pivotRow : -1;
    // The strict comparison keeps the earlier row on a tie. Testing smallest < 0 first avoids
    // reading row −1; if the column has no nonzero entry, −1 is returned and the caller skips the
    // column.
    for (int row = pivotRow + 1; row < m.Rows(); ++row)
        if (sgn(m(row, column)) != 0 && (smallest < 0 || abs(m(row, column)) < abs(m(smallest, column)))) smallest = row;
    if (smallest == pivotRow) return {pivotRow, PivotReason::InPlace};
    return {smallest, ownNonzero ? PivotReason::Smallest : PivotReason::FirstNonzero};
}

}  // namespace

void ApplyRowOperation(const RowOperation& operation, Matrix& matrix) {
    for (int column = 0; column < matrix.Columns(); ++column) {
        Rational& entry = matrix(operation.target, column);
        switch (operation.kind) {
        case RowOperation::Kind::Swap:
            std::swap(entry, matrix(operation.source, column));
            break;
        case RowOperation::Kind::Scale:
            entry *= operation.factor;
            break;
        case RowOperation::Kind::AddMultiple:
            // The source row is not written here, so each column sees its old value; this needs
            // source and target to differ.
            entry += operation.factor * matrix(operation.source, column);
            break;
        }
    }
}

RowEchelon Eliminate(const Matrix& start, int pivotColumnLimit, Reduction reduction) {
    RowEchelon echelon{start, start, {}, {}, {}, 0};
    for (int i = 0; i < start.Rows(); ++i) echelon.originalRows.push_back(i);
    Matrix& m = echelon.result;
    int pivotRow = 0;
    for (int column = 0; column < pivotColumnLimit && pivotRow < m.Rows(); ++column) {
        const PivotChoice choice = ChoosePivot(m, pivotRow, column);
        // The same pivot row is tried again in the next column.
        if (choice.row < 0) continue;
        PivotStep step;
        step.row = pivotRow;
        step.column = column;
        step.reason = choice.reason;
        const auto apply = [&](RowOperation operation) {
            // Applied before it is moved into the record, which leaves the operation empty-handed.
            ApplyRowOperation(operation, m);
            step.operations.push_back(std::move(operation));
        };
        if (choice.row != pivotRow) {
            apply(RowOperation::Swap(pivotRow, choice.row));
            std::swap(echelon.originalRows[pivotRow], echelon.originalRows[choice.row]);
            step.swappedFrom = choice.row;
            ++echelon.swaps;
        }
        if (choice.makingOne) apply(*choice.makingOne);
        // Read after any swap or making of ±1 but before scaling, as the scale factor is its
        // inverse.
        step.value = m(pivotRow, column);
        if (reduction == Reduction::Reduced && step.value != 1) apply(RowOperation::Scale(pivotRow, 1 / step.value));
        for (int other = reduction == Reduction::Reduced ? 0 : pivotRow + 1; other < m.Rows(); ++other) {
            if (other == pivotRow || sgn(m(other, column)) == 0) continue;
            // For the pivot −1 and an entry 3 the factor is −3/−1 = 3, and 3 + 3·(−1) = 0 exactly.
            apply(RowOperation::AddMultiple(other, -m(other, column) / m(pivotRow, column), pivotRow));
        }
        step.after = m;
        echelon.steps.push_back(std::move(step));
        echelon.pivots.emplace_back(pivotRow, column);
        ++pivotRow;
    }
    return echelon;
}

Rational DeterminantByElimination(const Matrix& a) {
    // Echelon form is needed here: it never scales a row, and adding multiples leaves the
    // determinant unchanged, so only swaps affect the sign. Reduced form would turn the pivots
    // into 1 and lose their product.
    const RowEchelon echelon = Eliminate(a, a.Columns(), Reduction::Echelon);
    if (echelon.Rank() < a.Rows()) return 0;
    Rational product = echelon.swaps % 2 == 0 ? 1 : -1;
    for (int i = 0; i < a.Rows(); ++i) product *= echelon.result(i, i);
    return product;
}

int Rank(const Matrix& matrix) { return Eliminate(matrix, matrix.Columns(), Reduction::Echelon).Rank(); }

}  // namespace linalg
