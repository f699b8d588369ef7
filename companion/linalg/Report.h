#pragma once
// The companion's results as Ukrainian reports (UTF-8 lines, captions marked
// for bold). Values show as NumberText: the exact fraction and, beside it,
// its decimal, "≈" in front when rounded, written in the given style (the
// decimal separator; long integers abbreviated in the window's style, whole
// in NumberStyle::Whole). The unknowns are x, y, z; the free parameters of a
// general solution t, s, u, in the order of the free unknowns.

#include <string>

#include "companion/linalg/Document.h"
#include "companion/linalg/GaussJordan.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/RationalText.h"

namespace linalg {

// "Визначник D = -2", then "Допоміжні визначники:" and "Dx = ...", "Dy = ...".
Document DeterminantsText(const LinearSystem& system, const NumberStyle& style);

// Cramer's rule worked step by step: each determinant between bars, expanded
// (order 2: the two products of the diagonals; order 3: the six products of
// the rule of Sarrus), each product's value and the sum; then, when Δ ≠ 0,
// x = Δx/Δ, ... as stacked fractions, reduced, with the decimal, and the
// answer lines "Єдиний розв'язок:", "x = 1/3 (≈0.333333333333333)"; when
// Δ = 0, why the rule does not apply and what the ranks say, ending with
// SolutionText (no solutions, or the general solution).
Document CramerText(const LinearSystem& system, const NumberStyle& style);

// "Транспонована матриця:" and the matrix.
Document TransposeText(const Matrix& a, const NumberStyle& style);

// "Обернена матриця:" and the matrix, or
// "Матриця вироджена: оберненої не існує".
Document InverseText(const Matrix& a, const NumberStyle& style);

// "Ранг A = 2" and "Ранг (A | b) = 3".
Document RanksText(const LinearSystem& system);

// "Розширена матриця (A | b):" and the matrix, then for each row operation
// "Крок 1: R2 <- R2 - 3/2·R1" and the matrix after it, a blank line between.
Document StepsText(const Elimination& elimination, const NumberStyle& style = NumberStyle('.'));

// "Єдиний розв'язок:" with "x = ..." lines; "Система не має розв'язків";
// or "Загальний розв'язок (вільні невідомі: y, z):" with "x = 1 - t - 2·s",
// "y = t", "z = s".
Document SolutionText(const Solution& solution, const NumberStyle& style);

// What the Gauss method shows for a system: StepsText of its elimination, a
// blank line, and SolutionText.
Document GaussJordanText(const LinearSystem& system, const NumberStyle& style);

// Everything above but the Cramer steps for one system, sections apart by a
// blank line: determinants, transpose, inverse, ranks, elimination steps,
// solution.
Document ReportText(const LinearSystem& system, const NumberStyle& style);

}  // namespace linalg
