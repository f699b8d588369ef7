/*
 * Judges an answer against the exactly solved system and words the verdict with the substitution
 * that proves it. CheckAnswer solves the system once, then runs a chain of tests that stops at the
 * first fault, so a later test may rely on what the earlier ones established. The helpers before
 * it find a failing equation, count independent directions and write the sentences. For a
 * consistent system an answer is right when its constant part solves A x = b and its directions
 * span the solutions of A x = 0.
 */
#include "companion/linalg/AnswerCheck.h"

#include <algorithm>

#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/PracticeText.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Solve.h"

namespace linalg {

namespace {

std::string VectorText(const std::vector<Rational>& values) {
    std::string text = "(";
    for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "; " : "") + SignedFraction(values[i]);
    return text + ")";
}

std::string Count(size_t value) { return std::to_string(value); }

// The first row whose equation A·x = target fails, or -1.
int FirstFailingRow(const Matrix& a, const std::vector<Rational>& x, const std::vector<Rational>& target) {
    // Nothing checks the lengths here: x needs one value per column of a, and target one per row.
    for (int row = 0; row < a.Rows(); ++row)
        if (RowTimes(a, row, x) != target[row]) return row;
    return -1;
}

std::string EquationFailure(const Matrix& a, int row, const std::vector<Rational>& x, const Rational& wanted,
                            const std::string& wantedName) {
    // Rows count from 0 in the code and from 1 in the sentence. The name "0" already is the value,
    // so a direction's failure ends in "≠ 0." while a value's failure ends in "≠ b_2 = " and the
    // number.
    return "Рівняння " + Count(row + 1) + ": " + SubstitutionText(a, row, x) + " ≠ " + wantedName +
           (wantedName == "0" ? "" : " = " + SignedFraction(wanted)) + ".";
}

int RankOf(const std::vector<std::vector<Rational>>& vectors, size_t length) {
    // An answer without parameters spans nothing; returning here avoids building a matrix with no
    // rows.
    if (vectors.empty()) return 0;
    Matrix m(static_cast<int>(vectors.size()), static_cast<int>(length));
    // The vectors become rows, so the rank counts the independent ones: (1; -1; 0) and (2; -2; 0)
    // give 1.
    for (size_t i = 0; i < vectors.size(); ++i)
        for (size_t j = 0; j < length; ++j) m(static_cast<int>(i), static_cast<int>(j)) = vectors[i][j];
    return Rank(m);
}

// The name the student gave parameter k, in markup.
std::string ParameterName(const StudentAnswer& answer, size_t k) {
    return k < answer.parameters.size() ? answer.parameters[k] : ParameterMarkup(static_cast<int>(k));
}

// "t = 0", "t_1 = s = 0": every parameter of the answer set to 0.
std::string AllZero(const StudentAnswer& answer) {
    std::string text;
    for (size_t k = 0; k < answer.directions.size(); ++k) text += ParameterName(answer, k) + " = ";
    return text + "0";
}

// Gathers one parameter's coefficient from each unknown: for x = (1 - 2t; t; 3) the parameter t
// gives (-2; 1; 0).
std::vector<Rational> Direction(const Solution& solution, size_t parameter) {
    std::vector<Rational> values;
    for (const AffineExpression& unknown : solution.unknowns) values.push_back(unknown.coefficients[parameter]);
    return values;
}

}  // namespace

// The answer's constant part and each direction must have one entry per unknown, as ReadAnswer
// delivers them; this is not checked again.
AnswerVerdict CheckAnswer(const LinearSystem& system, const StudentAnswer& answer) {
    const SolvedSystem truth = Solve(system);
    const Matrix& a = system.A();
    const size_t unknowns = static_cast<size_t>(system.Unknowns());
    // rank A never exceeds the number of unknowns, so the unsigned subtraction cannot wrap.
    const size_t freedom = unknowns - static_cast<size_t>(truth.rankA);
    const std::string ranks = "rank A = " + Count(truth.rankA) + ", rank (A | b) = " + Count(truth.rankAugmented);
    AnswerVerdict verdict;
    const auto wrong = [&](AnswerFault fault, std::string sentence, std::vector<std::string> reasons) {
        verdict.fault = fault;
        verdict.verdict = "Неправильно: " + std::move(sentence);
        verdict.reasons = std::move(reasons);
        return verdict;
    };

    if (truth.solution.kind == Solution::Kind::None) {
        if (answer.none) {
            verdict.verdict = "Правильно: система не має розв'язків.";
            verdict.reasons = {ranks + ": rank A ≠ rank (A | b), система несумісна."};
            return verdict;
        }
        // No vector satisfies an inconsistent system, so a failing row exists and the index below
        // is never -1.
        const int row = FirstFailingRow(a, answer.constant, system.B());
        return wrong(AnswerFault::ValuesButInconsistent, "система не має розв'язків.",
                     {ranks + ": rank A ≠ rank (A | b), тож жоден набір не задовольняє всіх рівнянь.",
                      EquationFailure(a, row, answer.constant, system.B()[row], "b_" + Count(row + 1))});
    }
    // Setting the parameters of the true solution to 0 leaves its constants, which are themselves
    // a solution and serve as the example.
    std::vector<Rational> particular;
    for (const AffineExpression& unknown : truth.solution.unknowns) particular.push_back(unknown.constant);
    if (answer.none)
        return wrong(AnswerFault::NoneButConsistent, "система має розв'язки.",
                     {ranks + ": rank A = rank (A | b), система сумісна.",
                      "Наприклад, x = " + VectorText(particular) + " задовольняє кожне рівняння."});

    const size_t parameters = answer.directions.size();
    // The constant part is the answer with its parameters at 0, so it must solve the system before
    // the directions are worth testing.
    if (const int row = FirstFailingRow(a, answer.constant, system.B()); row >= 0)
        return wrong(AnswerFault::NotASolution,
                     parameters == 0 ? "значення не задовольняють рівняння " + Count(row + 1) + "."
                                     : "при " + AllZero(answer) + " відповідь не задовольняє рівняння " + Count(row + 1) + ".",
                     {"x = " + VectorText(answer.constant) + ".",
                      EquationFailure(a, row, answer.constant, system.B()[row], "b_" + Count(row + 1))});
    // This counts parameters as written, dependent or not, and comes before the directions are
    // tested: for a unique solution the student hears that there should be no parameter, not that
    // a direction fails.
    if (parameters > freedom)
        return wrong(AnswerFault::TooManyParameters, "параметрів забагато.",
                     {freedom == 0 ? "Розв'язок єдиний (rank A = " + Count(truth.rankA) +
                                         " = числу невідомих): параметрів у відповіді бути не повинно, а їх " +
                                         Count(parameters) + "."
                                   : "Параметрів у загальному розв'язку n − rank A = " + Count(unknowns) + " − " +
                                         Count(truth.rankA) + " = " + Count(freedom) + ", а у відповіді — " +
                                         Count(parameters) + "."});
    const std::vector<Rational> zeros(static_cast<size_t>(a.Rows()));  // A·direction must be 0 in every equation
    // Since A·constant = b already holds, adding t·direction keeps every equation true for all t
    // exactly when A·direction = 0. For x + y = 3 the direction (1; 1) raises the left side by 2
    // per unit of t.
    for (size_t k = 0; k < parameters; ++k) {
        const int row = FirstFailingRow(a, answer.directions[k], zeros);
        if (row < 0) continue;
        const std::string name = ParameterName(answer, k);
        return wrong(AnswerFault::DirectionLeaves,
                     "при " + name + " ≠ 0 відповідь дає вектори, що не є розв'язками.",
                     {"Коефіцієнти при " + name + ": " + VectorText(answer.directions[k]) + ".",
                      EquationFailure(a, row, answer.directions[k], 0, "0") +
                          " Тож кожна одиниця " + name + " змінює ліву частину рівняння " +
                          Count(row + 1) + ", а права стала."});
    }
    // The directions now all solve A x = 0, so their rank is at most n − rank A, and equality
    // means no solution is missed. With three unknowns and rank A = 1, directions (1; -1; 0) and
    // (2; -2; 0) span 1 of the 2 needed.
    const int spanned = RankOf(answer.directions, unknowns);
    if (static_cast<size_t>(spanned) < freedom) {
        std::vector<Rational> missed = answer.constant;
        for (size_t k = 0; k < freedom; ++k) {
            std::vector<std::vector<Rational>> widened = answer.directions;
            widened.push_back(Direction(truth.solution, k));
            // A true direction that leaves the rank unchanged is already covered by the answer.
            // One that raises it lies outside the span, so the answer's constant plus that
            // direction solves the system yet cannot be reached by the answer.
            if (RankOf(widened, unknowns) == spanned) continue;
            for (size_t j = 0; j < unknowns; ++j) missed[j] += widened.back()[j];
            break;
        }
        return wrong(AnswerFault::MissesSolutions, "відповідь дає не всі розв'язки.",
                     {"Незалежних параметрів у загальному розв'язку n − rank A = " + Count(freedom) +
                          ", а у відповіді — " + Count(spanned) + ".",
                      "Наприклад, x = " + VectorText(missed) + " — розв'язок, якого відповідь не дає."});
    }
    verdict.verdict = "Правильно.";
    verdict.reasons = {parameters == 0
                           ? "x = " + VectorText(answer.constant) + " задовольняє кожне рівняння, і розв'язок єдиний."
                           : "За будь-яких значень параметрів відповідь задовольняє кожне рівняння й дає всі розв'язки (n − rank A = " +
                                 Count(freedom) + ")."};
    return verdict;
}

}  // namespace linalg
