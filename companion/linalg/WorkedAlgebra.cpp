/*
 * Turns exact values, row operations and whole eliminations into the Ukrainian sentences and
 * display lines of a report. Small text helpers name rows, unknowns and multiples; the operation
 * and pivot sentences are built from them, and WriteReduction joins those into a step-by-step
 * account. The elimination is computed in full first and only then told, each step explained from
 * the matrix that stood before it. Indices are zero-based in the code and become one-based in the
 * text.
 */
#include "companion/linalg/Worked.h"

#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/RationalText.h"

namespace linalg {

namespace {

// Numbers inside sentences are turned into text at once, so they keep this one style whatever
// NumberStyle the report is later rendered with.
const NumberStyle kFactorStyle = NumberStyle::Whole('.');

std::string Index(int i) { return std::to_string(i + 1); }

std::string Row(int i) { return "R_" + Index(i); }

// A multiple of a row for an operation's text: "3R_1", "R_1", "1/2·R_1".
std::string MultipleText(const Rational& magnitude, int row) {
    // The magnitude comes without a sign, since OperationText has already written the plus or
    // minus in front of it.
    if (magnitude == 1) return Row(row);
    const std::string factor = FractionText(magnitude, kFactorStyle);
    return magnitude.get_den() == 1 ? factor + Row(row) : factor + "·" + Row(row);
}

}  // namespace

// Three cases are tried in order: a pivot swapped in from another row, a 1 made by a row
// operation, and a pivot taken where it stood. The first two follow the reason stored in the step;
// the last is worked out again from the entries of before.
std::string PivotReasonText(const PivotStep& step, const Matrix& before, Reduction reduction) {
    const std::string value = ValueText(step.value);
    const int column = step.column;
    static const std::string kOne = "з одиницею множники цілі й дроби не з'являються.";
    static const std::string kDivides = "решта елементів стовпця ділиться на нього, тож множники цілі.";
    if (step.swappedFrom) {
        const std::string taken = value + " з рядка " + Index(*step.swappedFrom) + " (" +
                                  OperationText(RowOperation::Swap(step.row, *step.swappedFrom)) + ")";
        // The matrix is the one before the swap, so this reads the entry that the swap moves out
        // of the pivot's place.
        const bool zeroInPlace = sgn(before(step.row, column)) == 0;
        const std::string opening =
            zeroInPlace ? "На місці опорного, у " + Index(step.row) + "-му рядку, стоїть 0, тож опорним беремо "
                        : "Опорним беремо ";
        switch (step.reason) {
        case PivotReason::One:
            return opening + taken + ": " + kOne;
        case PivotReason::Divides:
            return opening + taken + ": " + kDivides;
        case PivotReason::Smallest:
            return opening + taken + ": у стовпці немає ні одиниці, ні дільника решти елементів, тож беремо найменший "
                                     "за модулем, а не " + ValueText(before(step.row, column)) + ".";
        default:
            return opening + taken + ": нижче в стовпці немає ні одиниці, ні дільника решти елементів, тож беремо "
                                     "найменший за модулем.";
        }
    }
    // The first operation is quoted as the one that makes the pivot, so a MadeOne step must have
    // at least one operation.
    if (step.reason == PivotReason::MadeOne)
        return "У " + Index(column) + "-му стовпці немає ні одиниці, ні дільника решти елементів, тож робимо " + value +
               " на місці опорного без дробів: " + OperationText(step.operations.front()) + ".";
    const std::string opening = "Опорним беремо " + value + " на своєму місці: ";
    // −1 counts as a one too: dividing by it changes only the sign.
    if (abs(step.value) == 1) return opening + kOne;
    bool othersZero = true, divides = step.value.get_den() == 1;
    // The reduced form clears the column above the pivot as well, so there the search for nonzero
    // entries starts at the top row; the echelon form looks only below.
    for (int row = reduction == Reduction::Reduced ? 0 : step.row + 1; row < before.Rows(); ++row) {
        if (row == step.row) continue;
        if (sgn(before(row, column)) != 0) othersZero = false;
        if (row > step.row && Rational(before(row, column) / step.value).get_den() != 1) divides = false;
    }
    // This must come before the divisibility answer: zeros divide evenly by a whole pivot, so a
    // column already cleared would otherwise be explained by whole multiples.
    if (othersZero)
        return opening + (reduction == Reduction::Reduced ? "над ним і під ним уже нулі." : "під ним уже нулі.");
    if (divides) return opening + kDivides;
    return opening + "ні одиниці, ні дільника решти елементів у стовпці нижче немає, а за модулем він найменший, тож "
                     "множники дробові.";
}

std::string ValueText(const Rational& value) {
    const std::string text = FractionText(value, kFactorStyle);
    // The first byte, the ASCII minus FractionText is relied on to put before a negative number,
    // gives way to the typographic minus used in the sentences.
    return sgn(value) < 0 ? "−" + text.substr(1) : text;
}

std::string OperationText(const RowOperation& operation) {
    switch (operation.kind) {
    case RowOperation::Kind::Swap:
        return Row(operation.target) + " ↔ " + Row(operation.source);
    case RowOperation::Kind::Scale:
        // The sign stays with the factor here, so a factor of −1 on the second row reads "−1·R_2 →
        // R_2".
        return ValueText(operation.factor) + "·" + Row(operation.target) + " → " + Row(operation.target);
    case RowOperation::Kind::AddMultiple:
        // The sign becomes the operator between the rows and only the magnitude goes on: factor
        // 1/2, target 2 and source 0 give "R_3 + 1/2·R_1 → R_3".
        return Row(operation.target) + (sgn(operation.factor) < 0 ? " − " : " + ") +
               MultipleText(abs(operation.factor), operation.source) + " → " + Row(operation.target);
    }
    return {};
}

std::string UnknownName(int unknown, int unknowns) {
    static const char* const kShortNames[] = {"x", "y", "z"};
    // The total decides the style, not the index: index 2 is "z" among three unknowns but "x_3"
    // among four. The index must be below the total, or the short names are read past their end.
    return unknowns <= 3 ? kShortNames[unknown] : "x_" + Index(unknown);
}

std::string ParameterName(int parameter, int unknowns) {
    static const char* const kShortNames[] = {"t", "s", "u"};
    // The count is that of the unknowns, not of the parameters, so a single parameter in a system
    // of four unknowns is "t_1", not "t".
    return unknowns <= 3 ? kShortNames[parameter] : "t_" + Index(parameter);
}

void WriteExpression(DisplayBuilder& line, const AffineExpression& expression,
                     const std::function<std::string(int)>& parameterName) {
    // Stays true until something is written, and so decides whether a sign stands as a prefix or
    // as a spaced operator: constant 0 with coefficients −1 and 3/2 gives "−t + 3/2·s".
    bool empty = true;
    if (sgn(expression.constant) != 0) {
        line.Number(expression.constant);
        empty = false;
    }
    for (size_t k = 0; k < expression.coefficients.size(); ++k) {
        const Rational& c = expression.coefficients[k];
        if (sgn(c) == 0) continue;
        line.Text(empty ? (sgn(c) < 0 ? "−" : "") : (sgn(c) < 0 ? " − " : " + "));
        // The dot follows whole numbers too, "2·t", unlike in WriteCombination, which writes "2x".
        if (abs(c) != 1) line.Number(abs(c)).Text("·");
        line.Text(parameterName(static_cast<int>(k)));
        empty = false;
    }
    if (empty) line.Number(0);
}

// The argument columns is both the end of the loop and the total that picks the names; j stays a
// column of the whole matrix, so starting at column 1 of three writes y and z.
void WriteCombination(DisplayBuilder& line, const Matrix& a, int row, int firstColumn, int columns) {
    bool first = true;
    for (int j = firstColumn; j < columns; ++j) {
        const Rational& c = a(row, j);
        if (sgn(c) == 0) continue;
        line.Text(first ? (sgn(c) < 0 ? "−" : "") : (sgn(c) < 0 ? " − " : " + "));
        const Rational magnitude = abs(c);
        if (magnitude != 1) {
            line.Number(magnitude);
            if (magnitude.get_den() != 1) line.Text("·");
        }
        line.Text(UnknownName(j, columns));
        first = false;
    }
    // A row of zeros still needs a left side, so an equation without unknowns reads "0 = 5".
    if (first) line.Text("0");
}

void WriteEquations(ReportBuilder& report, const LinearSystem& system) {
    report.Caption(system.Order() == 1 ? "Рівняння:" : "Система рівнянь:");
    for (int i = 0; i < system.Order(); ++i) {
        // The builder is kept in a variable because WriteCombination takes it by non-const
        // reference, which a temporary cannot bind to.
        auto line = report.Display();
        WriteCombination(line, system.A(), i, 0, system.Unknowns());
        line.Text(" = ").Number(system.B()[i]);
    }
}

void WriteMatrix(ReportBuilder& report, const LinearSystem& system, bool withB) {
    if (withB) {
        report.Caption("Розширена матриця системи (A | b):");
        // Columns count from 0, so the number of unknowns is the index of the b column: with three
        // unknowns the bar stands before column 3.
        report.Display().Block(MatrixBlock(system.Augmented(), MatrixBlock::Frame::Parentheses, system.Unknowns()));
    } else {
        report.Caption("Матриця:");
        report.Display().Text("A = ").Brackets(system.A());
    }
}

void WriteTypedEntries(ReportBuilder& report, const std::vector<std::vector<std::string>>& a,
                       const std::vector<std::string>& b, const Matrix& values, const std::vector<Rational>& bValues) {
    // Entries are gathered first, so that the caption is written only when there is something to
    // put under it.
    std::vector<std::pair<std::string, std::pair<std::string, Rational>>> shown;
    const auto note = [&](const std::string& name, const std::string& typed, const Rational& value) {
        // A long typing is quoted as a message quotes it: the value beside it is what was read.
        if (typed.find_first_not_of(" +-0123456789") != std::string::npos)
            shown.push_back({name, {QuotedUtf8Entry(typed), value}});
    };
    // Row and column numbers are joined without a separator, which stays unambiguous while both
    // are single digits, as kLargestSize ensures for entries that come through Work.
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < a[i].size(); ++j)
            note("a_" + Index(static_cast<int>(i)) + Index(static_cast<int>(j)), a[i][j],
                 values(static_cast<int>(i), static_cast<int>(j)));
    for (size_t i = 0; i < b.size() && i < bValues.size(); ++i)
        note("b_" + Index(static_cast<int>(i)), b[i], bValues[i]);
    if (shown.empty()) return;
    report.Caption("Введені числа та їхні точні значення:");
    for (const auto& [name, entry] : shown)
        report.Display().Text(name + " = " + entry.first + " = ").Number(entry.second);
}

RowEchelon WriteReduction(ReportBuilder& report, const Matrix& start, int pivotColumnLimit, int barBeforeColumn,
                          Reduction reduction, Start start_) {
    const RowEchelon echelon = Eliminate(start, pivotColumnLimit, reduction);
    if (start_ == Start::Write) report.Display().Block(MatrixBlock(start, MatrixBlock::Frame::Parentheses, barBeforeColumn));
    // Marks pile up from step to step, so each matrix shows the pivots found so far.
    std::vector<std::pair<int, int>> marked;
    // A step without operations writes no matrix, so its new mark is still unseen; the next matrix
    // written shows it along with the earlier ones. Only when the last steps had no operations is
    // the result written once more after the loop.
    bool allMarkedShown = true;
    const Matrix* before = &start;
    for (const PivotStep& step : echelon.steps) {
        marked.emplace_back(step.row, step.column);
        // The reason has to be written before the pointer moves on, because it reads the entries
        // as they were before this step.
        if (!step.operations.empty()) report.Sentence(PivotReasonText(step, *before, reduction));
        before = &step.after;
        std::string said = "Опорний елемент " + ValueText(step.value) + " у " + Index(step.column) + "-му стовпці";
        if (step.operations.empty()) {
            report.Sentence(said + ": перетворень не потрібно.");
            allMarkedShown = false;
            continue;
        }
        for (size_t k = 0; k < step.operations.size(); ++k)
            said += (k == 0 ? ": " : ", ") + OperationText(step.operations[k]);
        report.Sentence(said + ":");
        report.Display().Text("~ ").Block(MatrixBlock(step.after, MatrixBlock::Frame::Parentheses, barBeforeColumn, marked));
        allMarkedShown = true;
    }
    if (!allMarkedShown) {
        report.Sentence("Опорні елементи позначено:");
        report.Display().Block(MatrixBlock(echelon.result, MatrixBlock::Frame::Parentheses, barBeforeColumn, marked));
    }
    return echelon;
}

std::string KroneckerCapelli(int rankA, int rankAugmented, int unknowns) {
    const std::string ranks = "rank A = " + std::to_string(rankA);
    // The augmented matrix has one column more than A, so unequal ranks mean that b lies outside
    // the column space.
    if (rankA != rankAugmented)
        return ranks + " ≠ rank (A | b) = " + std::to_string(rankAugmented) +
               ", тож за теоремою Кронекера–Капеллі система несумісна: розв'язків немає.";
    const std::string same = ranks + " = rank (A | b), тож за теоремою Кронекера–Капеллі система сумісна";
    if (rankA == unknowns) return same + " визначена: ранг дорівнює числу невідомих, розв'язок єдиний.";
    // The rank cannot exceed the number of unknowns, so here it is smaller: ranks 2 and 2 with
    // three unknowns leave one free.
    return same + " невизначена: ранг менший за число невідомих (" + std::to_string(unknowns) +
           "), розв'язків безліч.";
}

}  // namespace linalg
