/*
 * Keeps a matrix as one row-by-row vector of exact fractions and derives new matrices from given
 * ones. The functions return a fresh matrix and leave their arguments unchanged. Negative sizes,
 * uneven rows and unfit products throw, while indices and the length of a replacement column are
 * preconditions for the caller.
 */
#include "companion/linalg/Matrix.h"

#include <stdexcept>

namespace linalg {

Matrix::Matrix(int rows, int columns) : rows_(rows), columns_(columns) {
    // Both sizes are tested before multiplying: -2 and -3 would otherwise give a plausible 6
    // entries.
    if (rows < 0 || columns < 0) throw std::invalid_argument("Matrix: negative size");
    entries_.resize(static_cast<size_t>(rows * columns));
}

Matrix::Matrix(std::initializer_list<std::initializer_list<Rational>> rows)
    : rows_(static_cast<int>(rows.size())), columns_(rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size())) {
    entries_.reserve(static_cast<size_t>(rows_ * columns_));
    for (const auto& row : rows) {
        if (static_cast<int>(row.size()) != columns_) throw std::invalid_argument("Matrix: rows of different lengths");
        entries_.insert(entries_.end(), row.begin(), row.end());
    }
}

Matrix Matrix::Identity(int order) {
    Matrix identity(order, order);
    for (int i = 0; i < order; ++i) identity(i, i) = 1;
    return identity;
}

Matrix operator*(const Matrix& left, const Matrix& right) {
    if (left.Columns() != right.Rows()) throw std::invalid_argument("Matrix product: sizes do not fit");
    Matrix product(left.Rows(), right.Columns());
    // The sums are added straight into product, which works because a sized matrix starts as
    // zeros.
    for (int i = 0; i < left.Rows(); ++i)
        for (int j = 0; j < right.Columns(); ++j)
            for (int k = 0; k < left.Columns(); ++k) product(i, j) += left(i, k) * right(k, j);
    return product;
}

Matrix Transpose(const Matrix& matrix) {
    Matrix transposed(matrix.Columns(), matrix.Rows());
    for (int i = 0; i < matrix.Rows(); ++i)
        for (int j = 0; j < matrix.Columns(); ++j) transposed(j, i) = matrix(i, j);
    return transposed;
}

Matrix WithoutRowAndColumn(const Matrix& matrix, int row, int column) {
    Matrix minor(matrix.Rows() - 1, matrix.Columns() - 1);
    // mi and mj count kept rows and columns only. Dropping row 1 of three sends source rows 0 and
    // 2 to rows 0 and 1; a 1 × 1 matrix leaves a 0 × 0 one.
    for (int i = 0, mi = 0; i < matrix.Rows(); ++i) {
        if (i == row) continue;
        for (int j = 0, mj = 0; j < matrix.Columns(); ++j) {
            if (j == column) continue;
            minor(mi, mj++) = matrix(i, j);
        }
        ++mi;
    }
    return minor;
}

Matrix WithColumn(const Matrix& matrix, int column, const std::vector<Rational>& values) {
    Matrix replaced = matrix;
    // values must hold at least one entry per row of the matrix, and column must lie inside it.
    for (int row = 0; row < matrix.Rows(); ++row) replaced(row, column) = values[row];
    return replaced;
}

Matrix Column(const std::vector<Rational>& values) {
    Matrix column(static_cast<int>(values.size()), 1);
    for (size_t i = 0; i < values.size(); ++i) column(static_cast<int>(i), 0) = values[i];
    return column;
}

}  // namespace linalg
