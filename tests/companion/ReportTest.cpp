#include <gtest/gtest.h>

#include <string>

#include "RationalLiteral.h"
#include "companion/linalg/GaussJordan.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/MatrixText.h"
#include "companion/linalg/Report.h"

using linalg::LinearSystem;
using linalg::Matrix;
using linalg::RowOperation;

namespace {

struct OperationCase {
    RowOperation operation;
    const char* text;  // UTF-8
};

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
        EXPECT_EQ(linalg::RowOperationText(row.operation), row.text);
    }
}

struct SolutionCase {
    const char* name;
    LinearSystem system;
    char separator;
    const char* text;  // UTF-8
};

const SolutionCase kSolutions[] = {
    {"unique, with non-terminating fractions", LinearSystem(Matrix{{3, 0}, {0, 1}}, {1, Q("-5/2")}), '.',
     "Єдиний розв'язок:\n"
     "x = 1/3 (≈0.333333333333333)\n"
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
        EXPECT_EQ(linalg::SolutionText(elimination.solution, row.separator).Text(), row.text);
    }
}

TEST(Report, DeterminantsTransposeInverseAndRanks) {
    const LinearSystem system(Matrix{{1, 2}, {3, 4}}, {1, 0});
    EXPECT_EQ(linalg::DeterminantsText(system, ',').Text(),
              "Визначник D = -2\n"
              "Допоміжні визначники:\n"
              "Dx = 4\n"
              "Dy = -3\n");
    EXPECT_EQ(linalg::TransposeText(system.A(), '.').Text(),
              "Транспонована матриця:\n"
              "⎛1  3⎞\n"
              "⎝2  4⎠\n");
    EXPECT_EQ(linalg::InverseText(system.A(), ',').Text(),
              "Обернена матриця:\n"
              "⎛       -2            1⎞\n"
              "⎝3/2 (1,5)  -1/2 (-0,5)⎠\n");
    EXPECT_EQ(linalg::RanksText(system).Text(),
              "Ранг A = 2\n"
              "Ранг (A | b) = 2\n");
}

TEST(Report, SingularMatrix) {
    const LinearSystem system(Matrix{{0, 0}, {0, 0}}, {1, 2});
    EXPECT_EQ(linalg::InverseText(system.A(), '.').Text(), "Матриця вироджена: оберненої не існує\n");
    EXPECT_EQ(linalg::RanksText(system).Text(),
              "Ранг A = 0\n"
              "Ранг (A | b) = 1\n");
}

// The report is UTF-8, since it needs signs Windows-1251 lacks ("≈", "Δ");
// its captions are the lines set in bold.
TEST(Report, IsUtf8WithItsCaptionsMarked) {
    const auto elimination = linalg::SolveByGaussJordan(LinearSystem(Matrix{{2, 0}, {0, 1}}, {1, 1}));
    const linalg::Document steps = linalg::StepsText(elimination);
    EXPECT_NE(steps.Text().find("\xD0\x9A\xD1\x80\xD0\xBE\xD0\xBA 1: R1 <- 1/2\xC2\xB7R1\n"), std::string::npos)
        << steps.Text();
    const std::vector<linalg::DocumentLine> expected = {
        {"Розширена матриця (A | b):", true}, {"⎛2  0  |  1⎞", false}, {"⎝0  1  |  1⎠", false}, {"", false},
        {"Крок 1: R1 <- 1/2·R1", true},       {"⎛1  0  |  1/2⎞", false}, {"⎝0  1  |    1⎠", false},
    };
    EXPECT_EQ(steps.Content(), expected);
}

// The HTML is the same lines, escaped, captions in bold.
TEST(Report, AsHtml) {
    linalg::Document report;
    report.Caption("Ранг (A | b) < 3 & more").Line("x = 1/3 (≈0.333333333333333)");
    const std::string html = report.Html();
    EXPECT_NE(html.find("<b>Ранг (A | b) &lt; 3 &amp; more</b>\nx = 1/3 (≈0.333333333333333)</pre>"), std::string::npos)
        << html;
    EXPECT_NE(html.find("charset=\"utf-8\""), std::string::npos);
}

TEST(Report, GaussJordanShowsTheStepsThenTheAnswer) {
    EXPECT_EQ(linalg::GaussJordanText(LinearSystem(Matrix{{1, 1}, {2, 2}}, {1, 2}), '.').Text(),
              "Розширена матриця (A | b):\n"
              "⎛1  1  |  1⎞\n"
              "⎝2  2  |  2⎠\n"
              "\n"
              "Крок 1: R2 <- R2 - 2·R1\n"
              "⎛1  1  |  1⎞\n"
              "⎝0  0  |  0⎠\n"
              "\n"
              "Загальний розв'язок (вільні невідомі: y):\n"
              "x = 1 - t\n"
              "y = t\n");
}

TEST(Report, WholeReportHasEverySection) {
    const std::string report =
        linalg::ReportText(LinearSystem(Matrix{{1, 2}, {2, 4}}, {3, 7}), '.').Text();
    for (const char* section : {"Визначник D = 0", "Транспонована матриця:", "Матриця вироджена: оберненої не існує",
                                "Ранг A = 1", "Ранг (A | b) = 2", "Крок 1: R2 <- R2 - 2·R1",
                                "Система не має розв'язків"}) {
        EXPECT_NE(report.find(section), std::string::npos) << section << "\n" << report;
    }
}

}  // namespace
