#pragma once
// Row reduction done by the student: the companion applies each elementary
// operation exactly, keeps the chain of matrices, goes back and forward in
// it, and says what the current matrix means.
//
//   PracticeChain chain(LinearSystem(a, b).Augmented(), PracticeShape::System);
//   chain.Apply(ParseRowOperation("R2 - 3R1 -> R2", chain.Current().Rows()));
//   chain.Undo(); chain.Redo();
//   chain.IsEchelon(); chain.Report();  // the chain as a report's lines
//
// The chain is a report like any other (ReportModel.h), so it renders,
// saves and prints as one.

#include <vector>

#include "companion/linalg/ReportModel.h"
#include "companion/linalg/RowReduction.h"

namespace linalg {

enum class PracticeShape {
    Matrix,   // A alone: the rank
    System,   // (A | b), b its last column: the ranks, the verdict, the solution
    Inverse,  // (A | E), A square: A⁻¹ on the right once E is on the left
};

// One step of the chain: the operation and the whole matrix after it.
struct EliminationStep {
    RowOperation operation;
    Matrix after;
};

class PracticeChain {
public:
    // start is A, (A | b) or (A | E) as the shape says.
    PracticeChain(Matrix start, PracticeShape shape);

    // Throws RowOperationError (RowOperationText.h) for a step that is not
    // elementary on this matrix; the chain is then unchanged. A step drops
    // the steps undone before it.
    void Apply(const RowOperation& operation);
    bool CanUndo() const { return active_ > 0; }
    bool CanRedo() const { return active_ < steps_.size(); }
    void Undo();  // nothing when there is nothing to undo, as Redo
    void Redo();

    const Matrix& Start() const { return start_; }
    const Matrix& Current() const;
    PracticeShape Shape() const { return shape_; }
    // The steps in force, each with its matrix.
    std::vector<EliminationStep> Steps() const;
    // The column the bar stands before in (A | b) and (A | E); -1 for A.
    int BarBeforeColumn() const;

    // Row echelon form of A's columns (and, for (A | b), of b too: a row of
    // zeros in A with a nonzero b stands below the others); reduced: every
    // pivot 1, alone in its column.
    bool IsEchelon() const;
    bool IsReduced() const;

    // The start, then each operation with "~" and its matrix.
    std::vector<ReportLine> Chain() const;
    // The chain, then what the current matrix means.
    std::vector<ReportLine> Report() const;
    // "echelon: yes|no" and "reduced: yes|no": the form in words a program
    // reading the command line's chain can rely on.
    std::vector<ReportLine> FormLines() const;
    // Only what the current matrix means: echelon or not, and the ranks, the
    // verdict and the solution once they can be read off.
    std::vector<ReportLine> Meaning() const;

private:
    Matrix start_;
    PracticeShape shape_;
    std::vector<EliminationStep> steps_;
    size_t active_ = 0;
};

// Row echelon form in the first `columns` columns: every row's leading entry
// stands right of the one above, rows of zeros at the bottom; reduced adds
// leading entries 1 with zeros above them.
bool IsRowEchelon(const Matrix& matrix, int columns);
bool IsReducedRowEchelon(const Matrix& matrix, int columns);

}  // namespace linalg
