// Each operation button on a system typed into the window, and what the text
// area shows for it.

#include <gtest/gtest.h>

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
    ui::TBitBtn* TMatrixForm::*button;
    const char* output;  // UTF-8
};

const OperationCase kOperations[] = {
    {"Cramer's rule of order 3", kRegular3, '.', &TMatrixForm::CramerButton,
     "Головний визначник (правило Саррюса: три добутки з «+», три з «-»):\n"
     "     │ 2   1  -1│\n"
     "Δ  = │-3  -1   2│\n"
     "     │-2   1   2│\n"
     "   = 2·(-1)·2 + 1·2·(-2) + (-1)·(-3)·1 - (-1)·(-1)·(-2) - 2·2·1 - 1·(-3)·2\n"
     "   = -4 + (-4) + 3 - (-2) - 4 - (-6)\n"
     "   = -1\n"
     "\n"
     "Визначник Δx: стовпець 1 замінено стовпцем вільних членів b\n"
     "     │  8   1  -1│\n"
     "Δx = │-11  -1   2│\n"
     "     │ -3   1   2│\n"
     "   = 8·(-1)·2 + 1·2·(-3) + (-1)·(-11)·1 - (-1)·(-1)·(-3) - 8·2·1 - 1·(-11)·2\n"
     "   = -16 + (-6) + 11 - (-3) - 16 - (-22)\n"
     "   = -2\n"
     "\n"
     "Визначник Δy: стовпець 2 замінено стовпцем вільних членів b\n"
     "     │ 2    8  -1│\n"
     "Δy = │-3  -11   2│\n"
     "     │-2   -3   2│\n"
     "   = 2·(-11)·2 + 8·2·(-2) + (-1)·(-3)·(-3) - (-1)·(-11)·(-2) - 2·2·(-3) - 8·(-3)·2\n"
     "   = -44 + (-32) + (-9) - (-22) - (-12) - (-48)\n"
     "   = -3\n"
     "\n"
     "Визначник Δz: стовпець 3 замінено стовпцем вільних членів b\n"
     "     │ 2   1    8│\n"
     "Δz = │-3  -1  -11│\n"
     "     │-2   1   -3│\n"
     "   = 2·(-1)·(-3) + 1·(-11)·(-2) + 8·(-3)·1 - 8·(-1)·(-2) - 2·(-11)·1 - 1·(-3)·(-3)\n"
     "   = 6 + 22 + (-24) - 16 - (-22) - 9\n"
     "   = 1\n"
     "\n"
     "Δ ≠ 0, тож розв'язок єдиний і дається формулами Крамера:\n"
     "     Δx     -2\n"
     "x = ──── = ──── = 2\n"
     "      Δ     -1\n"
     "\n"
     "     Δy     -3\n"
     "y = ──── = ──── = 3\n"
     "      Δ     -1\n"
     "\n"
     "     Δz      1\n"
     "z = ──── = ──── = -1\n"
     "      Δ     -1\n"
     "\n"
     "Єдиний розв'язок:\n"
     "x = 2\n"
     "y = 3\n"
     "z = -1\n"},
    {"transpose of order 3", kRegular3, '.', &TMatrixForm::TransposeButton,
     "Транспонована матриця:\n"
     "⎛ 2  -3  -2⎞\n"
     "⎜ 1  -1   1⎟\n"
     "⎝-1   2   2⎠\n"},
    {"inverse with fractions, decimal comma", kRegular2, ',', &TMatrixForm::InverseButton,
     "Обернена матриця:\n"
     "⎛       -2            1⎞\n"
     "⎝3/2 (1,5)  -1/2 (-0,5)⎠\n"},
    {"inverse of a singular matrix", kOneFreeUnknown, '.', &TMatrixForm::InverseButton,
     "Матриця вироджена: оберненої не існує\n"},
    {"ranks of an inconsistent system", kInconsistent3, '.', &TMatrixForm::RankButton,
     "Ранг A = 2\n"
     "Ранг (A | b) = 3\n"},
    {"Gauss, one solution", kRegular2, '.', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "⎛1  2  |  1⎞\n"
     "⎝3  4  |  0⎠\n"
     "\n"
     "Крок 1: R2 <- R2 - 3·R1\n"
     "⎛1   2  |   1⎞\n"
     "⎝0  -2  |  -3⎠\n"
     "\n"
     "Крок 2: R2 <- -1/2·R2\n"
     "⎛1  2  |    1⎞\n"
     "⎝0  1  |  3/2⎠\n"
     "\n"
     "Крок 3: R1 <- R1 - 2·R2\n"
     "⎛1  0  |   -2⎞\n"
     "⎝0  1  |  3/2⎠\n"
     "\n"
     "Єдиний розв'язок:\n"
     "x = -2\n"
     "y = 3/2 (1.5)\n"},
    {"Gauss, one free unknown", kOneFreeUnknown, '.', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "⎛1   1  1  |  1⎞\n"
     "⎜2   2  2  |  2⎟\n"
     "⎝1  -1  0  |  0⎠\n"
     "\n"
     "Крок 1: R2 <- R2 - 2·R1\n"
     "⎛1   1  1  |  1⎞\n"
     "⎜0   0  0  |  0⎟\n"
     "⎝1  -1  0  |  0⎠\n"
     "\n"
     "Крок 2: R3 <- R3 - R1\n"
     "⎛1   1   1  |   1⎞\n"
     "⎜0   0   0  |   0⎟\n"
     "⎝0  -2  -1  |  -1⎠\n"
     "\n"
     "Крок 3: R2 <-> R3\n"
     "⎛1   1   1  |   1⎞\n"
     "⎜0  -2  -1  |  -1⎟\n"
     "⎝0   0   0  |   0⎠\n"
     "\n"
     "Крок 4: R2 <- -1/2·R2\n"
     "⎛1  1    1  |    1⎞\n"
     "⎜0  1  1/2  |  1/2⎟\n"
     "⎝0  0    0  |    0⎠\n"
     "\n"
     "Крок 5: R1 <- R1 - R2\n"
     "⎛1  0  1/2  |  1/2⎞\n"
     "⎜0  1  1/2  |  1/2⎟\n"
     "⎝0  0    0  |    0⎠\n"
     "\n"
     "Загальний розв'язок (вільні невідомі: z):\n"
     "x = 1/2 - 1/2·t\n"
     "y = 1/2 - 1/2·t\n"
     "z = t\n"},
    {"Gauss, no solutions", kInconsistent2, '.', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "⎛1  2  |  3⎞\n"
     "⎝2  4  |  7⎠\n"
     "\n"
     "Крок 1: R2 <- R2 - 2·R1\n"
     "⎛1  2  |  3⎞\n"
     "⎝0  0  |  1⎠\n"
     "\n"
     "Система не має розв'язків\n"},
    {"Gauss, decimal comma entries", {{"1", "0,25"}, {{"3", "0"}, {"0", "0,5"}}}, ',', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "⎛3    0  |    1⎞\n"
     "⎝0  1/2  |  1/4⎠\n"
     "\n"
     "Крок 1: R1 <- 1/3·R1\n"
     "⎛1    0  |  1/3⎞\n"
     "⎝0  1/2  |  1/4⎠\n"
     "\n"
     "Крок 2: R2 <- 2·R2\n"
     "⎛1  0  |  1/3⎞\n"
     "⎝0  1  |  1/2⎠\n"
     "\n"
     "Єдиний розв'язок:\n"
     "x = 1/3 (≈0,333333333333333)\n"
     "y = 1/2 (0,5)\n"},
};

TEST_F(MatrixWindowTest, EachOperationShowsItsReport) {
    for (const OperationCase& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        rtl::SetDecimalSeparator(operation.separator);
        ChooseSizeByTyping(form, int(operation.system.rows.size()), int(operation.system.rows.size()));
        EnterByTyping(form, operation.system);
        Click(form.*operation.button);
        EXPECT_EQ(Output(), operation.output);
    }
}

}  // namespace
