// The report as a screen reader speaks it: every sign the reports write is
// read as a word, a matrix row by row, and a report's conclusion in one
// sentence.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/linalg/Spoken.h"
#include "companion/linalg/Work.h"
#include "RationalLiteral.h"

namespace {

using linalg::Rational;

// The spoken text is matched whole, so a case also fixes spacing. "x_1" gives "x індекс 1", while
// "a_12 = " loses its trailing space and has its index read digit by digit, "1 2", as row and
// column. R is the exception: its index becomes a row number.
struct TextCase {
    const char* text;
    const char* spoken;
};

// Texts as the reports write them, each with a sign a synthesiser would spell.
const TextCase kTexts[] = {
    {"x_1", "x індекс 1"},
    {"a_12 = «0,5» = ", "a індекс 1 2 дорівнює «0,5» дорівнює"},
    {"R_2 − 3R_1 → R_2", "рядок 2 мінус 3 помножити на рядок 1 записуємо в рядок 2"},
    {"R_3 + 1/2·R_1 → R_3", "рядок 3 плюс дріб 1 на 2 помножити на рядок 1 записуємо в рядок 3"},
    {"R_2 − R_1 → R_2", "рядок 2 мінус рядок 1 записуємо в рядок 2"},
    {"−1/3·R_2 → R_2", "мінус дріб 1 на 3 помножити на рядок 2 записуємо в рядок 2"},
    {"R_1 ↔ R_3", "міняємо місцями рядки 1 і 3"},
    {"Δ ≠ 0, тож розв'язок єдиний", "дельта не дорівнює 0, тож розв'язок єдиний"},
    {"Δx = ", "дельта x дорівнює"},
    {"Δ_4", "дельта індекс 4"},
    {"A⁻¹ = (1/Δ)·adj A", "A обернена дорівнює (1 поділити на дельта) помножити на союзна матриця A"},
    {"Aᵀ = ", "A транспонована дорівнює"},
    {"det A = ", "визначник A дорівнює"},
    {"rank A = 2 ≠ rank (A | b) = 3", "ранг A дорівнює 2 не дорівнює ранг (A риска b) дорівнює 3"},
    {", A_12 = (−1)^(1+2)·", ", A індекс 1 2 дорівнює (мінус 1) у степені (1 плюс 2) помножити на"},
    {"2y − z = 3 ⇒ y = ", "2y мінус z дорівнює 3 отже y дорівнює"},
    {" : ", "поділити на"},
    {"Розкладаємо Δ за 1-м рядком:", "Розкладаємо дельта за 1-м рядком:"},
    {"Метод Гаусса–Жордана: (A | E) ~ (E | A⁻¹).",
     "Метод Гаусса–Жордана: (A риска E) еквівалентна (E риска A обернена)."},
    {"x = -5", "x дорівнює мінус 5"},
    {"rank A = 2 < 3", "ранг A дорівнює 2 менше 3"},
    {"Розмір 3 × 4", "Розмір 3 на 4"},
    // As a student types an operation, and as a refusal names a row.
    {"R2 - 3R1 -> R2", "рядок 2 мінус 3 помножити на рядок 1 записуємо в рядок 2"},
    {"R1 <-> R2", "міняємо місцями рядки 1 і 2"},
    {"Множити рядок R1 на 0 не можна", "Множити рядок 1 на 0 не можна"},
};

TEST(SpokenTest, EverySignOfTheReportsIsReadAsAWord) {
    // The written text is printed on a mismatch, because the spoken forms in the table do not show
    // which sign was misread.
    for (const TextCase& c : kTexts) EXPECT_EQ(linalg::SpokenText(c.text), c.spoken) << c.text;
}

struct NumberCase {
    Rational value;
    // Asks for the decimal form after a fraction. A whole number has nothing to add, so -5 with
    // true is still just "мінус 5".
    bool withDecimal;
    const char* spoken;
};

// The word before the decimal tells whether it is exact: 1/2 ends, so "тобто" introduces 0,5,
// while 1/3 is cut after fifteen digits and gets "приблизно". A minus is spoken again before the
// decimal, and 1/10000000 is read as a power of ten, not as a row of zeros.
TEST(SpokenTest, ANumberIsReadWithItsSignFractionAndDecimal) {
    const NumberCase cases[] = {
        {Q("5"), false, "5"},
        {Q("-5"), true, "мінус 5"},
        {Q("-3/4"), false, "мінус дріб 3 на 4"},
        {Q("1/3"), true, "дріб 1 на 3, приблизно 0,333333333333333"},
        {Q("-1/2"), true, "мінус дріб 1 на 2, тобто мінус 0,5"},
        {Q("1/10000000"), true, "дріб 1 на 10000000, тобто 1 помножити на 10 у степені мінус 7"},
    };
    for (const NumberCase& c : cases)
        EXPECT_EQ(linalg::SpokenNumber(c.value, c.withDecimal, ','), c.spoken) << c.spoken;
}

// A matrix is a line per row between its opening and its end, the text
// around it kept on the first and the last line.
TEST(SpokenTest, AMatrixIsReadRowByRow) {
    linalg::ReportBuilder report;
    // The determinant is 2·3 − 1·1 = 5, so the line is a true equality. Each Display() starts a
    // new entry of report.lines, which is why the two formulas are read below as lines[0] and
    // lines[1].
    report.Display().Text("Δ = ").Determinant(linalg::Matrix{{2, 1}, {1, 3}}).Text(" = ").Number(5);
    // The 2 puts the bar after the second column, and the pairs are zero-based pivot cells. So 1
    // and −2 are announced with "опорний", and "риска" comes before the last number of each row.
    report.Display().Text("~ ").Block(linalg::MatrixBlock(linalg::Matrix{{1, 2, 5}, {0, -2, Q("-9/2")}},
                                                            linalg::MatrixBlock::Frame::Parentheses, 2, {{0, 0}, {1, 1}}));
    const std::vector<std::string> determinant = linalg::SpokenLines(report.lines[0], '.');
    EXPECT_EQ(determinant, (std::vector<std::string>{"дельта дорівнює визначник 2 на 2:", "рядок 1: 2, 1",
                                                     "рядок 2: 1, 3", "кінець визначника дорівнює 5"}));
    const std::vector<std::string> reduced = linalg::SpokenLines(report.lines[1], '.');
    // The size counts the column behind the bar, hence 2 на 3. Inside a matrix −9/2 is read as a
    // fraction without its decimal.
    EXPECT_EQ(reduced, (std::vector<std::string>{"еквівалентна матриця 2 на 3:", "рядок 1: опорний 1, 2, риска, 5",
                                                 "рядок 2: 0, опорний мінус 2, риска, мінус дріб 9 на 2",
                                                 "кінець матриці"}));
}

struct ConclusionCase {
    linalg::Method method;
    linalg::TypedEntries entries;
    const char* conclusion;
};

// What each kind of report concludes, as the window announces it.
TEST(SpokenTest, AReportConcludesWithItsVerdictAndAnswer) {
    // The rows say x + y = 3, x − y = 1 and z = 5, so x = 2, y = 1, z = 5. The same matrix serves
    // the determinant case: 1·(−1) − 1·1 = −2, times 1 for the last row.
    const linalg::TypedEntries unique{{{"1", "1", "0"}, {"1", "-1", "0"}, {"0", "0", "1"}}, {"3", "1", "5"}};
    // The left side of the second equation is twice the first but 3 is not 2·1, so rank A is 1 and
    // rank (A | b) is 2. The rank case below relies on this difference.
    const linalg::TypedEntries none{{{"1", "1"}, {"2", "2"}}, {"1", "3"}};
    const linalg::TypedEntries halves{{{"2", "0"}, {"0", "4"}}, {"1", "-3"}};
    const ConclusionCase cases[] = {
        {linalg::Method::Gauss, unique, "Єдиний розв'язок: x дорівнює 2, y дорівнює 1, z дорівнює 5"},
        {linalg::Method::GaussJordan, none, "Система не має розв'язків"},
        {linalg::Method::Gauss, halves,
         "Єдиний розв'язок: x дорівнює дріб 1 на 2, тобто 0,5, y дорівнює мінус дріб 3 на 4, тобто мінус 0,75"},
        {linalg::Method::Determinant, unique, "визначник A дорівнює мінус 2"},
        {linalg::Method::Rank, none, "ранг A дорівнює 1, ранг (A риска b) дорівнює 2"},
    };
    // The report is worked out from typed entries rather than built by hand, so a change in the
    // lines that Work writes can break these sentences too. The same separator goes to both calls.
    for (const ConclusionCase& c : cases) {
        const linalg::WorkedReport report = linalg::Work(c.method, c.entries, ',');
        EXPECT_EQ(linalg::SpokenConclusion(report.Lines(), ','), c.conclusion);
    }
}

// With no verdict to announce, the last caption and the formula after it are joined into one
// sentence. The earlier caption, "Матриця:", must not appear, and the lines of the matrix are run
// together with commas.
TEST(SpokenTest, AReportWithNoAnswerLinesConcludesWithItsLastCaption) {
    linalg::ReportBuilder report;
    report.Caption("Матриця:");
    report.Caption("Обернена матриця:");
    report.Display().Text("A⁻¹ = ").Brackets(linalg::Matrix{{1, 0}, {0, 1}});
    EXPECT_EQ(linalg::SpokenConclusion(report.lines, ','),
              "Обернена матриця: A обернена дорівнює матриця 2 на 2: рядок 1: 1, 0, рядок 2: 0, 1, кінець матриці");
    // A report without lines gives an empty string, so a caller needs no check of its own before
    // asking.
    EXPECT_EQ(linalg::SpokenConclusion({}, ','), "");
}

}  // namespace
