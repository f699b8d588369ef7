#pragma once
// The pieces every worked method is made of: the names of the unknowns, the
// system written out, row reduction shown step by step, determinants worked
// by hand, and the ending of a solution (check, verdict, answer lines).

#include <string>
#include <vector>

#include "companion/linalg/GaussJordan.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/ReportModel.h"

namespace linalg {

// x, y, z for up to three unknowns, otherwise x_1 … x_n.
std::string UnknownName(int unknown, int unknowns);
// t, s, u for up to three unknowns, otherwise t_1 … t_k.
std::string ParameterName(int parameter, int unknowns);
// Row row of a in columns from firstColumn as a combination of the unknowns
// (as many as a's columns): "2x − y + 1/2·z", "0".
void WriteCombination(DisplayBuilder& line, const Matrix& a, int row, int firstColumn, int columns);

// A with column j replaced by b (Cramer's Δ_j).
Matrix WithColumn(const Matrix& a, int column, const std::vector<Rational>& b);

// The system as equations, "2x + y = 5", one a line.
void WriteEquations(ReportBuilder& report, const LinearSystem& system);
// The matrix A written out under the name "A".
void WriteMatrix(ReportBuilder& report, const Matrix& a);
// Each entry typed as a decimal or a fraction with its exact value:
// "a_12 = «0,1» = 1/10"; nothing when every entry is a plain integer.
void WriteTypedEntries(ReportBuilder& report, const std::vector<std::vector<std::string>>& a,
                       const std::vector<std::string>& b, const Matrix& values, const std::vector<Rational>& bValues);

// Row reduction shown as textbooks do: the operations of each step
// ("R_2 − 3R_1 → R_2"), then "~" and the matrix after them, pivots marked.
struct RowEchelon {
    Matrix result;
    std::vector<std::pair<int, int>> pivots;  // (row, column) in the result
    std::vector<int> originalRows;           // result row i began as row originalRows[i]
    int swaps = 0;
};
enum class Reduction { Echelon, Reduced };
// Brings the matrix to row echelon form (each pivot clears the rows below it)
// or to reduced form (each pivot scaled to 1, clearing every other row), with
// pivots only in the first pivotColumnLimit columns; barBeforeColumn draws the
// bar of an augmented matrix (-1 for none).
RowEchelon WriteReduction(ReportBuilder& report, const Matrix& start, int pivotColumnLimit, int barBeforeColumn,
                          Reduction reduction);
// The same reduction without the steps written.
RowEchelon Reduce(const Matrix& start, int pivotColumnLimit, Reduction reduction);

// det by reduction to triangular form, fast, for values only.
Rational ReducedDeterminant(const Matrix& a);

// A determinant worked by hand under the given name (markup, "Δ", "Δ_1"):
// order 1 as it is, 2 by its formula, 3 by Sarrus, higher orders by
// expansion along the row or column with the most zeros when expand is set,
// otherwise by reduction to triangular form. Returns its value.
enum class HigherOrders { Expansion, Reduction };
Rational WriteDeterminant(ReportBuilder& report, const Matrix& a, const std::string& name, HigherOrders higher);
// Reduction to triangular form: the steps, the sign of the swaps, the product of the diagonal.
Rational WriteDeterminantByReduction(ReportBuilder& report, const Matrix& a, const std::string& name);

// Gauss (echelon form, then back substitution) or Gauss–Jordan (reduced
// form, read off) on (A | b), with the ranks and the Kronecker–Capelli
// verdict; returns the solution with the ranks in the outcome.
Solution WriteElimination(ReportBuilder& report, const LinearSystem& system, Reduction reduction, Outcome& outcome);

// The end of every solution: the check by substitution, then the verdict
// and the answer lines.
void WriteSolutionEnding(ReportBuilder& report, const LinearSystem& system, const Solution& solution);

// A·B as a matrix, shown where a check needs it.
Matrix Product(const Matrix& left, const Matrix& right);
Matrix Column(const std::vector<Rational>& values);

}  // namespace linalg
