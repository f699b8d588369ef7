#pragma once
// The system A x = b the companion works on: m equations in n unknowns (A of
// any size, at least 1 × 1), b with one right-hand side per equation, every
// value exact. The algebra sets no largest size; the window and Work do.

#include <string>
#include <vector>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"

namespace linalg {

// The coefficient matrix alone from the texts typed into the window, read
// row by row with ExactFromText as LinearSystem::FromTexts reads them; for the
// operations that need no right-hand sides; a bad text fails as in
// LinearSystem::FromTexts. Throws std::invalid_argument unless the texts make
// a matrix: at least one row, every row of the same length, at least 1.
Matrix CoefficientMatrixFromTexts(const std::vector<std::vector<std::string>>& coefficients, char decimalSeparator);

class LinearSystem {
public:
    // Throws std::invalid_argument unless a has at least one row and column
    // and b has one value per row of a.
    LinearSystem(Matrix a, std::vector<Rational> b);

    // The system from the texts typed into the window: coefficients[row][column]
    // and rightHandSides[row]. Each text is read by ExactFromText, coefficients
    // row by row first, then the right-hand sides; the first bad text throws an
    // EConvertError whose Ukrainian message names its place, quotes it and says
    // how numbers are written: "Клітинка a12 матриці A: «4,5» не є числом. ..."
    // or "Поле b2: у дробі «1/0» знаменник дорівнює нулю. ...". Sizes are
    // checked as above (std::invalid_argument).
    static LinearSystem FromTexts(const std::vector<std::vector<std::string>>& coefficients,
                                  const std::vector<std::string>& rightHandSides, char decimalSeparator);

    // The number of equations (the order when A is square).
    int Order() const { return a_.Rows(); }
    int Unknowns() const { return a_.Columns(); }
    const Matrix& A() const { return a_; }
    const std::vector<Rational>& B() const { return b_; }
    // (A | b): A with b as one more column.
    Matrix Augmented() const;

private:
    Matrix a_;
    std::vector<Rational> b_;
};

}  // namespace linalg
