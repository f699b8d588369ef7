/*
 * Turns matrices and row operations into single-byte text. Both matrix functions hand GridText a
 * way to write one entry and the place of the bar, so alignment is decided in one spot. Row
 * operations are put together from 1-based row names and, for an added multiple, from TermText.
 */
#include "companion/linalg/MatrixText.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "companion/linalg/RationalText.h"

namespace linalg {

namespace {

constexpr char kMiddleDot = '\xB7';  // "·" in Windows-1251
constexpr int kNoBar = -1;

// Two passes are needed, since no cell can be padded before the widest one in its column is known.
// With "2" and "-1/2" in a column the width is 4, so "2" gets three spaces in front. Widths count
// bytes, which match characters in single-byte text.
std::string GridText(const Matrix& matrix, const std::function<std::string(const Rational&)>& cellText,
                     int barBeforeColumn) {
    std::vector<std::string> cells;
    std::vector<size_t> widths(static_cast<size_t>(matrix.Columns()), 0);
    for (int i = 0; i < matrix.Rows(); ++i)
        for (int j = 0; j < matrix.Columns(); ++j) {
            cells.push_back(cellText(matrix(i, j)));
            widths[j] = std::max(widths[j], cells.back().size());
        }

    std::string text;
    for (int i = 0; i < matrix.Rows(); ++i) {
        for (int j = 0; j < matrix.Columns(); ++j) {
            // The gap is written before a column, so the first column has none. kNoBar is -1 and
            // equals no column index, which leaves plain gaps.
            if (j > 0) text += j == barBeforeColumn ? "  |  " : "  ";
            const std::string& cell = cells[static_cast<size_t>(i * matrix.Columns() + j)];
            text.append(widths[j] - cell.size(), ' ');
            text += cell;
        }
        text += '\n';
    }
    return text;
}

std::string RowName(int row) { return "R" + std::to_string(row + 1); }

}  // namespace

std::string MatrixText(const Matrix& matrix, char decimalSeparator) {
    return GridText(matrix, [&](const Rational& value) { return NumberText(value, decimalSeparator); }, kNoBar);
}

std::string AugmentedMatrixText(const Matrix& augmented) {
    return GridText(augmented, FractionText, augmented.Columns() - 1);
}

std::string TermText(const Rational& magnitude, const std::string& name) {
    return magnitude == 1 ? name : FractionText(magnitude) + kMiddleDot + name;
}

std::string RowOperationText(const RowOperation& operation) {
    const std::string target = RowName(operation.target);
    switch (operation.kind) {
    case RowOperation::Kind::Swap:
        return target + " <-> " + RowName(operation.source);
    case RowOperation::Kind::Scale:
        return target + " <- " + FractionText(operation.factor) + kMiddleDot + target;
    case RowOperation::Kind::AddMultiple:
        // The factor's sign becomes the operator and its absolute value goes to TermText: -3/2
        // gives "R2 - 3/2·R1", and -1 gives "R2 - R1".
        return target + " <- " + target + (sgn(operation.factor) < 0 ? " - " : " + ") +
               TermText(abs(operation.factor), RowName(operation.source));
    }
    // Reached only if kind holds a value outside the three cases.
    return {};
}

}  // namespace linalg
