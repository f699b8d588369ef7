#include "companion/linalg/RowOperationText.h"

#include <cctype>
#include <optional>
#include <vector>

#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/PracticeText.h"
#include "companion/linalg/RationalText.h"
#include "rtl/Exceptions.h"

namespace linalg {

namespace {

constexpr const char* kForms = " Пишіть, наприклад: R2 − 3R1 → R2, R1 ↔ R2, 1/2 R1 → R1.";

std::string RowName(int row) { return "R" + std::to_string(row + 1); }

[[noreturn]] void Refuse(const std::string& reason) { throw RowOperationError(reason); }

class Reader {
public:
    Reader(std::string_view text, int rows) : text_(text), rows_(rows) {}

    bool AtEnd() const { return position_ == text_.size(); }
    bool Take(std::string_view what) {
        if (text_.substr(position_, what.size()) != what) return false;
        position_ += what.size();
        return true;
    }

    // "R2", "r2", "R_2": the row counted from 0; nullopt when no row starts here.
    std::optional<int> Row() {
        const size_t start = position_;
        if (!Take("R") && !Take("r")) return std::nullopt;
        Take("_");
        std::string digits;
        while (!AtEnd() && std::isdigit(static_cast<unsigned char>(text_[position_]))) digits += text_[position_++];
        if (digits.empty() || digits.size() > 3) {
            position_ = start;
            return std::nullopt;
        }
        const int number = std::stoi(digits);
        if (number < 1 || number > rows_)
            Refuse("Рядка R" + digits + " немає: рядки нумеруються від R1 до " + RowName(rows_ - 1) + ".");
        return number - 1;
    }

    // A signed term "-3R1", "+1/2*R1", "(-3)R1", "R1": the factor and the row.
    std::optional<std::pair<Rational, int>> Term(bool first) {
        Rational sign = 1;
        if (Take("-")) sign = -1;
        else if (!Take("+") && !first) return std::nullopt;
        std::string factorText;
        if (Take("(")) {
            while (!AtEnd() && text_[position_] != ')') factorText += text_[position_++];
            if (!Take(")") || factorText.empty()) return std::nullopt;
        } else {
            while (!AtEnd() && (std::isdigit(static_cast<unsigned char>(text_[position_])) || text_[position_] == '/' ||
                                text_[position_] == '.' || text_[position_] == ','))
                factorText += text_[position_++];
        }
        const bool multiplied = Take("*");
        if (multiplied && factorText.empty()) return std::nullopt;
        const std::optional<int> row = Row();
        if (!row) return std::nullopt;
        Rational factor = 1;
        if (!factorText.empty()) {
            for (char& c : factorText)
                if (c == ',') c = '.';
            try {
                factor = ExactFromText(factorText, '.');
            } catch (const EConvertError&) {
                return std::nullopt;
            }
        }
        return std::make_pair(sign * factor, *row);
    }

private:
    std::string_view text_;
    int rows_;
    size_t position_ = 0;
};

RowOperation Read(std::string_view typed, int rows) {
    const std::string text = PlainNotation(typed);
    const std::string quoted = "«" + std::string(typed) + "»";
    const auto notAnOperation = [&]() -> RowOperation {
        Refuse(quoted + " не є елементарним перетворенням рядків." + kForms);
    };
    if (text.empty()) Refuse(std::string("Перетворення не записано.") + kForms);

    Reader reader(text, rows);
    if (const size_t swap = text.find("<->"); swap != std::string::npos) {
        Reader left(std::string_view(text).substr(0, swap), rows);
        Reader right(std::string_view(text).substr(swap + 3), rows);
        const auto first = left.Row();
        const auto second = right.Row();
        if (!first || !second || !left.AtEnd() || !right.AtEnd()) notAnOperation();
        return RowOperation::Swap(*first, *second);
    }
    const size_t arrow = text.find("->");
    if (arrow == std::string::npos) notAnOperation();
    Reader left(std::string_view(text).substr(0, arrow), rows);
    Reader right(std::string_view(text).substr(arrow + 2), rows);
    const auto target = right.Row();
    if (!target || !right.AtEnd()) notAnOperation();

    std::vector<std::pair<Rational, int>> terms;
    while (!left.AtEnd()) {
        const auto term = left.Term(terms.empty());
        if (!term) notAnOperation();
        terms.push_back(*term);
    }
    if (terms.size() == 1) {
        const auto& [factor, row] = terms[0];
        if (row != *target)
            Refuse("Записати " + RowName(row) + " на місце " + RowName(*target) +
                   " не є елементарним перетворенням: рядок " + RowName(*target) +
                   " зник би. Щоб переставити рядки, пишіть " + RowName(row) + " ↔ " + RowName(*target) + ".");
        return RowOperation::Scale(*target, factor);
    }
    if (terms.size() > 2)
        Refuse("Одне перетворення додає до рядка кратне лише одного рядка; запишіть кроки окремо, через «;».");
    if (terms[0].second == terms[1].second)
        Refuse("Додавати рядок " + RowName(terms[0].second) +
               " до самого себе не можна: це не елементарне перетворення (воно лише множить рядок, "
               "а при множнику −1 стирає його). Для множення пишіть, наприклад, 2R1 → R1.");
    const bool targetFirst = terms[0].second == *target;
    const auto& kept = targetFirst ? terms[0] : terms[1];
    const auto& added = targetFirst ? terms[1] : terms[0];
    if (kept.second != *target)
        Refuse("Результат записується в один із двох рядків суми, а " + RowName(*target) +
               " серед них немає: пишіть, наприклад, " + RowName(terms[0].second) + " + k" +
               RowName(terms[1].second) + " → " + RowName(terms[0].second) + ".");
    if (kept.first != 1)
        Refuse("Рядок " + RowName(*target) + ", у який записується сума, має входити до неї з множником 1; "
               "інакше це два перетворення: спершу множення рядка, потім додавання.");
    return RowOperation::AddMultiple(*target, added.first, added.second);
}

}  // namespace

void CheckElementary(const RowOperation& operation, int rows) {
    const auto inRange = [rows](int row) { return row >= 0 && row < rows; };
    if (!inRange(operation.target) || !inRange(operation.source))
        Refuse("Рядка немає: рядки нумеруються від R1 до " + RowName(rows - 1) + ".");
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
