#pragma once
// A small dense matrix of exact fractions: the coefficient matrix A of the
// companion's system (up to 6 × 6), the augmented matrix (A | b), an inverse.

#include <initializer_list>
#include <vector>

#include "companion/linalg/Rational.h"

namespace linalg {

class Matrix {
public:
    // rows × columns zeros. Throws std::invalid_argument for a negative size.
    Matrix(int rows, int columns);
    // Row by row: Matrix{{1, 2}, {3, 4}}. Throws std::invalid_argument when the
    // rows differ in length.
    Matrix(std::initializer_list<std::initializer_list<Rational>> rows);
    static Matrix Identity(int order);

    int Rows() const { return rows_; }
    int Columns() const { return columns_; }
    bool IsSquare() const { return rows_ == columns_; }

    // Row and column count from 0; an index out of range is undefined.
    Rational& operator()(int row, int column) { return entries_[Index(row, column)]; }
    const Rational& operator()(int row, int column) const { return entries_[Index(row, column)]; }

    friend bool operator==(const Matrix&, const Matrix&) = default;

private:
    size_t Index(int row, int column) const { return static_cast<size_t>(row * columns_ + column); }

    int rows_;
    int columns_;
    std::vector<Rational> entries_;  // row by row
};

// The matrix product; throws std::invalid_argument when the sizes do not fit.
Matrix operator*(const Matrix& left, const Matrix& right);

// Rows become columns.
Matrix Transpose(const Matrix& matrix);

// The matrix without the given row and column (a minor's matrix).
Matrix WithoutRowAndColumn(const Matrix& matrix, int row, int column);
// The matrix with column replaced by values (Cramer's Δ_j).
Matrix WithColumn(const Matrix& matrix, int column, const std::vector<Rational>& values);
// The values as one column.
Matrix Column(const std::vector<Rational>& values);

}  // namespace linalg
