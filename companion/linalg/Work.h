#pragma once
// The one door the companion's window and its command line go through: a
// method worked on the entries as typed, and that work rendered as plain
// text; companion/markup writes the file formats.
//
//   const WorkedReport report = Work(Method::Cramer, {{{"2", "1"}, {"1", "3"}}, {"5", "10"}}, ',');
//   PlainText(report, NumberStyle(','))   -> "…\nx = 1\ny = 3\n"
//   report.Result().solution->unknowns[0].constant == 1
//
// Work reads every entry first (coefficients row by row, then b), so a bad
// entry fails before any working is shown.

#include <string>
#include <vector>

#include "companion/linalg/EntryErrors.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/Methods.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace linalg {

// The largest number of equations, and of unknowns, the companion offers.
inline constexpr int kLargestSize = 6;

// The entries as typed: a[row][column] and b[row]; b empty when not given.
struct TypedEntries {
    std::vector<std::vector<std::string>> a;
    std::vector<std::string> b;
};

// The exact values a method worked on: A, and b when the method read it
// (empty otherwise).
struct ExactEntries {
    Matrix a{0, 0};
    std::vector<Rational> b;
};

// A method's working, ready to be rendered: its steps in order, the exact
// values it found, and the exact entries it read (what a picture of the
// system draws, so that it never reads the typed texts a second way).
class WorkedReport {
public:
    WorkedReport(std::vector<ReportLine> lines, Outcome outcome, ExactEntries entries = {})
        : lines_(std::move(lines)), outcome_(std::move(outcome)), entries_(std::move(entries)) {}
    const std::vector<ReportLine>& Lines() const { return lines_; }
    const Outcome& Result() const { return outcome_; }
    const ExactEntries& Entries() const { return entries_; }

private:
    std::vector<ReportLine> lines_;
    Outcome outcome_;
    ExactEntries entries_;
};

// The shape every command's entries must have, whatever the method: A of 1
// to kLargestSize rows and columns, its rows of one length. Throws ShapeError.
void CheckMatrixShape(const TypedEntries& entries);
// b of one entry per row of A. Throws ShapeError.
void CheckRightHandSideLength(const TypedEntries& entries);

// Works a method on A of 1 to kLargestSize rows and columns, by the work
// function of its row in the table of methods. Throws ShapeError (Ukrainian)
// when the shape does not suit the method (A not square where it must be, b
// missing where it is needed, b of another length than A's rows, a size
// beyond kLargestSize), then PlacedEntryError for the first bad entry.
WorkedReport Work(Method method, const TypedEntries& entries, char decimalSeparator, Detail detail = Detail::Short);

std::string PlainText(const WorkedReport& report, const NumberStyle& style);

}  // namespace linalg
