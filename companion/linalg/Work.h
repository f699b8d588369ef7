#pragma once
// The one door the companion's window and its command line go through: a
// method worked on the entries as typed, and that work rendered as plain
// text and as rich text (HTML); companion/markup writes the file formats.
//
//   const WorkedReport report = Work(Method::Cramer, {{{"2", "1"}, {"1", "3"}}, {"5", "10"}}, ',');
//   PlainText(report, NumberStyle(','))   -> "…\nx = 1\ny = 3\n"
//   report.Result().solution->unknowns[0].constant == 1
//
// Work reads every entry first (coefficients row by row, then b), so a bad
// entry fails before any working is shown.

#include <string>
#include <vector>

#include "companion/linalg/Document.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"
#include "rtl/Exceptions.h"

namespace linalg {

// The largest number of equations, and of unknowns, the companion offers.
inline constexpr int kLargestSize = 6;

enum class Method { Determinant, Cramer, Gauss, GaussJordan, Inverse, MatrixMethod, Rank, Transpose };

// Determinant, Cramer's rule, the inverse and the matrix method need A square.
bool NeedsSquareMatrix(Method method);
// Cramer's rule, Gauss, Gauss–Jordan and the matrix method solve A x = b;
// the rank takes b when it is given, the rest never read it.
bool NeedsRightHandSide(Method method);

// The entries as typed: a[row][column] and b[row]; b empty when not given.
struct TypedEntries {
    std::vector<std::vector<std::string>> a;
    std::vector<std::string> b;
};

// Where an entry stands: coefficient a(row + 1, column + 1), or b(row + 1).
struct EntryPlace {
    bool rightHandSide = false;
    int row = 0;
    int column = 0;
    friend bool operator==(const EntryPlace&, const EntryPlace&) = default;
};

// An entry that cannot be read: the message (Windows-1251) names its place,
// quotes it and says how numbers are written.
class PlacedEntryError : public EConvertError {
public:
    PlacedEntryError(std::string message, EntryPlace place) : EConvertError(std::move(message)), place_(place) {}
    const EntryPlace& Place() const { return place_; }

private:
    EntryPlace place_;
};

// A method's working, ready to be rendered: its steps in order, and the
// exact values it found.
class WorkedReport {
public:
    WorkedReport(std::vector<ReportLine> lines, Outcome outcome)
        : lines_(std::move(lines)), outcome_(std::move(outcome)) {}
    const std::vector<ReportLine>& Lines() const { return lines_; }
    const Outcome& Result() const { return outcome_; }

private:
    std::vector<ReportLine> lines_;
    Outcome outcome_;
};

// Works a method on A of 1 to kLargestSize rows and columns. Throws PlacedEntryError for the first bad entry, and
// std::invalid_argument when the shape does not suit the method (A not
// square where it must be, b missing where it is needed, b of another
// length than A's rows, a size beyond kLargestSize).
WorkedReport Work(Method method, const TypedEntries& entries, char decimalSeparator);

std::string PlainText(const WorkedReport& report, const NumberStyle& style);
// The plain text's lines, captions marked, as the window shows them.
Document ScreenText(const WorkedReport& report, const NumberStyle& style);
std::string Html(const WorkedReport& report, const NumberStyle& style);

}  // namespace linalg
