/*
 * Checks the texts of the matrix report: row operations, solutions, determinants, transpose,
 * inverse, ranks, elimination steps and the combined reports. The functions return Windows-1251,
 * so most tests convert the result to UTF-8 before comparing it with the literals here, while one
 * looks for raw bytes. Solution and step texts are made from a finished Gauss-Jordan elimination;
 * the others take a system or a matrix directly. Two tables drive the row operation and solution
 * tests, and the remaining tests build their own small systems.
 */
#include <gtest/gtest.h>

#include <string>

#include "companion/linalg/GaussJordan.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/MatrixText.h"
#include "companion/linalg/Report.h"
#include "RationalLiteral.h"
#include "rtl/Win1251.h"

using linalg::LinearSystem;
using linalg::Matrix;
using linalg::RowOperation;

namespace {

struct OperationCase {
    RowOperation operation;
    const char* text;  // UTF-8
};

// Row indices count from 0 in the operations and from 1 in the text. AddMultiple takes the changed
// row, the factor, then the source row, so (1, -3/2, 0) reads "R2 <- R2 - 3/2·R1": the factor's
// sign becomes the operator, and a factor of 1 or -1 is not written.
const OperationCase kOperations[] = {
    {RowOperation::Swap(0, 1), "R1 <-> R2"},
    {RowOperation::Swap(2, 0), "R3 <-> R1"},
    {RowOperation::Scale(0, Q("1/2")), "R1 <- 1/2·R1"},
    {RowOperation::Scale(2, Q("-3")), "R3 <- -3·R3"},
    {RowOperation::AddMultiple(1, Q("-3/2"), 0), "R2 <- R2 - 3/2·R1"},
    {RowOperation::AddMultiple(2, Q("1"), 0), "R3 <- R3 + R1"},
    {RowOperation::AddMultiple(0, Q("-1"), 2), "R1 <- R1 - R3"},
    {RowOperation::AddMultiple(1, Q("5"), 2), "R2 <- R2 + 5·R3"},
};

TEST(Report, RowOperations) {
    for (const auto& row : kOperations) {
        EXPECT_EQ(rtl::Utf8FromWin1251(linalg::RowOperationText(row.operation)), row.text);
    }
}

struct SolutionCase {
    const char* name;
    LinearSystem system;
    // Affects only the bracketed decimals; fractions and whole numbers read the same with either
    // separator.
    char separator;
    const char* text;  // UTF-8
};

// Free unknowns take the parameters t, s, u in column order. In 2x + y - 3z = 1, y = t and z = s,
// so dividing by 2 gives x = 1/2 - 1/2·t + 3/2·s. A zero constant is left out when a parameter
// term follows, as in "x = -t", but a line with no terms still needs its "0".
const SolutionCase kSolutions[] = {
    {"unique, with non-terminating fractions", LinearSystem(Matrix{{3, 0}, {0, 1}}, {1, Q("-5/2")}), '.',
     "Єдиний розв'язок:\n"
     "x = 1/3 (0.333333333333333)\n"
     "y = -5/2 (-2.5)\n"},
    {"unique, decimal comma", LinearSystem(Matrix{{1, 0}, {0, 1}}, {Q("3/10"), 7}), ',',
     "Єдиний розв'язок:\n"
     "x = 3/10 (0,3)\n"
     "y = 7\n"},
    {"none", LinearSystem(Matrix{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, {1, 2, 3}), '.', "Система не має розв'язків\n"},
    {"one free unknown", LinearSystem(Matrix{{1, 1, 0}, {0, 0, 1}, {2, 2, 1}}, {1, 2, 4}), '.',
     "Загальний розв'язок (вільні невідомі: y):\n"
     "x = 1 - t\n"
     "y = t\n"
     "z = 2\n"},
    {"two free unknowns, fractional coefficients", LinearSystem(Matrix{{2, 1, -3}, {4, 2, -6}, {0, 0, 0}}, {1, 2, 0}),
     '.',
     "Загальний розв'язок (вільні невідомі: y, z):\n"
     "x = 1/2 - 1/2·t + 3/2·s\n"
     "y = t\n"
     "z = s\n"},
    {"free first unknown, zero constant", LinearSystem(Matrix{{0, 1}, {0, -1}}, {0, 0}), '.',
     "Загальний розв'язок (вільні невідомі: x):\n"
     "x = t\n"
     "y = 0\n"},
    {"a pivot unknown that starts with a parameter", LinearSystem(Matrix{{1, 1}, {2, 2}}, {0, 0}), '.',
     "Загальний розв'язок (вільні невідомі: y):\n"
     "x = -t\n"
     "y = t\n"},
    {"everything free", LinearSystem(Matrix(3, 3), {0, 0, 0}), '.',
     "Загальний розв'язок (вільні невідомі: x, y, z):\n"
     "x = t\n"
     "y = s\n"
     "z = u\n"},
};

TEST(Report, Solutions) {
    for (const auto& row : kSolutions) {
        SCOPED_TRACE(row.name);
        const auto elimination = linalg::SolveByGaussJordan(row.system);
        EXPECT_EQ(rtl::Utf8FromWin1251(linalg::SolutionText(elimination.solution, row.separator)), row.text);
    }
}

TEST(Report, DeterminantsTransposeInverseAndRanks) {
    // The determinant is 1·4 - 2·3 = -2. Putting (1, 0) in place of column 1 gives Dx = 1·4 - 2·0
    // = 4, and in place of column 2 gives Dy = 1·0 - 1·3 = -3.
    const LinearSystem system(Matrix{{1, 2}, {3, 4}}, {1, 0});
    EXPECT_EQ(rtl::Utf8FromWin1251(linalg::DeterminantsText(system, ',')),
              "Визначник D = -2\n"
              "Допоміжні визначники:\n"
              "Dx = 4\n"
              "Dy = -3\n");
    EXPECT_EQ(rtl::Utf8FromWin1251(linalg::TransposeText(system.A(), '.')),
              "Транспонована матриця:\n"
              "1  3\n"
              "2  4\n");
    // Each column is right-aligned to its widest entry, decimal included, with two spaces between
    // columns: "-2" is padded to the nine characters of "3/2 (1,5)".
    EXPECT_EQ(rtl::Utf8FromWin1251(linalg::InverseText(system.A(), ',')),
              "Обернена матриця:\n"
              "       -2            1\n"
              "3/2 (1,5)  -1/2 (-0,5)\n");
    EXPECT_EQ(rtl::Utf8FromWin1251(linalg::RanksText(system)),
              "Ранг A = 2\n"
              "Ранг (A | b) = 2\n");
}

TEST(Report, SingularMatrix) {
    // A zero matrix has rank 0, and the nonzero constants raise the augmented rank to 1.
    const LinearSystem system(Matrix{{0, 0}, {0, 0}}, {1, 2});
    EXPECT_EQ(rtl::Utf8FromWin1251(linalg::InverseText(system.A(), '.')), "Матриця вироджена: оберненої не існує\n");
    EXPECT_EQ(rtl::Utf8FromWin1251(linalg::RanksText(system)),
              "Ранг A = 0\n"
              "Ранг (A | b) = 1\n");
}

// The texts are the program's 8-bit Windows-1251, not UTF-8: "Крок" is four bytes.
TEST(Report, IsWindows1251) {
    // The leading 2 has to become 1, so the first step is a scaling by 1/2, whose text contains
    // the middle dot.
    const auto elimination = linalg::SolveByGaussJordan(LinearSystem(Matrix{{2, 0}, {0, 1}}, {1, 1}));
    const std::string steps = linalg::StepsText(elimination);
    EXPECT_NE(steps.find("\xCA\xF0\xEE\xEA 1: R1 <- 1/2\xB7R1\n"), std::string::npos) << steps;
}

TEST(Report, GaussJordanShowsTheStepsThenTheAnswer) {
    // The first pivot is already 1, so clearing the 2 below it is the only step. That leaves a
    // zero row, and y becomes free.
    EXPECT_EQ(rtl::Utf8FromWin1251(linalg::GaussJordanText(LinearSystem(Matrix{{1, 1}, {2, 2}}, {1, 2}), '.')),
              "Розширена матриця (A | b):\n"
              "1  1  |  1\n"
              "2  2  |  2\n"
              "\n"
              "Крок 1: R2 <- R2 - 2·R1\n"
              "1  1  |  1\n"
              "0  0  |  0\n"
              "\n"
              "Загальний розв'язок (вільні невідомі: y):\n"
              "x = 1 - t\n"
              "y = t\n");
}

TEST(Report, WholeReportHasEverySection) {
    // The second row of A is twice the first, but 7 is not twice 3. One system therefore reaches
    // the singular, unequal-rank and no-solution wordings together.
    const std::string report =
        rtl::Utf8FromWin1251(linalg::ReportText(LinearSystem(Matrix{{1, 2}, {2, 4}}, {3, 7}), '.'));
    // Each phrase is searched for separately, so the order of the sections is not checked here.
    for (const char* section : {"Визначник D = 0", "Транспонована матриця:", "Матриця вироджена: оберненої не існує",
                                "Ранг A = 1", "Ранг (A | b) = 2", "Крок 1: R2 <- R2 - 2·R1",
                                "Система не має розв'язків"}) {
        EXPECT_NE(report.find(section), std::string::npos) << section << "\n" << report;
    }
}

}  // namespace
