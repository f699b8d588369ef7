// The plain text of worked reports on a few fixtures: its layout and its
// endings.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "companion/linalg/Render.h"
#include "companion/linalg/Work.h"

namespace {

using linalg::Method;

std::string Plain(Method method, const linalg::TypedEntries& entries, char separator = '.') {
    return linalg::PlainText(linalg::Work(method, entries, separator), linalg::NumberStyle(separator));
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// An order-two determinant takes two lines, its name on the second: no empty middle row.
TEST(PlainText, AnOrderTwoCramerReportWholeWithTwoRowDeterminants) {
    EXPECT_EQ(Plain(Method::Cramer, {{{"2", "1"}, {"1", "3"}}, {"5", "10"}}),
              "Система рівнянь:\n"
              "2x + y = 5\n"
              "x + 3y = 10\n"
              "Розширена матриця системи (A | b):\n"
              "⎛2  1  |   5⎞\n"
              "⎝1  3  |  10⎠\n"
              "Головний визначник системи:\n"
              "    │2  1│\n"
              "Δ = │1  3│ = 2·3 − 1·1 = 6 − 1 = 5\n"
              "Допоміжний визначник Δx: стовпець 1 матриці A замінено стовпцем вільних членів.\n"
              "     │ 5  1│\n"
              "Δx = │10  3│ = 5·3 − 1·10 = 15 − 10 = 5\n"
              "Допоміжний визначник Δy: стовпець 2 матриці A замінено стовпцем вільних членів.\n"
              "     │2   5│\n"
              "Δy = │1  10│ = 2·10 − 5·1 = 20 − 5 = 15\n"
              "Δ ≠ 0, тож розв'язок єдиний і його дають формули Крамера:\n"
              "x = Δx/Δ = 5/5 = 1\n"
              "y = Δy/Δ = 15/5 = 3\n"
              "Перевірка підстановкою:\n"
              "2·1 + 1·3 = 5 = b₁ — правильно.\n"
              "1·1 + 3·3 = 10 = b₂ — правильно.\n"
              "Єдиний розв'язок:\n"
              "x = 1\n"
              "y = 3\n");
}

// How each method's plain text ends (and the Gauss reports begin), as tools read it.
TEST(PlainText, EndingsInTheAgreedShape) {
    const linalg::TypedEntries system = {{{"1", "2"}, {"3", "-1"}}, {"5", "6"}};
    EXPECT_TRUE(EndsWith(Plain(Method::Cramer, system), "Єдиний розв'язок:\nx = 17/7 (≈2.42857142857143)\ny = 9/7 (≈1.28571428571429)\n"));
    EXPECT_TRUE(EndsWith(Plain(Method::Determinant, system), "\ndet A = -7\n"));
    EXPECT_TRUE(EndsWith(Plain(Method::Rank, system), "\nrank A = 2\nrank (A | b) = 2\n"));
    EXPECT_TRUE(EndsWith(Plain(Method::Rank, {system.a, {}}), "\nrank A = 2\n"));
    // The system first, then its matrix, each once.
    EXPECT_TRUE(StartsWith(Plain(Method::Gauss, system), "Система рівнянь:\nx + 2y = 5\n3x − y = 6\n"
                                                         "Розширена матриця системи (A | b):\n⎛1   2  |  5⎞\n⎝3  −1  |  6⎠\n"
                                                         "Прямий хід"));
    EXPECT_TRUE(EndsWith(Plain(Method::GaussJordan, {{{"1", "1"}, {"2", "2"}}, {"1", "3"}}), "\nСистема не має розв'язків\n"));
    // Beyond three unknowns: x1 … xn and t1 … tk, ASCII, the minus a hyphen.
    EXPECT_TRUE(EndsWith(Plain(Method::Gauss, {{{"1", "0", "0", "1"}, {"0", "1", "0", "-1"}}, {"1", "-2"}}),
                         "Загальний розв'язок (вільні невідомі: x3, x4):\n"
                         "x1 = 1 - t2\nx2 = -2 + t2\nx3 = t1\nx4 = t2\n"));
    EXPECT_TRUE(EndsWith(Plain(Method::Gauss, {{{"1", "1", "1"}}, {"1"}}), "x = 1 - t - s\ny = t\nz = s\n"));
}

TEST(PlainText, DecimalsKeepTheirSeparatorAndTypedEntriesShowTheirValues) {
    const std::string text = Plain(Method::Cramer, {{{"0,1", "1"}, {"1", "1"}}, {"1", "0"}}, ',');
    EXPECT_NE(text.find("a₁₁ = «0,1» = 1/10\n"), std::string::npos) << text;
    EXPECT_TRUE(EndsWith(text, "x = -10/9 (≈-1,11111111111111)\ny = 10/9 (≈1,11111111111111)\n")) << text;
    // Sums of fractions go over their common denominator.
    EXPECT_NE(text.find("= 1/10 − 1 = (1 − 10)/10 = −9/10"), std::string::npos) << text;
}

TEST(PlainText, RowOperationsPivotsAndEquivalence) {
    const std::string text = Plain(Method::Gauss, {{{"0", "1"}, {"2", "4"}}, {"3", "6"}});
    EXPECT_NE(text.find("R₁ ↔ R₂"), std::string::npos) << text;
    EXPECT_NE(text.find("\n~ ⎝  0  1  |  3⎠\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[2]"), std::string::npos) << text;
    EXPECT_TRUE(EndsWith(text, "x = -3\ny = 3\n")) << text;
}

// The notation written out on one line with nothing left to guess: a fraction
// of fractions with its parts in brackets, scripts as Unicode scripts where
// every character has one, in ASCII on the answer lines.
TEST(PlainText, FractionsOfFractionsAndScriptsReadOneWay) {
    using linalg::Rational;
    const struct {
        std::function<void(linalg::DisplayBuilder&)> write;
        const char* text;
    } cases[] = {
        {[](auto& d) { d.Text("x = ").Number(Rational(-5, 72)).Text("/").Number(Rational(37, 144)); },
         "x = −(5/72)/(37/144)\n"},
        {[](auto& d) { d.Number(5).Text("/").Factor(-3); }, "5/(−3)\n"},
        {[](auto& d) { d.Number(15).Text("/").Number(5); }, "15/5\n"},
        {[](auto& d) { d.Number(Rational(-1, 2)).Text("/").Number(3); }, "−(1/2)/3\n"},
        {[](auto& d) { d.Number(2).Text("/").Number(Rational(1, 3)); }, "2/(1/3)\n"},
        {[](auto& d) { d.Text("A_ij = (−1)^(i+j)·M_ij, A_12 = (−1)^(1+2)·M_12"); },
         "Aᵢⱼ = (−1)ⁱ⁺ʲ·Mᵢⱼ, A₁₂ = (−1)¹⁺²·M₁₂\n"},
        {[](auto& d) { d.Text("Aᵀ, A⁻¹, x^(n+1)"); }, "Aᵀ, A⁻¹, x^(n+1)\n"},
    };
    for (const auto& c : cases) {
        linalg::ReportBuilder report;
        auto line = report.Display();
        c.write(line);
        EXPECT_EQ(linalg::RenderPlainText(report.lines, linalg::NumberStyle::Whole('.')), c.text);
    }
    linalg::ReportBuilder answer;
    answer.Answer().Text("x_1 = ").Number(Rational(-5, 72)).Text("/").Number(Rational(37, 144));
    EXPECT_EQ(linalg::RenderPlainText(answer.lines, linalg::NumberStyle::Whole('.')), "x1 = -(5/72)/(37/144)\n");
}

}  // namespace
