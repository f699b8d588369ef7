#pragma once
// The pieces every worked method is made of: the names of the unknowns, the
// system written out, the engine's row reduction written step by step,
// determinants worked by hand, and the ending of a solution (check, verdict,
// answer lines). Every value a piece states comes from the steps it writes.

#include <functional>
#include <string>
#include <vector>

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/ReportModel.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Solution.h"

namespace linalg {

// x, y, z for up to three unknowns, otherwise x_1 … x_n.
std::string UnknownName(int unknown, int unknowns);
// t, s, u for up to three unknowns, otherwise t_1 … t_k.
std::string ParameterName(int parameter, int unknowns);
// constant + Σ coefficient·parameter with each value a number of the report
// (a stacked fraction on a page): "1 − t + 3/2·s", "0". parameterName(k)
// names parameter k, from 0.
void WriteExpression(DisplayBuilder& line, const AffineExpression& expression,
                     const std::function<std::string(int)>& parameterName);
// Row row of a in columns from firstColumn as a combination of the unknowns
// (as many as a's columns): "2x − y + 1/2·z", "0".
void WriteCombination(DisplayBuilder& line, const Matrix& a, int row, int firstColumn, int columns);

// The system as equations, "2x + y = 5", one a line.
void WriteEquations(ReportBuilder& report, const LinearSystem& system);
// The matrix A, or (A | b) when withB, written out once under its name.
void WriteMatrix(ReportBuilder& report, const LinearSystem& system, bool withB);
// Each entry typed as a decimal or a fraction with its exact value:
// "a_12 = «0,1» = 1/10"; nothing when every entry is a plain integer.
void WriteTypedEntries(ReportBuilder& report, const std::vector<std::vector<std::string>>& a,
                       const std::vector<std::string>& b, const Matrix& values, const std::vector<Rational>& bValues);

// "R_2 − 3R_1 → R_2", "R_1 ↔ R_3", "1/2·R_1 → R_1".
std::string OperationText(const RowOperation& operation);
// "−3/4": a value inside a sentence.
std::string ValueText(const Rational& value);

// Why the pivot of a step was taken, in one sentence: where it stands, and
// what it means for the multiples (whole or fractions); before is the matrix
// the step started from.
std::string PivotReasonText(const PivotStep& step, const Matrix& before, Reduction reduction);

// The engine's reduction written as textbooks write it: for each pivot why it
// was taken (when not in place), its value before any scaling and the
// operations it leads to ("R_2 − 3R_1 → R_2"), then "~" and the matrix after
// them, every pivot marked. The starting matrix is written first unless the
// report has just shown it; barBeforeColumn draws the bar of an augmented
// matrix (-1 for none).
enum class Start { Write, AlreadyShown };
RowEchelon WriteReduction(ReportBuilder& report, const Matrix& start, int pivotColumnLimit, int barBeforeColumn,
                          Reduction reduction, Start start_ = Start::Write);

// How a determinant of order 4 or more is worked (orders 1 to 3 always by
// their formulas, Sarrus for 3):
enum class HigherOrders {
    Zeros,      // zeros made in one column by row operations, then one expansion, and again on the minor
    Expansion,  // the full cofactor expansion along the line with most zeros, every minor worked out
    Reduction,  // reduction to triangular form, the product of the diagonal
};
// A determinant worked by hand under the given name (markup, "Δ", "Δ_1");
// returns its value.
// A determinant with a zero row or column ends at once ("Δ = |…| = 0 (3-й рядок
// нульовий)"); one of order 1 is its entry, without bars. Minors met on the
// way are named by the rows and columns they delete from a ("M_12,_31").
Rational WriteDeterminant(ReportBuilder& report, const Matrix& a, const std::string& name, HigherOrders higher);
// The minor M_ij of a worked the same way under its name ("M_12").
Rational WriteMinor(ReportBuilder& report, const Matrix& a, int row, int column, HigherOrders higher);

// The Kronecker–Capelli conclusion from the two ranks: "… сумісна визначена …".
std::string KroneckerCapelli(int rankA, int rankAugmented, int unknowns);

// Gauss (echelon form, then back substitution) or Gauss–Jordan (reduced
// form, read off) on (A | b), with the ranks and the Kronecker–Capelli
// verdict; (A | b) is written above the first step unless the report has
// just shown it. Returns the solution with the ranks in the outcome.
Solution WriteElimination(ReportBuilder& report, const LinearSystem& system, Reduction reduction, Outcome& outcome,
                          Start augmented = Start::AlreadyShown);

// The end of every solution: the check by substitution, then the verdict
// and the answer lines.
void WriteSolutionEnding(ReportBuilder& report, const LinearSystem& system, const Solution& solution);

}  // namespace linalg
