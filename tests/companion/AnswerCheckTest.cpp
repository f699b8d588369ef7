/*
 * Tests how a student's typed answer is read and judged against a linear system. The reading tests
 * run tables of texts through ReadAnswer and compare the constant part, the directions and the
 * parameter names, or the reason for a refusal. The checking tests pass the parsed answer on to
 * CheckAnswer and compare the fault and the Ukrainian wording of its reasons. Their systems are
 * mostly built backwards from a known solution, and Values and General turn vectors back into
 * answer text, so these tests depend on the reader as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RationalLiteral.h"
#include "companion/linalg/AnswerCheck.h"

using linalg::AnswerFault;
using linalg::LinearSystem;
using linalg::Matrix;
using linalg::Rational;
using linalg::StudentAnswer;

namespace {

// An expected parse: directions[k][j] is the coefficient of parameter k in unknown j. "1 - 2*t1;
// t1; 3" has the constant (1, 0, 3) and the single direction (-2, 1, 0). Directions stand in the
// order in which their parameters first appear in the text, so a row that starts with t2 lists the
// direction of t2 first.
struct Reading {
    const char* text;
    std::vector<Rational> constant;
    std::vector<std::vector<Rational>> directions;
    std::vector<std::string> parameters = {};  // the names as written, when the case is about them
};

// The number of unknowns is part of the input because it decides what a comma means: "(1,3)" is
// two values for two unknowns, while "1,5" is 3/2 for one.
void ExpectReads(const Reading& c, int unknowns) {
    SCOPED_TRACE(c.text);
    try {
        const StudentAnswer answer = linalg::ReadAnswer(c.text, unknowns);
        EXPECT_FALSE(answer.none);
        EXPECT_EQ(answer.constant, c.constant);
        EXPECT_EQ(answer.directions, c.directions);
        // An empty list means the names are not compared, so a row without names still passes
        // whatever the reader calls its parameters.
        if (!c.parameters.empty()) {
            EXPECT_EQ(answer.parameters, c.parameters);
        }
    } catch (const linalg::AnswerFormatError& error) {
        // A refused text is reported with the reader's own reason, and the remaining rows of the
        // table still run.
        ADD_FAILURE() << error.what();
    }
}

// Every way to write an answer to a system of three unknowns.
TEST(AnswerReading, ValuesAndGeneralSolutionsInEveryForm) {
    // The rows mix ASCII and typographic minus signs, decimal commas, subscript digits and
    // products with or without a sign. In the last row T1 and t1 are one parameter, which keeps
    // the spelling met first.
    const Reading cases[] = {
        {"1; -2; 1/2", {1, -2, Q("1/2")}, {}},
        {" 1 ;−2; 0,5 ", {1, -2, Q("1/2")}, {}},
        {"1 - 2*t1; t1; 3", {1, 0, 3}, {{-2, 1, 0}}},
        {"1-2t1;t1;3", {1, 0, 3}, {{-2, 1, 0}}},
        {"1 − 2·t₁; t₁; 3", {1, 0, 3}, {{-2, 1, 0}}},
        {"-1/2*t2 + 1; t1; t2", {1, 0, 0}, {{Q("-1/2"), 0, 1}, {0, 1, 0}}, {"t_2", "t_1"}},
        {"2 t_1 - t2; t1; t2", {0, 0, 0}, {{2, 1, 0}, {-1, 0, 1}}},
        // Each name is one parameter, whatever its index: t1 and t3 are two.
        {"t1; 5; t3", {0, 5, 0}, {{1, 0, 0}, {0, 0, 1}}, {"t_1", "t_3"}},
        {"1; t0; 3", {1, 0, 3}, {{0, 1, 0}}, {"t_0"}},
        {"s - 2t; t; s", {0, 0, 0}, {{1, 0, 1}, {-2, 1, 0}}, {"s", "t"}},
        {"1 - 2T1; t1; 3", {1, 0, 3}, {{-2, 1, 0}}, {"T_1"}},
    };
    for (const Reading& c : cases) ExpectReads(c, 3);
}

// The spellings students use for a system of two unknowns, each with its
// meaning: x1 + 2x2 = 3 has the values (1; 1) and the line (3 − 2t; t).
TEST(AnswerReading, EverySpellingStudentsUse) {
    // Named values go to their unknown whatever their order, so "x₂ = 3; x₁ = 1" reads as (1; 3).
    // In "x1 = 0,5, x2 = 3" the first comma is a decimal one and the second separates. Brackets
    // are multiplied out: "2(t + 1); -t" is 2 + 2t and -t, that is the constant (2, 0) and the
    // direction (2, -1).
    const Reading values[] = {
        {"1; 3", {1, 3}, {}},
        {"x1 = 1, x2 = 3", {1, 3}, {}},
        {"x1 = 1; x2 = 3", {1, 3}, {}},
        {"x1=1,x2=3", {1, 3}, {}},
        {"x₂ = 3; x₁ = 1", {1, 3}, {}},
        {"х1 = 1; х2 = 3", {1, 3}, {}},  // "х" of the Ukrainian layout
        {"x = 1, y = 3", {1, 3}, {}},
        {"X1 := 1; X2 := 3", {1, 3}, {}},
        {"(1; 3)", {1, 3}, {}},
        {"(1, 3)", {1, 3}, {}},
        {"(1,3)", {1, 3}, {}},
        {"[1; 3]", {1, 3}, {}},
        {"x = (1; 3)", {1, 3}, {}},
        {"1; 3;", {1, 3}, {}},
        {"1; 3.", {1, 3}, {}},
        {"x1 = 1; x2 = 3;", {1, 3}, {}},
        {"(0,5; 3)", {Q("1/2"), 3}, {}},
        {"x1 = 0,5, x2 = 3", {Q("1/2"), 3}, {}},
        {"(1.5, -3)", {Q("3/2"), -3}, {}},
        {"6:4; 3", {Q("3/2"), 3}, {}},
        {"1 + -2; 3", {-1, 3}, {}},
        // A general solution, its parameter named as the student likes.
        {"3 - 2t2; t2", {3, 0}, {{-2, 1}}, {"t_2"}},
        {"3 - 2t; t", {3, 0}, {{-2, 1}}, {"t"}},
        {"3 - 2s; s", {3, 0}, {{-2, 1}}, {"s"}},
        {"3 - 2C1; C1", {3, 0}, {{-2, 1}}, {"C_1"}},
        {"3 - 2c1; c1", {3, 0}, {{-2, 1}}, {"c_1"}},
        {"3 - 2С1; С1", {3, 0}, {{-2, 1}}, {"C_1"}},  // "С" of the Ukrainian layout
        {"3 − 2λ; λ", {3, 0}, {{-2, 1}}, {"λ"}},
        {"3 - t1*2; t1", {3, 0}, {{-2, 1}}},
        {"3 - 2·t₁; t₁", {3, 0}, {{-2, 1}}},
        {"1 + -2t1; t1", {1, 0}, {{-2, 1}}},
        {"t1; (3 − t1)/2", {0, Q("3/2")}, {{1, Q("-1/2")}}},
        {"t1; 3/2 - t1/2", {0, Q("3/2")}, {{1, Q("-1/2")}}},
        {"t1; 3/2 - (1/2)t1", {0, Q("3/2")}, {{1, Q("-1/2")}}},
        {"t1; 3/2 - 1/2 t1", {0, Q("3/2")}, {{1, Q("-1/2")}}},
        {"x1 = 3 - 2t, x2 = t", {3, 0}, {{-2, 1}}},
        {"(3 - 2t; t)", {3, 0}, {{-2, 1}}},
        {"(3; 0) + t(-2; 1)", {3, 0}, {{-2, 1}}},
        {"x = (3; 0) + t·(−2; 1)", {3, 0}, {{-2, 1}}},
        {"(3, 0) + (-2, 1)t", {3, 0}, {{-2, 1}}},
        {"2(t + 1); -t", {2, 0}, {{2, -1}}},
    };
    for (const Reading& c : values) ExpectReads(c, 2);
    ExpectReads({"1,5", {Q("3/2")}, {}}, 1);  // one unknown: the comma is a decimal one
    ExpectReads({"x = 1,5", {Q("3/2")}, {}}, 1);
}

TEST(AnswerReading, NoSolutionsInEveryWording) {
    // Letter case, word order, outer spaces, a final full stop and the kind of apostrophe, or its
    // absence, make no difference. Starting with "немає" is not enough, though: the refusals below
    // include a longer phrase that does.
    for (const char* none : {"none", "NONE", "немає розв'язків", " немає ", "Немає розв'язків", "НЕМАЄ РОЗВ'ЯЗКІВ",
                             "Розв'язків немає", "розв'язків немає.", "немає розвʼязків", "немає розв’язків",
                             "немає розвязків", "нема розв'язків", "Система несумісна.", "несумісна", "Ø", "∅",
                             "No solutions", "no solution.", "Inconsistent", "the system is inconsistent",
                             "Система несумісна, розв'язків немає."}) {
        SCOPED_TRACE(none);
        EXPECT_TRUE(linalg::ReadAnswer(none, 2).none);
    }
}

// The number of unknowns belongs to each case because the same text can be right for another
// count: "1; 2" is refused for three unknowns but has the right length for two.
struct Refused {
    int unknowns;
    const char* text;
    const char* reasonSays;  // a part of the reason: what in the text is wrong
};

// What is still not an answer, each refused with a reason that names the fault.
TEST(AnswerReading, RefusesWhatIsNotAnAnswerAndSaysWhy) {
    // Where one text could be faulted in several ways, the expected fragment also fixes which
    // fault is reported. Changing the wording of a reason in the reader means changing the
    // fragment here.
    const Refused cases[] = {
        {1, "1 3", "Між числами «1» і «3»"},  // a forgotten ";" is no 13
        {2, "1 3", "Між числами «1» і «3»"},
        {2, "1; 2 3", "Між числами «2» і «3»"},
        {3, "1; 2 t1 3; 3", "Число «3» після «t1»"},
        {3, "1; 2", "У відповіді 2 знач., а невідомих 3"},
        {3, "1; 2; 3; 4", "У відповіді 4 знач., а невідомих 3"},
        {2, "(1; 2; 3)", "У векторі 3 знач., а невідомих 2"},
        {3, "1; ; 3", "Порожнє значення"},
        {3, "", "Відповідь порожня"},
        {3, "1; x; 3", "«x» — невідома"},
        {3, "x2; 1; 3", "«x2» — невідома"},
        {3, "1; 2*; 3", "не прочитано «;»"},
        {3, "1; *t1; 2", "не прочитано «*»"},
        {3, "1; 2; 3 #", "не прочитано «#»"},
        {3, "1; 2; 3 -", "обривається після «-»"},
        {3, "1; 1/0; 2", "ділення на 0"},
        {3, "t1*t2; t1; t2", "не лінійний"},
        {3, "1/t1; 2; 3", "ділять лише на число"},
        {3, "x1 = 1; 2; 3", "назвіть усі або жодне"},
        {3, "x1 = 1; x1 = 2; x3 = 3", "«x1» названо двічі"},
        {3, "x1 = 1; x2 = 2; x4 = 3", "Невідомої «x4» немає"},
        {3, "x1 = 1; x2 = 2", "не сказано, чому дорівнює x3"},
        {2, "(1; 2", "дужку «(» не закрито"},
        {2, "1; 2)", "зайва дужка «)»"},
        {2, "swap; 2", "«swap»"},
        {2, "немає розв'язку в системі", "«немає»"},
        {2, "(1; 2) + 1", "число додано до вектора"},
        {2, "(1; 2) + (1; 2; 3)", "вектори різної довжини"},
        {2, "(1; 2)(1; 2)", "вектор помножено на вектор"},
        {3, "1; (1; 2); 3", "серед значень стоїть вектор"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            linalg::ReadAnswer(c.text, c.unknowns);
            // Reached only when ReadAnswer returns normally. The failure is not fatal, so the loop
            // goes on to the next text.
            ADD_FAILURE() << "accepted";
        } catch (const linalg::AnswerFormatError& error) {
            // Looks for the fragment anywhere in the reason and prints the whole reason when it is
            // absent.
            EXPECT_NE(std::string(error.what()).find(c.reasonSays), std::string::npos) << error.what();
        }
    }
}

// Returns A·x as a matrix of one column. The sums are added onto the entries of a new Matrix, so
// these must start at zero, and x needs a value for each column of a.
Matrix Times(const Matrix& a, const std::vector<Rational>& x) {
    Matrix product(a.Rows(), 1);
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Columns(); ++j) product(i, 0) += a(i, j) * x[j];
    return product;
}

// The system A x = A·x: x is one of its solutions.
LinearSystem SystemWithSolution(const Matrix& a, const std::vector<Rational>& x) {
    // The right-hand side is computed from x, so the system is consistent by construction; whether
    // x is its only solution depends on the rank of a.
    const Matrix b = Times(a, x);
    std::vector<Rational> rhs;
    for (int i = 0; i < b.Rows(); ++i) rhs.push_back(b(i, 0));
    return LinearSystem(a, rhs);
}

// Writes the values as a student would, for example "2; 3; -1/2". Empty text marks the first
// value, which gets no separator.
std::string Values(const std::vector<Rational>& x) {
    std::string text;
    for (const Rational& v : x) text += (text.empty() ? "" : "; ") + v.get_str();
    return text;
}

TEST(AnswerCheck, UniqueSolution) {
    // The determinant is -1, so x is the only solution. The first right-hand side comes out as 2·2
    // + 1·3 + (-1)·(-1/2) = 15/2.
    const Matrix a{{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}};
    const std::vector<Rational> x{2, 3, Q("-1/2")};
    const LinearSystem system = SystemWithSolution(a, x);
    EXPECT_TRUE(linalg::CheckAnswer(system, linalg::ReadAnswer(Values(x), 3)).Right());

    // One value changed: the first equation it fails is named, with the substitution.
    for (size_t j = 0; j < x.size(); ++j) {
        std::vector<Rational> wrong = x;
        // The first row (2, 1, -1) has no zero, so adding 1 to any one value shifts its left side
        // by 2, 1 or -1. Equation 1 therefore fails in each round, which is what the prefix test
        // below relies on.
        wrong[j] += 1;
        const auto verdict = linalg::CheckAnswer(system, linalg::ReadAnswer(Values(wrong), 3));
        EXPECT_EQ(verdict.fault, AnswerFault::NotASolution);
        // Fatal, because the next line indexes the second reason.
        ASSERT_EQ(verdict.reasons.size(), 2u);
        EXPECT_EQ(verdict.reasons[1].rfind("Рівняння 1: ", 0), 0u) << verdict.reasons[1];
    }
    const auto substituted = linalg::CheckAnswer(system, linalg::ReadAnswer("3; 3; -1/2", 3));
    // Negative numbers appear in the reason in parentheses and with the typographic minus,
    // although the answer was typed with the ASCII one.
    EXPECT_EQ(substituted.reasons[1], "Рівняння 1: 2·3 + 1·3 + (−1)·(−1/2) = 19/2 ≠ b_1 = 15/2.");

    EXPECT_EQ(linalg::CheckAnswer(system, linalg::ReadAnswer("none", 3)).fault, AnswerFault::NoneButConsistent);
    // The direction (1, 0, 0) also leaves the solution set, since it gives 2 in the first
    // equation, but the surplus parameter is the fault reported.
    EXPECT_EQ(linalg::CheckAnswer(system, linalg::ReadAnswer("2 + t1; 3; -1/2", 3)).fault,
              AnswerFault::TooManyParameters);
}

// Four unknowns, the third row the sum of the first two: rank 2, x = x0 + t1·v1 + t2·v2.
struct Plane {
    Matrix a{{1, 2, 0, 1}, {0, 0, 1, -1}, {1, 2, 1, 0}};
    std::vector<Rational> x0{1, 0, 2, 0};
    // Both directions solve A·v = 0. For v1 the first row gives -2 + 2·1 = 0; for v2 the first row
    // gives -1 + 1 = 0 and the second 1 - 1 = 0. The third row follows as their sum.
    std::vector<Rational> v1{-2, 1, 0, 0};
    std::vector<Rational> v2{-1, 0, 1, 1};
    // Members are initialized in the order of declaration, so the system has to stay below a and
    // x0.
    LinearSystem system = SystemWithSolution(a, x0);
};

// Writes x0 plus the sum of t(k+1) times directions[k] as answer text. With x0 = (1, 0, 2, 0) and
// v1 alone it gives "1 - 2*t1; 0 + 1*t1; 2 + 0*t1; 0 + 0*t1".
std::string General(const std::vector<Rational>& x0, const std::vector<std::vector<Rational>>& directions) {
    std::string text;
    for (size_t j = 0; j < x0.size(); ++j) {
        text += (j > 0 ? "; " : "") + x0[j].get_str();
        for (size_t k = 0; k < directions.size(); ++k) {
            const Rational& c = directions[k][j];
            // The sign goes in as the operator and the coefficient as its absolute value; zero
            // coefficients are written out too.
            text += (sgn(c) < 0 ? " - " : " + ") + Rational(abs(c)).get_str() + "*t" + std::to_string(k + 1);
        }
    }
    return text;
}

TEST(AnswerCheck, GeneralSolution) {
    const Plane plane;
    const auto check = [&](const std::vector<Rational>& x0, const std::vector<std::vector<Rational>>& directions) {
        return linalg::CheckAnswer(plane.system, linalg::ReadAnswer(General(x0, directions), 4)).fault;
    };
    const auto v1 = plane.v1, v2 = plane.v2;
    std::vector<Rational> sum(4), shifted = plane.x0;
    // sum becomes (-5, 1, 3, 3) and shifted (0, 1, 1, -1). Since v1 = sum - 3·v2, the pair sum and
    // v2 spans the same plane as v1 and v2.
    for (int j = 0; j < 4; ++j) sum[j] = v1[j] + 3 * v2[j], shifted[j] += v1[j] - v2[j];
    // Another particular solution and another basis of the same directions are just as right.
    EXPECT_EQ(check(plane.x0, {v1, v2}), AnswerFault::None);
    EXPECT_EQ(check(shifted, {sum, v2}), AnswerFault::None);

    // Four unknowns at rank 2 need 4 - 2 = 2 independent directions; one or none describes only
    // part of the set.
    EXPECT_EQ(check(plane.x0, {v1}), AnswerFault::MissesSolutions);
    EXPECT_EQ(check(plane.x0, {}), AnswerFault::MissesSolutions);
    std::vector<Rational> twice(4);
    for (int j = 0; j < 4; ++j) twice[j] = 2 * v1[j];
    EXPECT_EQ(check(plane.x0, {v1, twice}), AnswerFault::MissesSolutions) << "two dependent directions";
    // The third direction depends on the other two, so the answer still describes exactly the
    // solution set. It is refused for the number of parameters alone.
    EXPECT_EQ(check(plane.x0, {v1, v2, sum}), AnswerFault::TooManyParameters);
    std::vector<Rational> leaving = v2;
    // The direction becomes (0, 0, 1, 1), which gives 1 instead of 0 in the first equation.
    leaving[0] += 1;
    EXPECT_EQ(check(plane.x0, {v1, leaving}), AnswerFault::DirectionLeaves);
    std::vector<Rational> offTheSet = plane.x0;
    // The point becomes (1, 0, 2, 1), where the first equation gives 2 instead of 1; the
    // directions are still right.
    offTheSet[3] += 1;
    EXPECT_EQ(check(offTheSet, {v1, v2}), AnswerFault::NotASolution);
    EXPECT_EQ(linalg::CheckAnswer(plane.system, linalg::ReadAnswer("none", 4)).fault,
              AnswerFault::NoneButConsistent);
}

TEST(AnswerCheck, MissedSolutionIsShownAndIsOne) {
    const Plane plane;
    // The answer is x0 + t1·v1, whose last value stays 0, so the expected example with x4 = 1
    // cannot come from it. The example does solve the system: its left sides are 1, 3 - 1 = 2 and
    // 3.
    const auto verdict =
        linalg::CheckAnswer(plane.system, linalg::ReadAnswer("1 - 2*t1; t1; 2; 0", 4));
    ASSERT_EQ(verdict.fault, AnswerFault::MissesSolutions);
    // x0 + v2, the first true direction the answer lacks.
    EXPECT_EQ(verdict.reasons[1], "Наприклад, x = (0; 0; 3; 1) — розв'язок, якого відповідь не дає.");
}

// More equations than unknowns: each direction is checked in every equation.
TEST(AnswerCheck, DirectionsAgainstEveryEquationOfATallSystem) {
    // With all coefficients zero the rank is 0, so the single unknown is free and a bare parameter
    // is the full answer.
    const LinearSystem zeros(Matrix{{0}, {0}, {0}}, {0, 0, 0});
    EXPECT_TRUE(linalg::CheckAnswer(zeros, linalg::ReadAnswer("t1", 1)).Right());
    const LinearSystem tall(Matrix{{1, 1}, {2, 2}, {0, 0}, {1, 1}}, {2, 4, 0, 2});
    EXPECT_TRUE(linalg::CheckAnswer(tall, linalg::ReadAnswer("2 - t1; t1", 2)).Right());
    // The direction (-1, 2) gives -1 + 2 = 1 in the first equation, so the answer leaves the line
    // x1 + x2 = 2.
    EXPECT_EQ(linalg::CheckAnswer(tall, linalg::ReadAnswer("2 - t1; 2t1", 2)).fault, AnswerFault::DirectionLeaves);
}

// x1 + 2x2 = 3, 2x1 + 4x2 = 6: one parameter however it is named or numbered.
TEST(AnswerCheck, ParametersCountedOnceWhateverTheirNames) {
    const LinearSystem line(Matrix{{1, 2}, {2, 4}}, {3, 6});
    // Each text describes the same line. In "t7; (3 - t7)/2" the direction is (1, -1/2), and 1 +
    // 2·(-1/2) = 0.
    for (const char* right : {"3 - 2t2; t2", "3 - 2t; t", "3 - 2C1; C1", "3 − 2λ; λ", "t7; (3 - t7)/2",
                              "(3; 0) + s(-2; 1)"}) {
        SCOPED_TRACE(right);
        const auto verdict = linalg::CheckAnswer(line, linalg::ReadAnswer(right, 2));
        // GoogleTest evaluates the streamed message only on failure, so at(0) is not called for an
        // answer judged right.
        EXPECT_TRUE(verdict.Right()) << verdict.verdict << verdict.reasons.at(0);
    }
    // t1 and t3 both have the direction (-2, 1), so the points are those of the right answer, yet
    // two parameters are counted where the line needs one.
    const auto two = linalg::CheckAnswer(line, linalg::ReadAnswer("3 - 2t1 - 2t3; t1 + t3", 2));
    EXPECT_EQ(two.fault, AnswerFault::TooManyParameters);
    EXPECT_NE(two.reasons.at(0).find("у відповіді — 2"), std::string::npos) << two.reasons.at(0);
    // The reasons name the parameters as the student wrote them.
    const auto leaves = linalg::CheckAnswer(line, linalg::ReadAnswer("3 - 2λ; 2λ", 2));
    // The direction (-2, 2) gives -2 + 2·2 = 2 in the first equation. The constant (3, 0) is a
    // solution, so only the direction is at fault.
    EXPECT_EQ(leaves.fault, AnswerFault::DirectionLeaves);
    EXPECT_EQ(leaves.verdict, "Неправильно: при λ ≠ 0 відповідь дає вектори, що не є розв'язками.");
    const auto off = linalg::CheckAnswer(line, linalg::ReadAnswer("4 - 2C_2; C_2", 2));
    // The constant part is the answer with its parameter at 0; here (4, 0) gives 4 in equation 1,
    // not 3.
    EXPECT_EQ(off.verdict, "Неправильно: при C_2 = 0 відповідь не задовольняє рівняння 1.");
}

TEST(AnswerCheck, InconsistentSystem) {
    // The second left side is twice the first, but 3 is not twice 1, so no x satisfies both
    // equations.
    const LinearSystem system(Matrix{{1, 1}, {2, 2}}, {1, 3});
    EXPECT_TRUE(linalg::CheckAnswer(system, linalg::ReadAnswer("немає розв'язків", 2)).Right());
    const auto verdict = linalg::CheckAnswer(system, linalg::ReadAnswer("1; 0", 2));
    EXPECT_EQ(verdict.fault, AnswerFault::ValuesButInconsistent);
    // (1; 0) satisfies the first equation, so the reason has to pass over it and name the second.
    EXPECT_EQ(verdict.reasons[1], "Рівняння 2: 2·1 + 2·0 = 2 ≠ b_2 = 3.");
}

}  // namespace
