// Each method's button on a system typed into the window, and the report it
// shows: the report's opening caption and its closing lines. The working in
// between is the algebra's, tested on its own.

#include <gtest/gtest.h>

#include <string>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "rtl/DecimalSeparator.h"

namespace {

// 2x + y - z = 8, -3x - y + 2z = -11, -2x + y + 2z = -3: x = 2, y = 3, z = -1.
// No two coefficients mirror each other, so a row read as a column shows.
const SystemTexts kRegular3 = {{"8", "-11", "-3"}, {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}};
// x + 2y = 1, 3x + 4y = 0: x = -2, y = 3/2.
const SystemTexts kRegular2 = {{"1", "0"}, {{"1", "2"}, {"3", "4"}}};
// x + y + z = 1, 2x + 2y + 2z = 2, x - y = 0: z is free.
const SystemTexts kOneFreeUnknown = {{"1", "2", "0"}, {{"1", "1", "1"}, {"2", "2", "2"}, {"1", "-1", "0"}}};
// As above, but the second equation contradicts the first.
const SystemTexts kInconsistent3 = {{"1", "3", "0"}, {{"1", "1", "1"}, {"2", "2", "2"}, {"1", "-1", "0"}}};
const SystemTexts kInconsistent2 = {{"3", "7"}, {{"1", "2"}, {"2", "4"}}};

struct OperationCase {
    const char* name;
    SystemTexts system;
    char separator;
    linalg::Method button;
    const char* opening;  // UTF-8: the report's first line
    const char* ending;   // UTF-8: its last lines
};

const OperationCase kOperations[] = {
    {"Cramer's rule of order 3", kRegular3, '.', linalg::Method::Cramer, "Система рівнянь:",
     "Єдиний розв'язок:\nx = 2\ny = 3\nz = -1\n"},
    {"determinant of order 3", kRegular3, '.', linalg::Method::Determinant, "Матриця:", "det A = -1\n"},
    {"Gauss, one solution", kRegular2, '.', linalg::Method::Gauss, "Система рівнянь:",
     "Єдиний розв'язок:\nx = -2\ny = 3/2 (1.5)\n"},
    {"Gauss, one free unknown", kOneFreeUnknown, '.', linalg::Method::Gauss,
     "Система рівнянь:", "x = 1/2 - 1/2·t\ny = 1/2 - 1/2·t\nz = t\n"},
    {"Gauss, no solutions", kInconsistent2, '.', linalg::Method::Gauss, "Система рівнянь:",
     "Система не має розв'язків\n"},
    {"Gauss–Jordan, no solutions", kInconsistent3, '.', linalg::Method::GaussJordan,
     "Система рівнянь:", "Система не має розв'язків\n"},
    {"Gauss, decimal comma entries", {{"1", "0,25"}, {{"3", "0"}, {"0", "0,5"}}}, ',', linalg::Method::Gauss,
     "Система рівнянь:", "Єдиний розв'язок:\nx = 1/3 (≈0,333333333333333)\ny = 1/2 (0,5)\n"},
    {"inverse of order 2", kRegular2, '.', linalg::Method::Inverse, "Матриця:",
     "      ⎛ −2     1⎞\nA⁻¹ = ⎝3/2  −1/2⎠\n"},
    {"inverse of a singular matrix", kInconsistent2, '.', linalg::Method::Inverse, "Матриця:",
     "Матриця вироджена (Δ = 0): оберненої не існує\n"},
    {"matrix method", kRegular2, '.', linalg::Method::MatrixMethod, "Система рівнянь:",
     "Єдиний розв'язок:\nx = -2\ny = 3/2 (1.5)\n"},
    {"ranks of an inconsistent system", kInconsistent3, '.', linalg::Method::Rank, "Система рівнянь:",
     "rank A = 2\nrank (A | b) = 3\n"},
    {"transpose of order 3", kRegular3, '.', linalg::Method::Transpose, "Матриця:",
     "     ⎛ 2  −3  −2⎞\nAᵀ = ⎜ 1  −1   1⎟\n     ⎝−1   2   2⎠\n"},
};

TEST_F(MatrixWindowTest, EachOperationShowsItsReport) {
    for (const OperationCase& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        rtl::SetDecimalSeparator(operation.separator);
        ChooseSizeByTyping(form, int(operation.system.rows.size()), int(operation.system.rows.size()));
        EnterByTyping(form, operation.system);
        Click(form.ButtonOf(operation.button));
        const std::string output = Output(), opening = std::string(operation.opening) + "\n",
                          ending = operation.ending;
        EXPECT_EQ(output.substr(0, opening.size()), opening) << output;
        ASSERT_GE(output.size(), ending.size()) << output;
        EXPECT_EQ(output.substr(output.size() - ending.size()), ending) << output;
    }
}

}  // namespace
