#include "companion/linalg/RowReduction.h"

#include <utility>

namespace linalg {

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
            entry += operation.factor * matrix(operation.source, column);
            break;
        }
    }
}

RowReduction ReduceRows(Matrix matrix, int pivotColumnLimit) {
    RowReduction reduction{std::move(matrix), {}, {}};
    Matrix& m = reduction.reduced;
    const auto apply = [&](RowOperation operation) {
        ApplyRowOperation(operation, m);
        reduction.steps.push_back({std::move(operation), m});
    };

    int pivotRow = 0;
    for (int column = 0; column < pivotColumnLimit && pivotRow < m.Rows(); ++column) {
        int row = pivotRow;
        while (row < m.Rows() && sgn(m(row, column)) == 0) ++row;
        if (row == m.Rows()) continue;

        if (row != pivotRow) apply(RowOperation::Swap(pivotRow, row));
        if (m(pivotRow, column) != 1) apply(RowOperation::Scale(pivotRow, 1 / m(pivotRow, column)));
        for (int other = 0; other < m.Rows(); ++other) {
            if (other == pivotRow || sgn(m(other, column)) == 0) continue;
            apply(RowOperation::AddMultiple(other, -m(other, column), pivotRow));
        }
        reduction.pivotColumns.push_back(column);
        ++pivotRow;
    }
    return reduction;
}

int Rank(const Matrix& matrix) {
    return static_cast<int>(ReduceRows(matrix, matrix.Columns()).pivotColumns.size());
}

}  // namespace linalg
