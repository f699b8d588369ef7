/*
 * Solves a linear system exactly while writing the steps into a report. WriteElimination reduces
 * (A | b), fills the ranks in outcome and returns a Solution: from echelon form by back
 * substitution, from reduced form by reading the rows directly. WriteSolutionEnding then takes
 * that Solution, substitutes it into the original system and writes the verdict. Unknowns are kept
 * as affine expressions, a constant plus one coefficient per free parameter, so unique and
 * infinite cases share the same arithmetic. Coefficient k, parameter k and freeUnknowns[k] belong
 * together throughout.
 */
#include "companion/linalg/Worked.h"

#include <algorithm>

namespace linalg {

namespace {

// With no parameters the coefficient list is empty and all_of returns true, so the values of a
// unique solution count as constant.
bool IsConstant(const AffineExpression& expression) {
    return std::all_of(expression.coefficients.begin(), expression.coefficients.end(),
                       [](const Rational& c) { return sgn(c) == 0; });
}

// The expression with the parameters named as in this report.
void WriteExpression(DisplayBuilder& line, const AffineExpression& expression, int unknowns) {
    // The lambda cannot convert to int, so this call picks the overload taking a naming function
    // and does not recurse.
    WriteExpression(line, expression, [unknowns](int k) { return ParameterName(k, unknowns); });
}

// x = X0 + Σ t_k·v_k: the particular solution and the direction of each parameter.
std::vector<Rational> ConstantParts(const Solution& solution) {
    // Setting all parameters to 0 leaves just the constants, which is X0.
    std::vector<Rational> values;
    for (const AffineExpression& unknown : solution.unknowns) values.push_back(unknown.constant);
    return values;
}

// Entry j is how much unknown j changes when this parameter grows by 1. For x = 2 − 3·t, y = t the
// constants give (2, 0) and the direction is (−3, 1). The parameter index must be below the number
// of free unknowns.
std::vector<Rational> Direction(const Solution& solution, size_t parameter) {
    std::vector<Rational> values;
    for (const AffineExpression& unknown : solution.unknowns) values.push_back(unknown.coefficients[parameter]);
    return values;
}

// "y = t — вільне невідоме …", one line per free unknown.
void WriteFreeUnknowns(ReportBuilder& report, const std::vector<int>& freeUnknowns, int unknowns) {
    // Position k in freeUnknowns picks the parameter name, so the list must keep the order used
    // for the coefficients.
    for (size_t k = 0; k < freeUnknowns.size(); ++k)
        report.Sentence(UnknownName(freeUnknowns[k], unknowns) + " = " + ParameterName(static_cast<int>(k), unknowns) +
                        " — вільне невідоме (у його стовпці немає опорного елемента).");
}

// A term of a sum: a coefficient and what it multiplies (an empty name for a number alone).
struct Term {
    Rational coefficient;
    std::string name;
};

// Zero terms are dropped and the constant comes first. A zero expression therefore gives an empty
// list, which callers must handle; the list's size also tells them how the sum will read.
std::vector<Term> TermsOf(const AffineExpression& expression, int unknowns) {
    std::vector<Term> terms;
    if (sgn(expression.constant) != 0) terms.push_back({expression.constant, ""});
    for (size_t k = 0; k < expression.coefficients.size(); ++k)
        if (sgn(expression.coefficients[k]) != 0)
            terms.push_back({expression.coefficients[k], ParameterName(static_cast<int>(k), unknowns)});
    return terms;
}

// Signed terms one after another, "2 − 1 − 2·t + s"; the first keeps its
// sign only when negative unless afterSomething puts " + " or " − " before it.
void WriteTerms(DisplayBuilder& line, const std::vector<Term>& terms, bool afterSomething) {
    for (size_t k = 0; k < terms.size(); ++k) {
        const Term& term = terms[k];
        if (k == 0 && !afterSomething)
            line.Text(sgn(term.coefficient) < 0 ? "−" : "");
        else
            line.Text(sgn(term.coefficient) < 0 ? " − " : " + ");
        // The sign has already been written as text, so only the magnitude follows; a magnitude of
        // 1 is left out before a name but kept for a bare number.
        const Rational magnitude = abs(term.coefficient);
        if (term.name.empty())
            line.Number(magnitude);
        else {
            if (magnitude != 1) line.Number(magnitude).Text("·");
            line.Text(term.name);
        }
    }
    // An empty sum standing alone still needs a 0; after other text it adds nothing.
    if (terms.empty() && !afterSomething) line.Number(0);
}

// A known value put in after a coefficient: brackets only around a negative
// value or a sum, "− 4·(−29/15)", "+ 3·t", "− (1 + 2·t)".
void WriteSubstituted(DisplayBuilder& line, const Rational& coefficient, const AffineExpression& value, int unknowns) {
    // The coefficient must be nonzero, since a zero would be shown as " + 0·…"; the caller skips
    // such entries. A value of zero has no terms, gets no brackets and reads "− 4·0".
    line.Text(sgn(coefficient) < 0 ? " − " : " + ");
    const bool lone = abs(coefficient) == 1;
    if (!lone) line.Number(abs(coefficient)).Text("·");
    const std::vector<Term> terms = TermsOf(value, unknowns);
    const bool bracketed = terms.size() > 1 || (terms.size() == 1 && sgn(terms[0].coefficient) < 0);
    if (bracketed) line.Text("(");
    WriteTerms(line, terms, false);
    if (bracketed) line.Text(")");
}

// One pivot unknown from its row of the echelon form, the unknowns after it
// already known: the row; the known values put in; the terms collected; the
// known part moved to the right; the value,
// "−2y − 4z = −10 ⇒ −2y − 4·29/15 = −10 ⇒ −2y − 116/15 = −10 ⇒ −2y = −10 + 116/15 = −34/15 ⇒ y = 17/15".
AffineExpression WriteOneUnknown(ReportBuilder& report, const Matrix& e, int row, int column, int unknowns,
                                 const std::vector<AffineExpression>& values) {
    // Reads values[j] for the columns right of the pivot, so those must be final before the call.
    // The pivot must be nonzero because the row is divided by it at the end.
    auto line = report.Display();
    WriteCombination(line, e, row, column, unknowns);
    line.Text(" = ").Number(e(row, unknowns));
    const Rational& pivot = e(row, column);
    const std::string name = UnknownName(column, unknowns);
    // The pivot with its unknown, repeated in several steps: "−y" for −1, "y" for 1, "3y" for an
    // integer, and "2/3·y" for a fraction, where the dot separates the number from the name.
    const auto writePivotTerm = [&] {
        if (pivot == -1) line.Text("−");
        else if (pivot != 1) line.Number(pivot).Text(pivot.get_den() == 1 ? "" : "·");
        line.Text(name);
    };
    // All entries of values carry the same number of coefficients, so the first one is enough to
    // learn it.
    const size_t parameters = values.empty() ? 0 : values[0].coefficients.size();
    // Running sum of e(row, j)·values[j] over the columns after the pivot, gathered alongside the
    // text so that the printed steps and the result come from the same numbers.
    AffineExpression known{0, std::vector<Rational>(parameters)};
    // Stays false when the row has nothing after the pivot. The row itself is then already
    // "pivot·name = number", and the substitution steps are skipped.
    bool substituted = false;
    // The substituted equation already reads collected when each value put in is a lone parameter of its own.
    bool alreadyCollected = true;
    std::vector<bool> parameterSeen(parameters);
    for (int j = column + 1; j < unknowns; ++j) {
        if (sgn(e(row, j)) == 0) continue;
        const std::vector<Term> terms = TermsOf(values[j], unknowns);
        // "+ 3·t" is already in final form, while "4·29/15" still has to become 116/15 and "2·(1 +
        // t)" has to be opened.
        const bool loneParameter = terms.size() == 1 && !terms[0].name.empty() && terms[0].coefficient == 1;
        if (!loneParameter) {
            alreadyCollected = false;
        } else {
            for (size_t k = 0; k < parameters; ++k)
                if (sgn(values[j].coefficients[k]) != 0) {
                    // The same parameter arriving from two unknowns, as in "+ 2·t + 3·t", has to
                    // be added up into "+ 5·t".
                    if (parameterSeen[k]) alreadyCollected = false;
                    parameterSeen[k] = true;
                }
        }
        if (!substituted) {
            line.Text(" ⇒ ");
            writePivotTerm();
            substituted = true;
        }
        WriteSubstituted(line, e(row, j), values[j], unknowns);
        known.constant += e(row, j) * values[j].constant;
        for (size_t k = 0; k < parameters; ++k) known.coefficients[k] += e(row, j) * values[j].coefficients[k];
    }
    // What the pivot term equals once the known part has crossed over. For −2y − 4z = −10 with z =
    // 29/15, known is −116/15 and rest is −10 + 116/15 = −34/15.
    AffineExpression rest{e(row, unknowns) - known.constant, std::vector<Rational>(parameters)};
    for (size_t k = 0; k < parameters; ++k) rest.coefficients[k] = -known.coefficients[k];
    if (substituted) {
        line.Text(" = ").Number(e(row, unknowns)).Text(" ⇒ ");
        // The terms collected, then moved to the right with their signs changed.
        const std::vector<Term> collected = TermsOf(known, unknowns);
        if (!alreadyCollected) {
            writePivotTerm();
            WriteTerms(line, collected, true);
            line.Text(" = ").Number(e(row, unknowns)).Text(" ⇒ ");
        }
        writePivotTerm();
        line.Text(" = ");
        std::vector<Term> moved;
        // A zero right side is left out when moved terms can stand in its place: 2y + 3·t = 0
        // becomes "2y = −3·t", not "2y = 0 − 3·t".
        if (sgn(e(row, unknowns)) != 0 || collected.empty()) moved.push_back({e(row, unknowns), ""});
        for (const Term& term : collected) moved.push_back({-term.coefficient, term.name});
        if (moved.size() == 1 && moved[0].name.empty())
            line.Number(moved[0].coefficient);
        else
            WriteTerms(line, moved, false);
        // Only constants can merge here, as collected has at most one term per parameter. "−10 +
        // 116/15" is two terms against one in rest, so " = −34/15" is added.
        if (moved.size() > TermsOf(rest, unknowns).size()) {
            line.Text(" = ");
            WriteExpression(line, rest, unknowns);
        }
    }
    // Dividing the constant and the coefficients by the pivot gives the unknown itself: −34/15
    // divided by −2 is 17/15.
    AffineExpression value = rest;
    value.constant /= pivot;
    for (Rational& c : value.coefficients) c /= pivot;
    // With pivot 1 the last expression written is already the value.
    if (pivot != 1) {
        line.Text(" ⇒ " + name + " = ");
        // The division written out unless the fraction it gives reads the same: "29 : 15" would be "29/15".
        const bool readsTheSame = IsConstant(rest) && rest.constant.get_den() == 1 && pivot.get_den() == 1 &&
                                  sgn(pivot) > 0 && value.constant.get_den() == pivot.get_num();
        if (IsConstant(rest) && !readsTheSame) line.Number(rest.constant).Text(" : ").Factor(pivot).Text(" = ");
        WriteExpression(line, value, unknowns);
    }
    return value;
}

// Back substitution from row echelon form (A | b): each pivot unknown from
// its row, the last first, in terms of the unknowns after it.
Solution WriteBackSubstitution(ReportBuilder& report, const RowEchelon& echelon, int unknowns) {
    // Columns without a pivot, in ascending order; this order fixes which parameter each one gets.
    std::vector<int> freeUnknowns;
    for (int j = 0; j < unknowns; ++j)
        if (std::none_of(echelon.pivots.begin(), echelon.pivots.end(), [j](const auto& p) { return p.second == j; }))
            freeUnknowns.push_back(j);
    const size_t parameters = freeUnknowns.size();
    // Pivot unknowns start as zero placeholders of the right length; free unknown k becomes 1·t_k
    // straight away, so the rows can substitute it like any known value.
    std::vector<AffineExpression> values(unknowns, AffineExpression{0, std::vector<Rational>(parameters)});
    for (size_t k = 0; k < parameters; ++k) values[freeUnknowns[k]].coefficients[k] = 1;

    report.Caption("Зворотний хід: невідомі з рядків, від останнього до першого, з підставленими вже знайденими.");
    WriteFreeUnknowns(report, freeUnknowns, unknowns);
    // The order matters: a row uses the unknowns right of its pivot, and going from the top would
    // substitute the zero placeholders instead of solved values.
    for (auto pivot = echelon.pivots.rbegin(); pivot != echelon.pivots.rend(); ++pivot)
        values[pivot->second] = WriteOneUnknown(report, echelon.result, pivot->first, pivot->second, unknowns, values);
    // The system is known to be consistent here, because WriteElimination returns earlier on a
    // contradiction; the number of free unknowns alone decides the kind.
    return {parameters == 0 ? Solution::Kind::Unique : Solution::Kind::Infinite, std::move(values),
            std::move(freeUnknowns)};
}

std::string Joined(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// "= b — правильно." or "≠ b — помилка!" after a value a check computed.
void WriteComparison(DisplayBuilder& line, bool equal, const std::string& expected) {
    line.Text(equal ? " = " + expected + " — правильно." : " ≠ " + expected + " — помилка!");
}

// "v_1", "v_1 — розв'язок"; "v_1, v_2 і v_3 — розв'язки".
std::string DirectionsText(int parameters) {
    // The test for k == 1 comes first, so a single name gets no conjunction; with three the list
    // reads "v_1, v_2 і v_3".
    std::string list;
    for (int k = 1; k <= parameters; ++k)
        list += (k == 1 ? "" : k == parameters ? " і " : ", ") + ("v_" + std::to_string(k));
    return list + (parameters == 1 ? " — розв'язок" : " — розв'язки");
}

}  // namespace

Solution WriteElimination(ReportBuilder& report, const LinearSystem& system, Reduction reduction, Outcome& outcome,
                          Start augmented) {
    const int unknowns = system.Unknowns();
    report.Caption(reduction == Reduction::Echelon
                       ? "Прямий хід: зводимо (A | b) до східчастого вигляду (опорні елементи в рамках)."
                       : "Зводимо (A | b) до зведеного східчастого вигляду: кожен опорний елемент 1, над і під ним нулі.");
    const RowEchelon echelon =
        WriteReduction(report, system.Augmented(), unknowns, unknowns, reduction, augmented);
    // The pivot count is used as the rank of A alone, which holds only while pivots are confined
    // to the first unknowns columns; the last column is examined separately below.
    outcome.rankA = echelon.Rank();
    outcome.rankAugmented = outcome.rankA;
    int contradiction = -1;
    // Rows from rankA down have zeros in the columns of A, so a nonzero right side there says 0 =
    // c. The search stops at the first one: b is a single column and can raise the rank by at most
    // 1, for instance from 2 to 3.
    for (int row = outcome.rankA; row < system.Order() && contradiction < 0; ++row)
        if (sgn(echelon.result(row, unknowns)) != 0) contradiction = row, outcome.rankAugmented = outcome.rankA + 1;
    if (contradiction >= 0)
        report.Display()
            .Text("Рядок " + std::to_string(contradiction + 1) + " дає рівняння 0 = ")
            .Number(echelon.result(contradiction, unknowns))
            .Text(", хибне за будь-яких значень невідомих.");
    report.Sentence(KroneckerCapelli(outcome.rankA, outcome.rankAugmented, unknowns));
    // The unknowns list is empty in this case, so callers must look at kind before indexing it.
    if (contradiction >= 0) return {Solution::Kind::None, {}, {}};
    if (reduction == Reduction::Echelon) return WriteBackSubstitution(report, echelon, unknowns);

    std::vector<int> pivotColumns;
    for (const auto& pivot : echelon.pivots) pivotColumns.push_back(pivot.second);
    // In reduced form a pivot column is zero outside its own row, so the rows need no substitution
    // into one another.
    Solution solution = ReadSolution(echelon.result, pivotColumns);
    report.Caption("З кожного рядка зведеної матриці — базисне невідоме:");
    WriteFreeUnknowns(report, solution.freeUnknowns, unknowns);
    for (size_t r = 0; r < pivotColumns.size(); ++r) {
        auto line = report.Display();
        line.Text(UnknownName(pivotColumns[r], unknowns) + " = ");
        WriteExpression(line, solution.unknowns[pivotColumns[r]], unknowns);
    }
    return solution;
}

// Expects the Solution found for this same system. The comparisons only choose the wording of the
// check; the verdict depends on solution.kind.
void WriteSolutionEnding(ReportBuilder& report, const LinearSystem& system, const Solution& solution) {
    const int unknowns = system.Unknowns();
    const int parameters = static_cast<int>(solution.freeUnknowns.size());
    if (solution.kind == Solution::Kind::Unique) {
        report.Caption("Перевірка підстановкою:");
        for (int i = 0; i < system.Order(); ++i) {
            auto line = report.Display();
            // Uses the rows of the original A, not the reduced matrix, so a slip in the
            // elimination would show up here. The rationals are exact and can be compared with b
            // directly.
            Rational sum = 0;
            for (int j = 0; j < unknowns; ++j) {
                if (j > 0) line.Text(" + ");
                line.Factor(system.A()(i, j)).Text("·").Factor(solution.unknowns[j].constant);
                sum += system.A()(i, j) * solution.unknowns[j].constant;
            }
            line.Text(" = ").Number(sum);
            WriteComparison(line, sum == system.B()[i], "b_" + std::to_string(i + 1));
        }
    } else if (solution.kind == Solution::Kind::Infinite) {
        std::vector<std::string> names, basic;
        for (int k = 0; k < parameters; ++k) names.push_back(ParameterName(k, unknowns));
        // Unknowns missing from freeUnknowns are the basic ones. The list is empty when no column
        // has a pivot, as with A = 0.
        for (int j = 0; j < unknowns; ++j)
            if (std::find(solution.freeUnknowns.begin(), solution.freeUnknowns.end(), j) == solution.freeUnknowns.end())
                basic.push_back(UnknownName(j, unknowns));
        report.Sentence(Joined(names) + " ∈ ℝ — " + (parameters == 1 ? "довільне число" : "довільні числа") + "; " +
                        (basic.empty() ? "усі невідомі вільні."
                                       : "базисні невідомі (" + Joined(basic) + ") виражено через вільні."));
        // The vector form names X_0 and v_1 … v_k before the check uses them.
        std::string form = "X = X_0";
        for (int k = 0; k < parameters; ++k)
            form += " + " + ParameterName(k, unknowns) + "·v_" + std::to_string(k + 1);
        report.Sentence("У векторному вигляді " + form + ", де X_0 — частинний розв'язок (" +
                        (parameters == 1 ? "вільне невідоме дорівнює" : "усі вільні невідомі дорівнюють") +
                        " 0), а " + DirectionsText(parameters) +
                        " однорідної системи A·X = 0:");
        auto vectors = report.Display();
        vectors.Text("X_0 = ").Brackets(Column(ConstantParts(solution)));
        for (int k = 0; k < parameters; ++k)
            vectors.Text(", v_" + std::to_string(k + 1) + " = ").Brackets(Column(Direction(solution, k)));
        auto vector = report.Display();
        vector.Text("X = ").Brackets(Column(ConstantParts(solution)));
        for (int k = 0; k < parameters; ++k)
            vector.Text(" + " + ParameterName(k, unknowns) + "·").Brackets(Column(Direction(solution, k)));
        std::string products;
        for (int k = 1; k <= parameters; ++k)
            products += (k == 1 ? "" : k == parameters ? " і " : ", ") + ("A·v_" + std::to_string(k));
        report.Caption("Перевірка підстановкою: A·X_0 має дорівнювати b, а " + products + " — нулю.");
        // Checking A·X_0 = b and A·v_k = 0 covers all parameter values at once, because A·(X_0 + Σ
        // t_k·v_k) = A·X_0 + Σ t_k·(A·v_k).
        const Matrix ax0 = system.A() * Column(ConstantParts(solution));
        auto particular = report.Display();
        particular.Text("A·X_0 = ").Brackets(system.A()).Text("·").Brackets(Column(ConstantParts(solution))).Text(" = ").Brackets(ax0);
        WriteComparison(particular, ax0 == Column(system.B()), "b");
        for (int k = 0; k < parameters; ++k) {
            const Matrix av = system.A() * Column(Direction(solution, k));
            auto line = report.Display();
            line.Text("A·v_" + std::to_string(k + 1) + " = ")
                .Brackets(system.A())
                .Text("·")
                .Brackets(Column(Direction(solution, k)))
                .Text(" = ")
                .Brackets(av);
            // The comparison column has Order() rows, not Unknowns(), since A·v_k has one entry
            // per equation.
            WriteComparison(line, av == Matrix(system.Order(), 1), "0");
        }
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
        std::vector<std::string> free;
        for (int unknown : solution.freeUnknowns) free.push_back(UnknownName(unknown, unknowns));
        report.Verdict("Загальний розв'язок (вільні невідомі: " + Joined(free) + "):");
        // Free unknowns are listed too, as lines such as "z = t", so the answer also shows which
        // parameter stands for which unknown.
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
