#include "companion/linalg/MatrixText.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "companion/linalg/Document.h"

namespace linalg {

namespace {

constexpr const char* kMiddleDot = "·";
constexpr int kNoBar = -1;

std::vector<std::string> GridRows(const Matrix& matrix, const std::function<std::string(const Rational&)>& cellText,
                                  int barBeforeColumn) {
    std::vector<std::string> cells;
    std::vector<size_t> widths(static_cast<size_t>(matrix.Columns()), 0);
    for (int i = 0; i < matrix.Rows(); ++i)
        for (int j = 0; j < matrix.Columns(); ++j) {
            cells.push_back(cellText(matrix(i, j)));
            widths[j] = std::max(widths[j], DisplayWidth(cells.back()));
        }

    std::vector<std::string> rows;
    for (int i = 0; i < matrix.Rows(); ++i) {
        std::string row;
        for (int j = 0; j < matrix.Columns(); ++j) {
            if (j > 0) row += j == barBeforeColumn ? "  |  " : "  ";
            const std::string& cell = cells[static_cast<size_t>(i * matrix.Columns() + j)];
            row.append(widths[j] - DisplayWidth(cell), ' ');
            row += cell;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The rows between the pieces of tall parentheses, one line each.
std::string BracketedText(const std::vector<std::string>& rows) {
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        const bool first = i == 0, last = i + 1 == rows.size();
        if (rows.size() == 1)
            text += "(" + rows[i] + ")\n";
        else
            text += (first ? "⎛" : last ? "⎝" : "⎜") + rows[i] + (first ? "⎞" : last ? "⎠" : "⎟") + "\n";
    }
    return text;
}

std::string RowName(int row) { return "R" + std::to_string(row + 1); }

}  // namespace

std::string MatrixText(const Matrix& matrix, const NumberStyle& style) {
    return BracketedText(GridRows(matrix, [&](const Rational& value) { return NumberText(value, style); }, kNoBar));
}

std::string AugmentedMatrixText(const Matrix& augmented, const NumberStyle& style) {
    return BracketedText(GridRows(augmented, [&](const Rational& value) { return FractionText(value, style); },
                                  augmented.Columns() - 1));
}

std::vector<std::string> DeterminantRows(const Matrix& matrix, const NumberStyle& style) {
    std::vector<std::string> rows =
        GridRows(matrix, [&](const Rational& value) { return FractionText(value, style); }, kNoBar);
    for (std::string& row : rows) row = "│" + row + "│";
    return rows;
}

std::string TermText(const Rational& magnitude, const std::string& name, const NumberStyle& style) {
    return magnitude == 1 ? name : FractionText(magnitude, style) + kMiddleDot + name;
}

std::string RowOperationText(const RowOperation& operation, const NumberStyle& style) {
    const std::string target = RowName(operation.target);
    switch (operation.kind) {
    case RowOperation::Kind::Swap:
        return target + " <-> " + RowName(operation.source);
    case RowOperation::Kind::Scale:
        return target + " <- " + FractionText(operation.factor, style) + kMiddleDot + target;
    case RowOperation::Kind::AddMultiple:
        return target + " <- " + target + (sgn(operation.factor) < 0 ? " - " : " + ") +
               TermText(abs(operation.factor), RowName(operation.source), style);
    }
    return {};
}

}  // namespace linalg
