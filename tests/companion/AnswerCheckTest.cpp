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

struct Reading {
    const char* text;
    std::vector<Rational> constant;
    std::vector<std::vector<Rational>> directions;
};

// Every way to write an answer to a system of three unknowns.
TEST(AnswerReading, ValuesAndGeneralSolutionsInEveryForm) {
    const Reading cases[] = {
        {"1; -2; 1/2", {1, -2, Q("1/2")}, {}},
        {" 1 ;−2; 0,5 ", {1, -2, Q("1/2")}, {}},
        {"1 - 2*t1; t1; 3", {1, 0, 3}, {{-2, 1, 0}}},
        {"1-2t1;t1;3", {1, 0, 3}, {{-2, 1, 0}}},
        {"1 − 2·t₁; t₁; 3", {1, 0, 3}, {{-2, 1, 0}}},
        {"-1/2*t2 + 1; t1; t2", {1, 0, 0}, {{0, 1, 0}, {Q("-1/2"), 0, 1}}},
        {"2 t_1 - t2; t1; t2", {0, 0, 0}, {{2, 1, 0}, {-1, 0, 1}}},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        const StudentAnswer answer = linalg::ReadAnswer(c.text, 3);
        EXPECT_FALSE(answer.none);
        EXPECT_EQ(answer.constant, c.constant);
        EXPECT_EQ(answer.directions, c.directions);
    }
    for (const char* none : {"none", "NONE", "немає розв'язків", " немає "}) EXPECT_TRUE(linalg::ReadAnswer(none, 3).none);
}

TEST(AnswerReading, RefusesWhatIsNotAnAnswer) {
    for (const char* text : {"1; 2", "1; 2; 3; 4", "1; ; 3", "1; x; 3", "1; 2*; 3", "1; t0; 3", "1; 1/0; 2",
                             "1; *t1; 2"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(linalg::ReadAnswer(text, 3), linalg::AnswerFormatError);
    }
}

Matrix Times(const Matrix& a, const std::vector<Rational>& x) {
    Matrix product(a.Rows(), 1);
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Columns(); ++j) product(i, 0) += a(i, j) * x[j];
    return product;
}

// The system A x = A·x: x is one of its solutions.
LinearSystem SystemWithSolution(const Matrix& a, const std::vector<Rational>& x) {
    const Matrix b = Times(a, x);
    std::vector<Rational> rhs;
    for (int i = 0; i < b.Rows(); ++i) rhs.push_back(b(i, 0));
    return LinearSystem(a, rhs);
}

std::string Values(const std::vector<Rational>& x) {
    std::string text;
    for (const Rational& v : x) text += (text.empty() ? "" : "; ") + v.get_str();
    return text;
}

TEST(AnswerCheck, UniqueSolution) {
    const Matrix a{{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}};
    const std::vector<Rational> x{2, 3, Q("-1/2")};
    const LinearSystem system = SystemWithSolution(a, x);
    EXPECT_TRUE(linalg::CheckAnswer(system, linalg::ReadAnswer(Values(x), 3)).Right());

    // One value changed: the first equation it fails is named, with the substitution.
    for (size_t j = 0; j < x.size(); ++j) {
        std::vector<Rational> wrong = x;
        wrong[j] += 1;
        const auto verdict = linalg::CheckAnswer(system, linalg::ReadAnswer(Values(wrong), 3));
        EXPECT_EQ(verdict.fault, AnswerFault::NotASolution);
        ASSERT_EQ(verdict.reasons.size(), 2u);
        EXPECT_EQ(verdict.reasons[1].rfind("Рівняння 1: ", 0), 0u) << verdict.reasons[1];
    }
    const auto substituted = linalg::CheckAnswer(system, linalg::ReadAnswer("3; 3; -1/2", 3));
    EXPECT_EQ(substituted.reasons[1], "Рівняння 1: 2·3 + 1·3 + (−1)·(−1/2) = 19/2 ≠ b_1 = 15/2.");

    EXPECT_EQ(linalg::CheckAnswer(system, linalg::ReadAnswer("none", 3)).fault, AnswerFault::NoneButConsistent);
    EXPECT_EQ(linalg::CheckAnswer(system, linalg::ReadAnswer("2 + t1; 3; -1/2", 3)).fault,
              AnswerFault::TooManyParameters);
}

// Four unknowns, the third row the sum of the first two: rank 2, x = x0 + t1·v1 + t2·v2.
struct Plane {
    Matrix a{{1, 2, 0, 1}, {0, 0, 1, -1}, {1, 2, 1, 0}};
    std::vector<Rational> x0{1, 0, 2, 0};
    std::vector<Rational> v1{-2, 1, 0, 0};
    std::vector<Rational> v2{-1, 0, 1, 1};
    LinearSystem system = SystemWithSolution(a, x0);
};

std::string General(const std::vector<Rational>& x0, const std::vector<std::vector<Rational>>& directions) {
    std::string text;
    for (size_t j = 0; j < x0.size(); ++j) {
        text += (j > 0 ? "; " : "") + x0[j].get_str();
        for (size_t k = 0; k < directions.size(); ++k) {
            const Rational& c = directions[k][j];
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
    for (int j = 0; j < 4; ++j) sum[j] = v1[j] + 3 * v2[j], shifted[j] += v1[j] - v2[j];
    // Another particular solution and another basis of the same directions are just as right.
    EXPECT_EQ(check(plane.x0, {v1, v2}), AnswerFault::None);
    EXPECT_EQ(check(shifted, {sum, v2}), AnswerFault::None);

    EXPECT_EQ(check(plane.x0, {v1}), AnswerFault::MissesSolutions);
    EXPECT_EQ(check(plane.x0, {}), AnswerFault::MissesSolutions);
    std::vector<Rational> twice(4);
    for (int j = 0; j < 4; ++j) twice[j] = 2 * v1[j];
    EXPECT_EQ(check(plane.x0, {v1, twice}), AnswerFault::MissesSolutions) << "two dependent directions";
    EXPECT_EQ(check(plane.x0, {v1, v2, sum}), AnswerFault::TooManyParameters);
    std::vector<Rational> leaving = v2;
    leaving[0] += 1;
    EXPECT_EQ(check(plane.x0, {v1, leaving}), AnswerFault::DirectionLeaves);
    std::vector<Rational> offTheSet = plane.x0;
    offTheSet[3] += 1;
    EXPECT_EQ(check(offTheSet, {v1, v2}), AnswerFault::NotASolution);
    EXPECT_EQ(linalg::CheckAnswer(plane.system, linalg::ReadAnswer("none", 4)).fault,
              AnswerFault::NoneButConsistent);
}

TEST(AnswerCheck, MissedSolutionIsShownAndIsOne) {
    const Plane plane;
    const auto verdict =
        linalg::CheckAnswer(plane.system, linalg::ReadAnswer("1 - 2*t1; t1; 2; 0", 4));
    ASSERT_EQ(verdict.fault, AnswerFault::MissesSolutions);
    // x0 + v2, the first true direction the answer lacks.
    EXPECT_EQ(verdict.reasons[1], "Наприклад, x = (0; 0; 3; 1) — розв'язок, якого відповідь не дає.");
}

// More equations than unknowns: each direction is checked in every equation.
TEST(AnswerCheck, DirectionsAgainstEveryEquationOfATallSystem) {
    const LinearSystem zeros(Matrix{{0}, {0}, {0}}, {0, 0, 0});
    EXPECT_TRUE(linalg::CheckAnswer(zeros, linalg::ReadAnswer("t1", 1)).Right());
    const LinearSystem tall(Matrix{{1, 1}, {2, 2}, {0, 0}, {1, 1}}, {2, 4, 0, 2});
    EXPECT_TRUE(linalg::CheckAnswer(tall, linalg::ReadAnswer("2 - t1; t1", 2)).Right());
    EXPECT_EQ(linalg::CheckAnswer(tall, linalg::ReadAnswer("2 - t1; 2t1", 2)).fault, AnswerFault::DirectionLeaves);
}

TEST(AnswerCheck, InconsistentSystem) {
    const LinearSystem system(Matrix{{1, 1}, {2, 2}}, {1, 3});
    EXPECT_TRUE(linalg::CheckAnswer(system, linalg::ReadAnswer("немає розв'язків", 2)).Right());
    const auto verdict = linalg::CheckAnswer(system, linalg::ReadAnswer("1; 0", 2));
    EXPECT_EQ(verdict.fault, AnswerFault::ValuesButInconsistent);
    EXPECT_EQ(verdict.reasons[1], "Рівняння 2: 2·1 + 2·0 = 2 ≠ b_2 = 3.");
}

}  // namespace
