#pragma once
// The system A x = b the companion works on: A square of order 2 or 3, b with
// one right-hand side per equation, every value exact.

#include <string>
#include <vector>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/Rational.h"

namespace linalg {

// The coefficient matrix alone from the texts typed into the window, read
// row by row with ExactFromText as LinearSystem::FromTexts reads them; for the
// operations that need no right-hand sides. Throws std::invalid_argument
// unless the texts make a square matrix of order 2 or 3.
Matrix CoefficientMatrixFromTexts(const std::vector<std::vector<std::string>>& coefficients, char decimalSeparator);

class LinearSystem {
public:
    static constexpr int kMinOrder = 2;
    static constexpr int kMaxOrder = 3;

    // Throws std::invalid_argument unless a is square of order 2 or 3 and b has
    // one value per row of a.
    LinearSystem(Matrix a, std::vector<Rational> b);

    // The system from the texts typed into the window: coefficients[row][column]
    // and rightHandSides[row]. Each text is read by ExactFromText, coefficients
    // row by row first, then the right-hand sides; the first bad text throws its
    // EConvertError. Sizes are checked as above (std::invalid_argument).
    static LinearSystem FromTexts(const std::vector<std::vector<std::string>>& coefficients,
                                  const std::vector<std::string>& rightHandSides, char decimalSeparator);

    int Order() const { return a_.Rows(); }
    const Matrix& A() const { return a_; }
    const std::vector<Rational>& B() const { return b_; }
    // (A | b): A with b as one more column.
    Matrix Augmented() const;

private:
    Matrix a_;
    std::vector<Rational> b_;
};

}  // namespace linalg
