/*
 * Reads a typed row operation such as "R2 − 3R1 → R2" into a RowOperation, and writes an operation
 * back as report markup. Read splits the words at the one relation sign and gives each half to a
 * Side, which parses it as a sum of multiples of rows; from the target row and the number of terms
 * Read then picks swap, scale or add. CheckElementary has the last word on what is allowed. Input
 * that cannot be accepted is refused by throwing RowOperationError with a Ukrainian explanation.
 * Rows count from 0 in the code and from 1 in text.
 */
#include "companion/linalg/RowOperationText.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/TypedNotation.h"

namespace linalg {

namespace {

// Starts with a space because it is appended to a finished sentence.
constexpr const char* kForms = " Пишіть, наприклад: R2 − 3R1 → R2, R1 ↔ R2, 1/2 R1 → R1.";

using Kind = TypedWord::Kind;

std::string RowName(int row) { return "R" + std::to_string(row + 1); }

[[noreturn]] void Refuse(const std::string& reason) { throw RowOperationError(reason); }

// The words of one side of the arrow, read from left to right.
class Side {
public:
    Side(std::vector<TypedWord> words, int rows, std::string quoted)
        : words_(std::move(words)), rows_(rows), quoted_(std::move(quoted)) {
        // This closing word lets Peek look past the last real word without a bounds check at each
        // call; it is also why an empty side has size 1 and a lone row size 2.
        words_.push_back(TypedWord{});  // the end
    }

    bool Empty() const { return words_.size() == 1; }
    // The row when the side is that row alone: "R2".
    std::optional<int> BareRow() const {
        // Does not move the cursor, so Read may ask before it calls Terms. Any other shape gives
        // nullopt, but a lone name that is no valid row, such as R9 among three rows, is refused
        // by RowOf.
        if (words_.size() != 2 || words_[0].kind != Kind::Name) return std::nullopt;
        return RowOf(words_[0]);
    }

    // The side as a sum of multiples of rows: "R2 − 3R1", "-3R1 + R2",
    // "R2 − R1*3", "R1/2", "(−1/2)R1".
    std::vector<std::pair<Rational, int>> Terms() {
        // Term either takes at least one word or throws, so the loop ends. The cursor stays at the
        // end afterwards, which means that the terms can be read only once.
        std::vector<std::pair<Rational, int>> terms;
        while (Peek().kind != Kind::End) terms.push_back(Term(terms.empty()));
        return terms;
    }

private:
    const TypedWord& Peek() const { return words_[std::min(at_, words_.size() - 1)]; }
    bool IsSign(const char* sign) const { return Peek().kind == Kind::Sign && Peek().text == sign; }
    bool TakeSign(const char* sign) {
        if (!IsSign(sign)) return false;
        ++at_;
        return true;
    }

    [[noreturn]] void Unexpected(const char* wanted) const {
        // When the words ran out, the message points at the last word read, since there is no next
        // one to quote; otherwise it quotes the word that did not fit.
        if (Peek().kind == Kind::End && at_ > 0)
            Refuse(quoted_ + " обривається після «" + words_[at_ - 1].text + "»: далі очікується " + wanted + "." +
                   kForms);
        Refuse("У " + quoted_ + " не прочитано «" + Peek().text + "»: тут очікується " + wanted + "." + kForms);
    }

    int RowOf(const TypedWord& word) const {
        if (word.letters != "R" && word.letters != "r")
            Refuse("«" + word.text + "» у " + quoted_ + " не є рядком: рядки звуться R1 … " + RowName(rows_ - 1) +
                   "." + kForms);
        if (word.index.empty())
            Refuse("У " + quoted_ + " рядок «" + word.text + "» без номера: пишіть R1 … " + RowName(rows_ - 1) + ".");
        // An index of more than three characters becomes 0, which the range check refuses, so
        // std::stoi never meets a number too large for int.
        const int number = word.index.size() > 3 ? 0 : std::stoi(word.index);
        if (number < 1 || number > rows_)
            Refuse("Рядка R" + word.index + " немає: рядки нумеруються від R1 до " + RowName(rows_ - 1) + ".");
        return number - 1;
    }

    // "3", "1/2", "0,5", "(−3)", "(1/2)".
    Rational Factor() {
        // Signs are accepted here only inside brackets; a sign before a factor belongs to Term.
        // For "(−1/2)" the sign becomes -1, the nested call reads 1/2, and the result is -1/2.
        if (TakeSign("(")) {
            Rational sign = 1;
            for (; IsSign("-") || IsSign("+"); ++at_)
                if (Peek().text == "-") sign = -sign;
            const Rational value = Factor();
            if (!TakeSign(")")) Unexpected("«)»");
            return sign * value;
        }
        if (Peek().kind != Kind::Number) Unexpected("число");
        Rational value = Peek().value;
        ++at_;
        // Two numbers side by side get a message of their own, as it is unclear how they should
        // combine.
        if (Peek().kind == Kind::Number)
            Refuse("Між числами «" + words_[at_ - 1].text + "» і «" + Peek().text + "» у " + quoted_ +
                   " бракує знака дії.");
        if (TakeSign("/")) {
            // Checked before the nested call so that the message asks for a denominator, not just
            // for a number.
            if (Peek().kind != Kind::Number && !IsSign("(")) Unexpected("знаменник");
            const Rational divisor = Factor();
            if (sgn(divisor) == 0) Refuse("У " + quoted_ + " ділення на 0.");
            value /= divisor;
        }
        return value;
    }

    std::pair<Rational, int> Term(bool first) {
        // A row written without a number counts once, so the factor starts at 1.
        Rational factor = 1;
        bool signed_ = false;
        // Signs in a row multiply: "− −3R1" gives +3.
        while (IsSign("-") || IsSign("+")) {
            if (Peek().text == "-") factor = -factor;
            ++at_;
            signed_ = true;
        }
        // Only the first term of a side may go without a sign; "R2 3R1" is refused, not taken as a
        // sum.
        if (!signed_ && !first)
            Refuse("У " + quoted_ + " перед «" + Peek().text + "» бракує «+» чи «−»." + kForms);
        if (Peek().kind == Kind::Number || IsSign("(")) {
            factor *= Factor();
            // The "*" between number and row is optional: "3R1" and "3*R1" read alike.
            TakeSign("*");
        }
        if (Peek().kind != Kind::Name) Unexpected("рядок (R1, R2, …)");
        const int row = RowOf(Peek());
        ++at_;
        // Factors after the row apply in turn: for "R1/2*3" the factor goes from 1 to 1/2 and then
        // to 3/2. Multiplying by 0 passes here; CheckElementary refuses it where it would wipe out
        // the row.
        while (IsSign("*") || IsSign("/")) {  // a factor after the row: "R1*3", "R1/2"
            const bool divide = Peek().text == "/";
            ++at_;
            const Rational value = Factor();
            if (divide && sgn(value) == 0) Refuse("У " + quoted_ + " ділення на 0.");
            // Both arms are turned into Rational because GMP's arithmetic yields expression types
            // that differ between division and multiplication.
            factor = divide ? Rational(factor / value) : Rational(factor * value);
        }
        if (Peek().kind == Kind::Number)
            Refuse("Число «" + Peek().text + "» після «" + RowName(row) + "» у " + quoted_ + " стоїть без знака дії.");
        return {factor, row};
    }

    std::vector<TypedWord> words_;
    int rows_;
    std::string quoted_;
    size_t at_ = 0;
};

// The signs that join the two sides: a swap, or a sum written into a row.
bool IsRelation(const TypedWord& word) {
    return word.kind == Kind::Sign &&
           (word.text == "<->" || word.text == "->" || word.text == "<-" || word.text == "=" || word.text == ":=");
}

RowOperation Read(std::string_view typed, int rows) {
    const std::vector<TypedWord> words = TypedWords(typed, true);
    const std::string quoted = "«" + std::string(typed) + "»";
    // The word list ends with a closing word, so a size of 1 means that nothing was typed.
    if (words.size() == 1) Refuse(std::string("Перетворення не записано.") + kForms);

    std::vector<size_t> relations;
    for (size_t i = 0; i < words.size(); ++i)
        if (IsRelation(words[i])) relations.push_back(i);
    if (relations.empty())
        Refuse("У " + quoted + " немає стрілки «→» чи знака «=»: не видно, в який рядок записати результат (R2 − 3R1 → R2) "
               "чи які рядки переставити (R1 ↔ R2).");
    if (relations.size() > 1)
        Refuse("У " + quoted + " кілька стрілок чи знаків «=»: одне перетворення має одну; кроки пишіть окремо, через «;».");
    const size_t at = relations[0];
    const std::string relation = words[at].text;
    // Both halves leave out the relation, and the right one also the closing word, because Side
    // adds its own.
    Side left({words.begin(), words.begin() + at}, rows, quoted);
    Side right({words.begin() + at + 1, words.end() - 1}, rows, quoted);

    // Handled before the sums, since a swap has no target side and needs a bare row on both sides.
    // Swapping a row with itself gets through here and is refused by CheckElementary.
    if (relation == "<->") {
        const auto first = left.BareRow();
        const auto second = right.BareRow();
        if (!first || !second)
            Refuse("Переставляють два рядки, по одному з кожного боку «↔»: пишіть, наприклад, R1 ↔ R2, а не " + quoted +
                   ".");
        return RowOperation::Swap(*first, *second);
    }
    if (left.Empty() || right.Empty())
        Refuse("У " + quoted + " один бік «" + (relation == "->" ? std::string("→") : relation) + "» порожній." + kForms);
    // The row written into stands alone on one side: after "→" as the reports
    // write it, or before "=", ":=", "←" and, in many textbooks, before "→".
    const bool targetAfter = relation == "->" ? right.BareRow().has_value() : !left.BareRow() && right.BareRow();
    // In "R2 − 3R1 → R2" the right side is a bare row and becomes the target; in "R2 → R2 − 3R1"
    // it is not, so the left side does. With "=" a bare left side wins: "R2 = R2 − 3R1" writes
    // into R2.
    Side& targetSide = targetAfter ? right : left;
    Side& sumSide = targetAfter ? left : right;
    const std::optional<int> target = targetSide.BareRow();
    if (!target)
        Refuse("У " + quoted + " по один бік стрілки має стояти лише рядок, у який записується результат: "
               "R2 − 3R1 → R2 або R2 = R2 − 3R1.");
    // The empty sides were refused above, so there is at least one term and terms[0] exists.
    const std::vector<std::pair<Rational, int>> terms = sumSide.Terms();
    if (terms.size() == 1) {
        const auto& [factor, row] = terms[0];
        // A single term can only rescale its own row: "1/2 R1 → R1" becomes Scale with factor 1/2,
        // while "R1 → R2" would overwrite R2 and lose it.
        if (row != *target)
            Refuse("Записати " + RowName(row) + " на місце " + RowName(*target) +
                   " не є елементарним перетворенням: рядок " + RowName(*target) +
                   " зник би. Щоб переставити рядки, пишіть " + RowName(row) + " ↔ " + RowName(*target) + ".");
        return RowOperation::Scale(*target, factor);
    }
    if (terms.size() > 2)
        Refuse("Одне перетворення додає до рядка кратне лише одного рядка; запишіть кроки окремо, через «;».");
    // Must come before the kept and added terms are told apart, which works only if the two rows
    // differ.
    if (terms[0].second == terms[1].second)
        Refuse("Додавати рядок " + RowName(terms[0].second) +
               " до самого себе не можна: це не елементарне перетворення (воно лише множить рядок, "
               "а при множнику −1 стирає його). Для множення пишіть, наприклад, 2R1 → R1.");
    // The terms may come in either order. In "−3R1 + R2 → R2" the second term is the target's, so
    // R2 is kept and -3 times R1 is added.
    const bool targetFirst = terms[0].second == *target;
    const auto& kept = targetFirst ? terms[0] : terms[1];
    const auto& added = targetFirst ? terms[1] : terms[0];
    // When the first term is not the target's, the second was taken unchecked; this catches "R1 +
    // R3 → R2", where neither is.
    if (kept.second != *target)
        Refuse("Результат записується в один із двох рядків суми, а " + RowName(*target) +
               " серед них немає: пишіть, наприклад, " + RowName(terms[0].second) + " + k" +
               RowName(terms[1].second) + " → " + RowName(terms[0].second) + ".");
    // AddMultiple has no place for a factor on the target row, so "2R2 + R1 → R2" cannot be
    // expressed as one operation.
    if (kept.first != 1)
        Refuse("Рядок " + RowName(*target) + ", у який записується сума, має входити до неї з множником 1; "
               "інакше це два перетворення: спершу множення рядка, потім додавання.");
    return RowOperation::AddMultiple(*target, added.first, added.second);
}

}  // namespace

void CheckElementary(const RowOperation& operation, int rows) {
    const auto inRange = [rows](int row) { return row >= 0 && row < rows; };
    // Both rows are checked whatever the kind, so a Scale operation must carry a source within
    // range too.
    if (!inRange(operation.target) || !inRange(operation.source))
        Refuse("Рядка немає: рядки нумеруються від R1 до " + RowName(rows - 1) + ".");
    // What is refused here could not be undone or would do nothing: scaling by 0 loses the row,
    // and so does adding -1 times a row to itself. A factor of 0 is allowed for AddMultiple, as it
    // loses nothing.
    switch (operation.kind) {
    case RowOperation::Kind::Swap:
        if (operation.target == operation.source)
            Refuse("Переставити рядок " + RowName(operation.target) + " сам із собою — це не перетворення.");
        break;
    case RowOperation::Kind::Scale:
        if (sgn(operation.factor) == 0)
            Refuse("Множити рядок " + RowName(operation.target) +
                   " на 0 не можна: це не елементарне перетворення, рядок зник би, і його не повернути.");
        break;
    case RowOperation::Kind::AddMultiple:
        if (operation.target == operation.source)
            Refuse("Додавати рядок " + RowName(operation.target) +
                   " до самого себе не можна: це не елементарне перетворення.");
        break;
    }
}

RowOperation ParseRowOperation(std::string_view text, int rows) {
    RowOperation operation = Read(text, rows);
    CheckElementary(operation, rows);
    return operation;
}

std::string RowOperationMarkup(const RowOperation& operation) {
    // Rows are written with "_" so that the renderings set the number as a subscript.
    const auto row = [](int index) { return "R_" + std::to_string(index + 1); };
    const auto signedFraction = [](const Rational& value) {
        const std::string text = FractionText(value);
        return sgn(value) < 0 ? "−" + text.substr(1) : text;
    };
    switch (operation.kind) {
    case RowOperation::Kind::Swap:
        return row(operation.target) + " ↔ " + row(operation.source);
    case RowOperation::Kind::Scale:
        return signedFraction(operation.factor) + "·" + row(operation.target) + " → " + row(operation.target);
    case RowOperation::Kind::AddMultiple: {
        // The sign goes into the " − " or " + " between the rows, so the multiple is written from
        // the magnitude alone. With target row 1 and source row 0, factor -3 gives "R_2 − 3R_1 →
        // R_2", -3/2 gives "R_2 − 3/2·R_1 → R_2", and 1 gives "R_2 + R_1 → R_2" with no number.
        const Rational magnitude = abs(operation.factor);
        std::string multiple = row(operation.source);
        if (magnitude != 1)
            multiple = FractionText(magnitude) + (magnitude.get_den() == 1 ? "" : "·") + multiple;
        return row(operation.target) + (sgn(operation.factor) < 0 ? " − " : " + ") + multiple + " → " +
               row(operation.target);
    }
    }
    return {};
}

}  // namespace linalg
