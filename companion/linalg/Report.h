#pragma once
// The companion's results as Ukrainian text in Windows-1251, the program's
// 8-bit code page, ready for its text boxes (Utf8FromWin1251 turns them into
// Unicode). Lines end with "\n". Values show as NumberText: the exact
// fraction and, beside it, the decimal the main window would show, written
// with decimalSeparator. The unknowns are x, y, z; the free parameters of a
// general solution t, s, u, in the order of the free unknowns.

#include <string>

#include "companion/linalg/GaussJordan.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Matrix.h"

namespace linalg {

// "Визначник D = -2", then "Допоміжні визначники:" and "Dx = ...", "Dy = ...".
std::string DeterminantsText(const LinearSystem& system, char decimalSeparator);

// "Транспонована матриця:" and the matrix.
std::string TransposeText(const Matrix& a, char decimalSeparator);

// "Обернена матриця:" and the matrix, or
// "Матриця вироджена: оберненої не існує".
std::string InverseText(const Matrix& a, char decimalSeparator);

// "Ранг A = 2" and "Ранг (A | b) = 3".
std::string RanksText(const LinearSystem& system);

// "Розширена матриця (A | b):" and the matrix, then for each row operation
// "Крок 1: R2 <- R2 - 3/2·R1" and the matrix after it, a blank line between.
std::string StepsText(const Elimination& elimination);

// "Єдиний розв'язок:" with "x = ..." lines; "Система не має розв'язків";
// or "Загальний розв'язок (вільні невідомі: y, z):" with "x = 1 - t - 2·s",
// "y = t", "z = s".
std::string SolutionText(const Solution& solution, char decimalSeparator);

// What the Gauss method shows for a system: StepsText of its elimination, a
// blank line, and SolutionText.
std::string GaussJordanText(const LinearSystem& system, char decimalSeparator);

// Everything above for one system, sections apart by a blank line:
// determinants, transpose, inverse, ranks, elimination steps, solution.
std::string ReportText(const LinearSystem& system, char decimalSeparator);

}  // namespace linalg
