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
    {"determinants of order 3", kRegular3, '.', &TMatrixForm::DeterminantsButton,
     "Визначник D = -1\n"
     "Допоміжні визначники:\n"
     "Dx = -2\n"
     "Dy = -3\n"
     "Dz = 1\n"},
    {"transpose of order 3", kRegular3, '.', &TMatrixForm::TransposeButton,
     "Транспонована матриця:\n"
     " 2  -3  -2\n"
     " 1  -1   1\n"
     "-1   2   2\n"},
    {"inverse with fractions, decimal comma", kRegular2, ',', &TMatrixForm::InverseButton,
     "Обернена матриця:\n"
     "       -2            1\n"
     "3/2 (1,5)  -1/2 (-0,5)\n"},
    {"inverse of a singular matrix", kOneFreeUnknown, '.', &TMatrixForm::InverseButton,
     "Матриця вироджена: оберненої не існує\n"},
    {"ranks of an inconsistent system", kInconsistent3, '.', &TMatrixForm::RanksButton,
     "Ранг A = 2\n"
     "Ранг (A | b) = 3\n"},
    {"Gauss, one solution", kRegular2, '.', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "1  2  |  1\n"
     "3  4  |  0\n"
     "\n"
     "Крок 1: R2 <- R2 - 3·R1\n"
     "1   2  |   1\n"
     "0  -2  |  -3\n"
     "\n"
     "Крок 2: R2 <- -1/2·R2\n"
     "1  2  |    1\n"
     "0  1  |  3/2\n"
     "\n"
     "Крок 3: R1 <- R1 - 2·R2\n"
     "1  0  |   -2\n"
     "0  1  |  3/2\n"
     "\n"
     "Єдиний розв'язок:\n"
     "x = -2\n"
     "y = 3/2 (1.5)\n"},
    {"Gauss, one free unknown", kOneFreeUnknown, '.', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "1   1  1  |  1\n"
     "2   2  2  |  2\n"
     "1  -1  0  |  0\n"
     "\n"
     "Крок 1: R2 <- R2 - 2·R1\n"
     "1   1  1  |  1\n"
     "0   0  0  |  0\n"
     "1  -1  0  |  0\n"
     "\n"
     "Крок 2: R3 <- R3 - R1\n"
     "1   1   1  |   1\n"
     "0   0   0  |   0\n"
     "0  -2  -1  |  -1\n"
     "\n"
     "Крок 3: R2 <-> R3\n"
     "1   1   1  |   1\n"
     "0  -2  -1  |  -1\n"
     "0   0   0  |   0\n"
     "\n"
     "Крок 4: R2 <- -1/2·R2\n"
     "1  1    1  |    1\n"
     "0  1  1/2  |  1/2\n"
     "0  0    0  |    0\n"
     "\n"
     "Крок 5: R1 <- R1 - R2\n"
     "1  0  1/2  |  1/2\n"
     "0  1  1/2  |  1/2\n"
     "0  0    0  |    0\n"
     "\n"
     "Загальний розв'язок (вільні невідомі: z):\n"
     "x = 1/2 - 1/2·t\n"
     "y = 1/2 - 1/2·t\n"
     "z = t\n"},
    {"Gauss, no solutions", kInconsistent2, '.', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "1  2  |  3\n"
     "2  4  |  7\n"
     "\n"
     "Крок 1: R2 <- R2 - 2·R1\n"
     "1  2  |  3\n"
     "0  0  |  1\n"
     "\n"
     "Система не має розв'язків\n"},
    {"Gauss, decimal comma entries", {{"1", "0,25"}, {{"3", "0"}, {"0", "0,5"}}}, ',', &TMatrixForm::GaussButton,
     "Розширена матриця (A | b):\n"
     "3    0  |    1\n"
     "0  1/2  |  1/4\n"
     "\n"
     "Крок 1: R1 <- 1/3·R1\n"
     "1    0  |  1/3\n"
     "0  1/2  |  1/4\n"
     "\n"
     "Крок 2: R2 <- 2·R2\n"
     "1  0  |  1/3\n"
     "0  1  |  1/2\n"
     "\n"
     "Єдиний розв'язок:\n"
     "x = 1/3 (0,333333333333333)\n"
     "y = 1/2 (0,5)\n"},
};

TEST_F(MatrixWindowTest, EachOperationShowsItsReport) {
    for (const OperationCase& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        rtl::SetDecimalSeparator(operation.separator);
        AcceptOrderByClicks(form, int(operation.system.rows.size()));
        EnterByTyping(form, operation.system);
        Click(form.*operation.button);
        EXPECT_EQ(Output(), operation.output);
    }
}

// Cells of a larger order keep their texts, unseen, when the grid shrinks:
// none of them, nor b3, may enter a system of order 2.
TEST_F(MatrixWindowTest, OperationsReadTheAcceptedOrderOnly) {
    AcceptOrderByClicks(form, 3);
    EnterByTyping(form, {{"1", "0", "junk"}, {{"1", "2", "junk"}, {"3", "4", "junk"}, {"junk", "junk", "junk"}}});
    AcceptOrderByClicks(form, 2);
    Click(form.DeterminantsButton);
    EXPECT_EQ(Output(),
              "Визначник D = -2\n"
              "Допоміжні визначники:\n"
              "Dx = 4\n"
              "Dy = -3\n");

    // A checked but not accepted order changes nothing.
    Choose(form.Order3Radio);
    Click(form.RanksButton);
    EXPECT_EQ(Output(),
              "Ранг A = 2\n"
              "Ранг (A | b) = 2\n");
}

}  // namespace
