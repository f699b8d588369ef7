#pragma once
// The inverse matrix, exact.

#include <optional>

#include "companion/linalg/Matrix.h"

namespace linalg {

// A^-1 as the adjugate over the determinant, or std::nullopt when A is
// singular (det A = 0: no inverse exists). Throws std::invalid_argument if A
// is not square.
std::optional<Matrix> Inverse(const Matrix& a);

}  // namespace linalg
