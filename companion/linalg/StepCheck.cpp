/*
 * Compares a typed matrix with the true result of a row operation, exactly, since the entries are
 * rationals. CheckStep applies the operation to a copy and walks both matrices row by row,
 * stopping at the first difference. Only then is Arithmetic asked to explain that entry, working
 * from the untouched matrix before the operation. The other helpers spell its operands, with rows
 * and columns numbered from 1 in the text and from 0 in the code.
 */
#include "companion/linalg/StepCheck.h"

#include <stdexcept>

#include "companion/linalg/PracticeText.h"
#include "companion/linalg/RowOperationText.h"

namespace linalg {

namespace {

// Negative operands get parentheses, so that a product or sum never shows two signs in a row.
std::string Factor(const Rational& value) {
    return sgn(value) < 0 ? "(" + SignedFraction(value) + ")" : SignedFraction(value);
}

std::string Entry(int row, int column) { return "a_" + std::to_string(row + 1) + std::to_string(column + 1); }

// How the entry at (row, column) comes out of the matrix before the operation.
std::string Arithmetic(const Matrix& before, const RowOperation& operation, int row, int column,
                       const Rational& result) {
    // The result comes from the caller and is not recomputed here; it must belong to the same
    // operation and entry, or the line shows a false equality.
    const std::string value = " = " + SignedFraction(result);
    switch (operation.kind) {
    case RowOperation::Kind::Swap:
        if (row == operation.target || row == operation.source) {
            const int from = row == operation.target ? operation.source : operation.target;
            return "Рядки переставлено, тож тут стоїть " + Entry(from, column) + " колишнього рядка R_" +
                   std::to_string(from + 1) + value + ".";
        }
        break;
    case RowOperation::Kind::Scale:
        if (row == operation.target)
            return Factor(operation.factor) + "·" + Factor(before(row, column)) + value + ".";
        break;
    case RowOperation::Kind::AddMultiple:
        if (row == operation.target)
            return Factor(before(row, column)) + " + " + Factor(operation.factor) + "·" +
                   Factor(before(operation.source, column)) + value + ".";
        break;
    }
    // Reached for a row the operation leaves alone, where the mistake was in copying the row.
    return "Операція рядка R_" + std::to_string(row + 1) + " не змінює: " + Entry(row, column) + value + ".";
}

}  // namespace

StepVerdict CheckStep(const Matrix& before, const RowOperation& operation, const Matrix& typed) {
    // The loops below index both matrices by one set of bounds, so the sizes must agree before any
    // entry is read.
    if (typed.Rows() != before.Rows() || typed.Columns() != before.Columns())
        throw std::invalid_argument("Матриця має бути " + std::to_string(before.Rows()) + " × " +
                                    std::to_string(before.Columns()) + ", як до перетворення.");
    CheckElementary(operation, before.Rows());
    // The operation works on a copy because Arithmetic still needs the old entries.
    Matrix after = before;
    ApplyRowOperation(operation, after);
    StepVerdict verdict;
    for (int row = 0; row < after.Rows(); ++row) {
        for (int column = 0; column < after.Columns(); ++column) {
            if (after(row, column) == typed(row, column)) continue;
            verdict.right = false;
            verdict.row = row;
            verdict.column = column;
            verdict.expected = after(row, column);
            verdict.given = typed(row, column);
            verdict.verdict = "Неправильно: рядок " + std::to_string(row + 1) + ", стовпець " +
                              std::to_string(column + 1) + ": має бути " + SignedFraction(verdict.expected) +
                              ", а не " + SignedFraction(verdict.given) + ".";
            verdict.arithmetic = Arithmetic(before, operation, row, column, verdict.expected);
            return verdict;
        }
    }
    verdict.verdict = "Правильно: " + RowOperationMarkup(operation) + " дає саме цю матрицю.";
    return verdict;
}

}  // namespace linalg
