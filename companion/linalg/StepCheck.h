#pragma once
// Checking a matrix the student worked out by hand after a row operation
// they name: right, or the first wrong entry (row by row) with the right
// value and the arithmetic that gives it.
//
//   before (1 2; 3 4), "R2 − 3R1 → R2", typed (1 2; 0 -1):
//     wrong at row 2, column 2: 4 + (−3)·2 = −2, not −1

#include <optional>
#include <string>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/RowReduction.h"

namespace linalg {

struct StepVerdict {
    bool right = true;
    int row = -1;     // the first wrong entry, from 0; -1 when right
    int column = -1;
    Rational expected;
    Rational given;
    // UTF-8 Ukrainian with "_" subscript markup: "Правильно." or
    // "Неправильно: рядок 2, стовпець 2: …", and the arithmetic.
    std::string verdict;
    std::string arithmetic;
};

// Throws std::invalid_argument when the typed matrix has another size.
StepVerdict CheckStep(const Matrix& before, const RowOperation& operation, const Matrix& typed);

}  // namespace linalg
