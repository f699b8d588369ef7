#pragma once
// The companion's methods, one row each: what the command line calls it, the
// caption of its button, the shape of A it needs, whether it reads b, the
// function that works it, and its line of help. Work, the command line with
// its usage text, the window's buttons and their enabling, and the help
// pages' checks all read this table: a new method is an enum value, a row in
// Methods.cpp and the function that works it.

#include <span>
#include <string_view>

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/ReportModel.h"

namespace linalg {

enum class Method { Determinant, Cramer, Gauss, GaussJordan, Inverse, MatrixMethod, Rank, Transpose };

enum class Shape {
    Any,     // any m × n
    Square,  // as many equations as unknowns
};

enum class RightHandSide {
    Never,     // b is not read even when given
    Optional,  // b is read when given
    Needed,    // the method solves A x = b
};

// How much of the working a report shows: the full cofactor expansion of a
// determinant of order 4 or more only when asked.
enum class Detail { Short, Full };

// What a work function is given: the exact system (b all zeros when not read).
struct MethodInput {
    const LinearSystem& system;
    bool withB;
    Detail detail;
};
using WorkFunction = void (*)(const MethodInput& input, ReportBuilder& report, Outcome& outcome);

struct MethodRow {
    Method method;
    const char* commandName;  // --method NAME
    const char* caption;      // the button's caption, UTF-8
    Shape shape;
    RightHandSide rightHandSide;
    WorkFunction work;
    const char* help;         // one line for --help and the help pages, UTF-8
};

// Every method, in the order the window and the usage text list them.
std::span<const MethodRow> MethodTable();
// The row of a method; every Method has one.
const MethodRow& RowOf(Method method);
// The row of a command-line name, or nullptr.
const MethodRow* RowNamed(std::string_view commandName);

bool NeedsSquareMatrix(Method method);
bool NeedsRightHandSide(Method method);

}  // namespace linalg
