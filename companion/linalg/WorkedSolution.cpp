#include "companion/linalg/Worked.h"

#include <algorithm>

namespace linalg {

namespace {

// constant + Σ coefficient·parameter: "1 − t + 3/2·s", "0".
void WriteExpression(DisplayBuilder& line, const AffineExpression& expression, int unknowns) {
    bool empty = true;
    if (sgn(expression.constant) != 0) {
        line.Number(expression.constant);
        empty = false;
    }
    for (size_t k = 0; k < expression.coefficients.size(); ++k) {
        const Rational& c = expression.coefficients[k];
        if (sgn(c) == 0) continue;
        line.Text(empty ? (sgn(c) < 0 ? "−" : "") : (sgn(c) < 0 ? " − " : " + "));
        if (abs(c) != 1) line.Number(abs(c)).Text("·");
        line.Text(ParameterName(static_cast<int>(k), unknowns));
        empty = false;
    }
    if (empty) line.Number(0);
}

// x = X0 + Σ t_k·v_k: the particular solution and the direction of each parameter.
std::vector<Rational> ConstantParts(const Solution& solution) {
    std::vector<Rational> values;
    for (const AffineExpression& unknown : solution.unknowns) values.push_back(unknown.constant);
    return values;
}

std::vector<Rational> Direction(const Solution& solution, size_t parameter) {
    std::vector<Rational> values;
    for (const AffineExpression& unknown : solution.unknowns) values.push_back(unknown.coefficients[parameter]);
    return values;
}

// "y = t — вільне невідоме …", one line per free unknown.
void WriteFreeUnknowns(ReportBuilder& report, const std::vector<int>& freeUnknowns, int unknowns) {
    for (size_t k = 0; k < freeUnknowns.size(); ++k)
        report.Sentence(UnknownName(freeUnknowns[k], unknowns) + " = " + ParameterName(static_cast<int>(k), unknowns) +
                        " — вільне невідоме (у його стовпці немає опорного елемента).");
}

// Back substitution from row echelon form (A | b): each pivot unknown from
// its row, the last first, in terms of the unknowns after it.
Solution WriteBackSubstitution(ReportBuilder& report, const RowEchelon& echelon, int unknowns) {
    const Matrix& e = echelon.result;
    std::vector<int> pivotColumns;
    for (const auto& pivot : echelon.pivots) pivotColumns.push_back(pivot.second);
    std::vector<int> freeUnknowns;
    for (int j = 0; j < unknowns; ++j)
        if (std::find(pivotColumns.begin(), pivotColumns.end(), j) == pivotColumns.end()) freeUnknowns.push_back(j);
    const size_t parameters = freeUnknowns.size();
    std::vector<AffineExpression> values(unknowns, AffineExpression{0, std::vector<Rational>(parameters)});
    for (size_t k = 0; k < parameters; ++k) values[freeUnknowns[k]].coefficients[k] = 1;

    report.Caption("Зворотний хід: невідомі з рядків, від останнього до першого.");
    WriteFreeUnknowns(report, freeUnknowns, unknowns);
    for (auto pivot = echelon.pivots.rbegin(); pivot != echelon.pivots.rend(); ++pivot) {
        const auto [row, column] = *pivot;
        auto equation = report.Display();
        WriteCombination(equation, e, row, column, unknowns);
        equation.Text(" = ").Number(e(row, unknowns));
        AffineExpression value{e(row, unknowns), std::vector<Rational>(parameters)};
        for (int j = column + 1; j < unknowns; ++j) {
            if (sgn(e(row, j)) == 0) continue;
            value.constant -= e(row, j) * values[j].constant;
            for (size_t k = 0; k < parameters; ++k) value.coefficients[k] -= e(row, j) * values[j].coefficients[k];
        }
        value.constant /= e(row, column);
        for (Rational& c : value.coefficients) c /= e(row, column);
        values[column] = value;
        auto result = report.Display();
        result.Text("⇒ " + UnknownName(column, unknowns) + " = ");
        WriteExpression(result, value, unknowns);
    }
    return {parameters == 0 ? Solution::Kind::Unique : Solution::Kind::Infinite, std::move(values),
            std::move(freeUnknowns)};
}

}  // namespace

Solution WriteElimination(ReportBuilder& report, const LinearSystem& system, Reduction reduction, Outcome& outcome) {
    const int unknowns = system.Unknowns();
    report.Caption(reduction == Reduction::Echelon
                       ? "Прямий хід: зводимо (A | b) до східчастого вигляду (опорні елементи в рамках)."
                       : "Зводимо (A | b) до зведеного східчастого вигляду: кожен опорний елемент 1, над і під ним нулі.");
    const RowEchelon echelon = WriteReduction(report, system.Augmented(), unknowns, unknowns, reduction);
    outcome.rankA = static_cast<int>(echelon.pivots.size());
    outcome.rankAugmented = outcome.rankA;
    for (int row = outcome.rankA; row < system.Order(); ++row)
        if (sgn(echelon.result(row, unknowns)) != 0) outcome.rankAugmented = outcome.rankA + 1;
    report.Sentence("rank A = " + std::to_string(outcome.rankA) + " (опорних елементів у стовпцях A), rank (A | b) = " +
                    std::to_string(outcome.rankAugmented) + ".");

    if (outcome.rankAugmented != outcome.rankA) {
        for (int row = outcome.rankA; row < system.Order(); ++row) {
            if (sgn(echelon.result(row, unknowns)) == 0) continue;
            report.Display()
                .Text("Рядок " + std::to_string(row + 1) + " означає рівняння 0 = ")
                .Number(echelon.result(row, unknowns))
                .Text(", якому не задовольняє жоден набір невідомих.");
            break;
        }
        report.Sentence("rank A ≠ rank (A | b), тож за теоремою Кронекера–Капеллі система несумісна.");
        return {Solution::Kind::None, {}, {}};
    }
    report.Sentence("rank A = rank (A | b) = " + std::to_string(outcome.rankA) +
                    ", тож за теоремою Кронекера–Капеллі система сумісна; " +
                    (outcome.rankA == unknowns ? "ранг дорівнює числу невідомих, розв'язок єдиний."
                                               : "ранг менший за число невідомих (" + std::to_string(unknowns) +
                                                     "), розв'язків безліч."));
    if (reduction == Reduction::Echelon) return WriteBackSubstitution(report, echelon, unknowns);

    std::vector<int> pivotColumns;
    for (const auto& pivot : echelon.pivots) pivotColumns.push_back(pivot.second);
    Solution solution = ReadSolution(echelon.result, pivotColumns);
    report.Caption("З кожного рядка зведеної матриці — опорне невідоме:");
    WriteFreeUnknowns(report, solution.freeUnknowns, unknowns);
    for (size_t r = 0; r < pivotColumns.size(); ++r) {
        auto line = report.Display();
        line.Text(UnknownName(pivotColumns[r], unknowns) + " = ");
        WriteExpression(line, solution.unknowns[pivotColumns[r]], unknowns);
    }
    return solution;
}

void WriteSolutionEnding(ReportBuilder& report, const LinearSystem& system, const Solution& solution) {
    const int unknowns = system.Unknowns();
    const int parameters = static_cast<int>(solution.freeUnknowns.size());
    if (solution.kind == Solution::Kind::Unique) {
        report.Caption("Перевірка підстановкою:");
        for (int i = 0; i < system.Order(); ++i) {
            auto line = report.Display();
            std::vector<Rational> terms;
            for (int j = 0; j < unknowns; ++j) {
                if (j > 0) line.Text(" + ");
                line.Factor(system.A()(i, j)).Text("·").Factor(solution.unknowns[j].constant);
                terms.push_back(system.A()(i, j) * solution.unknowns[j].constant);
            }
            Rational sum = 0;
            for (const Rational& t : terms) sum += t;
            const bool right = sum == system.B()[i];
            line.Text(" = ").Number(sum).Text((right ? " = b_" : " ≠ b_") + std::to_string(i + 1) +
                                              (right ? " — правильно." : " — помилка!"));
        }
    } else if (solution.kind == Solution::Kind::Infinite) {
        std::string names, basic;
        for (int k = 0; k < parameters; ++k) names += (k > 0 ? ", " : "") + ParameterName(k, unknowns);
        for (int j = 0; j < unknowns; ++j)
            if (std::find(solution.freeUnknowns.begin(), solution.freeUnknowns.end(), j) == solution.freeUnknowns.end())
                basic += (basic.empty() ? "" : ", ") + UnknownName(j, unknowns);
        report.Sentence(names + " ∈ ℝ — " + (parameters == 1 ? "довільне число" : "довільні числа") +
                        "; базисні невідомі (" + basic + ") виражено через вільні.");
        auto vector = report.Display();
        vector.Text("X = ").Brackets(Column(ConstantParts(solution)));
        for (int k = 0; k < parameters; ++k)
            vector.Text(" + " + ParameterName(k, unknowns) + "·").Brackets(Column(Direction(solution, k)));
        report.Caption("Перевірка підстановкою:");
        const Matrix x0 = Column(ConstantParts(solution));
        report.Display().Text("A·X_0 = ").Brackets(system.A() * x0).Text(" = b");
        for (int k = 0; k < parameters; ++k)
            report.Display()
                .Text("A·v_" + std::to_string(k + 1) + " = ")
                .Brackets(system.A() * Column(Direction(solution, k)))
                .Text(" (нулі, тож доданок з " + ParameterName(k, unknowns) + " рівнянь не порушує)");
    }

    switch (solution.kind) {
    case Solution::Kind::None:
        report.Verdict("Система не має розв'язків");
        break;
    case Solution::Kind::Unique:
        report.Verdict("Єдиний розв'язок:");
        for (int j = 0; j < unknowns; ++j)
            report.Answer().Text(UnknownName(j, unknowns) + " = ").NumberWithDecimal(solution.unknowns[j].constant);
        break;
    case Solution::Kind::Infinite: {
        std::string caption = "Загальний розв'язок (вільні невідомі: ";
        for (int k = 0; k < parameters; ++k)
            caption += (k > 0 ? ", " : "") + UnknownName(solution.freeUnknowns[k], unknowns);
        report.Verdict(caption + "):");
        for (int j = 0; j < unknowns; ++j) {
            auto line = report.Answer();
            line.Text(UnknownName(j, unknowns) + " = ");
            WriteExpression(line, solution.unknowns[j], unknowns);
        }
        break;
    }
    }
}

}  // namespace linalg
