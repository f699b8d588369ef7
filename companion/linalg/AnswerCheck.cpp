#include "companion/linalg/AnswerCheck.h"

#include <algorithm>
#include <cctype>

#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/PracticeText.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Solve.h"
#include "rtl/Exceptions.h"

namespace linalg {

namespace {

constexpr const char* kAnswerForms =
    " Пишіть значення через «;» («1; -2; 1/2»), «немає розв'язків» або загальний розв'язок у параметрах "
    "t1 … tk («1 - 2*t1; t1; 3»).";

[[noreturn]] void BadAnswer(const std::string& reason) { throw AnswerFormatError(reason + kAnswerForms); }

// The answer in one alphabet, "t_1" as "t1" and the decimal comma as a point
// (the values are split by ";").
std::string Normalized(std::string_view typed) {
    std::string text = PlainNotation(typed);
    for (size_t at; (at = text.find("t_")) != std::string::npos;) text.erase(at + 1, 1);
    for (char& c : text)
        if (c == ',') c = '.';
    return text;
}

bool SaysNone(const std::string& text) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "none" || lower == "немаєрозв'язків" || lower == "немає" || lower == "розв'язківнемає" ||
           lower == "немаєрозв’язків" || lower == "∅";
}

// One unknown's expression: constant + Σ coefficient·t_k; k counts from 0.
struct Expression {
    Rational constant;
    std::vector<Rational> coefficients;
};

Expression ReadExpression(const std::string& text, const std::string& typed) {
    if (text.empty()) BadAnswer("Порожнє значення у відповіді.");
    Expression expression;
    size_t at = 0;
    const auto malformed = [&]() { BadAnswer("«" + typed + "» не є числом чи виразом у параметрах t1 … tk."); };
    while (at < text.size()) {
        Rational sign = 1;
        if (text[at] == '+' || text[at] == '-') {
            if (text[at] == '-') sign = -1;
            ++at;
        } else if (at > 0) {
            malformed();
        }
        std::string number;
        while (at < text.size() && (std::isdigit(static_cast<unsigned char>(text[at])) || text[at] == '.' ||
                                    text[at] == '/'))
            number += text[at++];
        const bool times = at < text.size() && text[at] == '*';
        if (times) ++at;
        int parameter = -1;
        if (at < text.size() && (text[at] == 't' || text[at] == 'T')) {
            ++at;
            std::string digits;
            while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) digits += text[at++];
            if (digits.empty() || digits.size() > 2 || std::stoi(digits) < 1)
                BadAnswer("Параметри звуться t1, t2, …: «" + typed + "».");
            parameter = std::stoi(digits) - 1;
        }
        if ((number.empty() && parameter < 0) || (times && (number.empty() || parameter < 0))) malformed();
        Rational value = 1;
        if (!number.empty()) {
            try {
                value = ExactFromText(number, '.');
            } catch (const EConvertError&) {
                malformed();
            }
        }
        value *= sign;
        if (parameter < 0) {
            expression.constant += value;
        } else {
            if (expression.coefficients.size() <= static_cast<size_t>(parameter))
                expression.coefficients.resize(parameter + 1);
            expression.coefficients[parameter] += value;
        }
    }
    return expression;
}

std::vector<std::string> SplitValues(const std::string& text) {
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == ';') parts.emplace_back();
        else parts.back() += c;
    }
    return parts;
}

std::string VectorText(const std::vector<Rational>& values) {
    std::string text = "(";
    for (size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "; " : "") + SignedFraction(values[i]);
    return text + ")";
}

std::string Count(size_t value) { return std::to_string(value); }

// The first row whose equation A·x = target fails, or -1.
int FirstFailingRow(const Matrix& a, const std::vector<Rational>& x, const std::vector<Rational>& target) {
    for (int row = 0; row < a.Rows(); ++row)
        if (RowTimes(a, row, x) != target[row]) return row;
    return -1;
}

std::string EquationFailure(const Matrix& a, int row, const std::vector<Rational>& x, const Rational& wanted,
                            const std::string& wantedName) {
    return "Рівняння " + Count(row + 1) + ": " + SubstitutionText(a, row, x) + " ≠ " + wantedName +
           (wantedName == "0" ? "" : " = " + SignedFraction(wanted)) + ".";
}

int RankOf(const std::vector<std::vector<Rational>>& vectors, size_t length) {
    if (vectors.empty()) return 0;
    Matrix m(static_cast<int>(vectors.size()), static_cast<int>(length));
    for (size_t i = 0; i < vectors.size(); ++i)
        for (size_t j = 0; j < length; ++j) m(static_cast<int>(i), static_cast<int>(j)) = vectors[i][j];
    return Rank(m);
}

std::vector<Rational> Direction(const Solution& solution, size_t parameter) {
    std::vector<Rational> values;
    for (const AffineExpression& unknown : solution.unknowns) values.push_back(unknown.coefficients[parameter]);
    return values;
}

}  // namespace

StudentAnswer ReadAnswer(std::string_view typed, int unknowns) {
    const std::string text = Normalized(typed);
    StudentAnswer answer;
    if (SaysNone(text)) {
        answer.none = true;
        return answer;
    }
    const std::vector<std::string> parts = SplitValues(text);
    if (static_cast<int>(parts.size()) != unknowns)
        BadAnswer("У відповіді " + Count(parts.size()) + " знач., а невідомих " + Count(unknowns) + ".");
    std::vector<Expression> expressions;
    size_t parameters = 0;
    for (const std::string& part : parts) {
        expressions.push_back(ReadExpression(part, std::string(typed)));
        parameters = std::max(parameters, expressions.back().coefficients.size());
    }
    answer.directions.assign(parameters, std::vector<Rational>(unknowns));
    for (int j = 0; j < unknowns; ++j) {
        answer.constant.push_back(expressions[j].constant);
        for (size_t k = 0; k < expressions[j].coefficients.size(); ++k)
            answer.directions[k][j] = expressions[j].coefficients[k];
    }
    return answer;
}

AnswerVerdict CheckAnswer(const LinearSystem& system, const StudentAnswer& answer) {
    const SolvedSystem truth = Solve(system);
    const Matrix& a = system.A();
    const size_t unknowns = static_cast<size_t>(system.Unknowns());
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
        const int row = FirstFailingRow(a, answer.constant, system.B());
        return wrong(AnswerFault::ValuesButInconsistent, "система не має розв'язків.",
                     {ranks + ": rank A ≠ rank (A | b), тож жоден набір не задовольняє всіх рівнянь.",
                      EquationFailure(a, row, answer.constant, system.B()[row], "b_" + Count(row + 1))});
    }
    std::vector<Rational> particular;
    for (const AffineExpression& unknown : truth.solution.unknowns) particular.push_back(unknown.constant);
    if (answer.none)
        return wrong(AnswerFault::NoneButConsistent, "система має розв'язки.",
                     {ranks + ": rank A = rank (A | b), система сумісна.",
                      "Наприклад, x = " + VectorText(particular) + " задовольняє кожне рівняння."});

    const size_t parameters = answer.directions.size();
    if (const int row = FirstFailingRow(a, answer.constant, system.B()); row >= 0)
        return wrong(AnswerFault::NotASolution,
                     parameters == 0 ? "значення не задовольняють рівняння " + Count(row + 1) + "."
                                     : "при t_1 = … = 0 відповідь не задовольняє рівняння " + Count(row + 1) + ".",
                     {"x = " + VectorText(answer.constant) + ".",
                      EquationFailure(a, row, answer.constant, system.B()[row], "b_" + Count(row + 1))});
    if (parameters > freedom)
        return wrong(AnswerFault::TooManyParameters, "параметрів забагато.",
                     {freedom == 0 ? "Розв'язок єдиний (rank A = " + Count(truth.rankA) +
                                         " = числу невідомих): параметрів у відповіді бути не повинно, а їх " +
                                         Count(parameters) + "."
                                   : "Параметрів у загальному розв'язку n − rank A = " + Count(unknowns) + " − " +
                                         Count(truth.rankA) + " = " + Count(freedom) + ", а у відповіді — " +
                                         Count(parameters) + "."});
    const std::vector<Rational> zeros(static_cast<size_t>(a.Rows()));  // A·direction must be 0 in every equation
    for (size_t k = 0; k < parameters; ++k) {
        const int row = FirstFailingRow(a, answer.directions[k], zeros);
        if (row < 0) continue;
        return wrong(AnswerFault::DirectionLeaves,
                     "при t_" + Count(k + 1) + " ≠ 0 відповідь дає вектори, що не є розв'язками.",
                     {"Коефіцієнти при t_" + Count(k + 1) + ": " + VectorText(answer.directions[k]) + ".",
                      EquationFailure(a, row, answer.directions[k], 0, "0") +
                          " Тож кожна одиниця t_" + Count(k + 1) + " змінює ліву частину рівняння " +
                          Count(row + 1) + ", а права стала."});
    }
    const int spanned = RankOf(answer.directions, unknowns);
    if (static_cast<size_t>(spanned) < freedom) {
        std::vector<Rational> missed = answer.constant;
        for (size_t k = 0; k < freedom; ++k) {
            std::vector<std::vector<Rational>> widened = answer.directions;
            widened.push_back(Direction(truth.solution, k));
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
