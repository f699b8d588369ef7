// Reading a student's answer (ReadAnswer, AnswerCheck.h): the values in any
// of the ways a textbook or a student writes them, read into one form, or a
// reason naming what in the text is not an answer.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "companion/linalg/AnswerCheck.h"
#include "companion/linalg/TypedNotation.h"

namespace linalg {

namespace {

using Kind = TypedWord::Kind;

// Starts with a space because BadAnswer appends it to a finished sentence.
constexpr const char* kAnswerForms =
    " Пишіть значення через «;» («1; -2; 1/2» або «x1 = 1; x2 = -2; x3 = 1/2»), «немає розв'язків» або загальний "
    "розв'язок з параметрами («1 - 2t; t; 3», «1 - 2C1; C1; 3»).";

// Does not return, which lets functions such as Primary end on an error path without a return
// value.
[[noreturn]] void BadAnswer(const std::string& reason) { throw AnswerFormatError(reason + kAnswerForms); }

std::string Quote(const std::string& text) { return "«" + text + "»"; }

// "No solutions" in the words students use, Ukrainian or English, any letter
// case, any apostrophe or none, with or without a final stop.
bool SaysNone(std::string_view typed) {
    // The normalising works on a copy; the signs erased here, such as a minus, are still in the
    // typed text when it turns out to hold values.
    std::string text = LowerCase(typed);
    for (std::string_view apostrophe : {"'", "’", "ʼ", "`", "‘", "′"})
        for (size_t at; (at = text.find(apostrophe)) != std::string::npos;) text.erase(at, apostrophe.size());
    // Pauses become blanks rather than vanish, so words written without a space after the comma
    // stay apart: "несумісна,розв'язків" gives two words.
    for (std::string_view pause : {",", ".", "!", ":", "—", "–", "-", "−"})
        for (size_t at; (at = text.find(pause)) != std::string::npos;) text.replace(at, pause.size(), " ");
    // Rebuilds the text with single spaces between words and none at the ends, so that one
    // spelling in the list covers any spacing.
    std::string words;
    for (size_t at = 0; at < text.size();) {
        const size_t start = text.find_first_not_of(" \t\n\r", at);
        if (start == std::string::npos) break;
        // The last word has no blank after it; the search then returns npos, and the minimum cuts
        // that to the text's end.
        const size_t end = std::min(text.find_first_of(" \t\n\r", start), text.size());
        words += (words.empty() ? "" : " ") + text.substr(start, end - start);
        at = end;
    }
    // Entries must be written as the steps above leave a text: without apostrophes or the replaced
    // punctuation, and with single spaces. An entry that keeps any of these can never match.
    static const char* const kNone[] = {
        "немає", "нема", "немає розвязків", "нема розвязків", "розвязків немає", "розвязків нема",
        "немає розвязку", "розвязку немає", "не має розвязків", "система не має розвязків",
        "система несумісна", "несумісна", "система несумісна розвязків немає", "розвязків не існує",
        "не існує розвязків", "none", "no", "no solution", "no solutions", "there are no solutions",
        "the system has no solutions", "inconsistent", "the system is inconsistent", "system is inconsistent",
        "∅", "ø", "Ø", "{}", "x ∈ ∅", "x∈∅",
    };
    // The whole text must match, so a phrase with anything added to it goes on to be read as
    // values.
    return std::find(std::begin(kNone), std::end(kNone), words) != std::end(kNone);
}

// constant + Σ coefficients[k]·(parameter k).
struct Linear {
    Rational constant;
    // May be shorter than the number of parameters met so far; a missing entry means 0.
    std::vector<Rational> coefficients;

    bool IsConstant() const {
        // Tests the coefficients, not whether a parameter was written: "t - t + 2" is the constant
        // 2 and may be divided by.
        return std::all_of(coefficients.begin(), coefficients.end(), [](const Rational& c) { return sgn(c) == 0; });
    }
    Linear& operator+=(const Linear& other) {
        constant += other.constant;
        // The two sides may know different numbers of parameters. With t as parameter 0 and s as
        // parameter 1, t is {1} and s is {0, 1}; the shorter list grows with zeros before the sum
        // {1, 1} is formed.
        coefficients.resize(std::max(coefficients.size(), other.coefficients.size()));
        for (size_t k = 0; k < other.coefficients.size(); ++k) coefficients[k] += other.coefficients[k];
        return *this;
    }
    Linear& operator*=(const Rational& factor) {
        constant *= factor;
        for (Rational& c : coefficients) c *= factor;
        return *this;
    }
};

// A number or expression in the parameters, or a vector of them ("(1; 3)").
struct Value {
    // A plain expression has exactly one entry, which is why entries[0] is read wherever vector is
    // false.
    std::vector<Linear> entries;
    bool vector = false;
    std::string text;  // as typed, for messages

    bool IsConstant() const {
        return std::all_of(entries.begin(), entries.end(), [](const Linear& e) { return e.IsConstant(); });
    }
};

// One value of the answer as written: "x2 = 3" names its unknown.
struct Item {
    // The value -1 stands for a bare "x" of several unknowns, whose meaning Values settles once it
    // sees the other items.
    std::optional<int> unknown;  // from 0
    std::string name;
    Value value;
};

// A recursive descent over the words of the answer: List splits it into items, Expression handles
// sums, Term products and quotients, Unary signs, and Primary numbers, parameters and parentheses,
// which lead back to List. All of them advance the shared position at_, and parameters are
// numbered in keys_ and names_ as they are first met. Read uses up the words, so a reader serves
// for one answer.
class AnswerReader {
public:
    AnswerReader(std::string_view typed, int unknowns)
        : typed_(typed), unknowns_(unknowns), words_(TypedWords(typed, DecimalComma(typed, unknowns))) {}

    StudentAnswer Read() {
        std::vector<Item> items = List(true);
        // List stops at the first word it cannot use; anything left over there is an error, and a
        // stray ")" gets its own message.
        if (Peek().kind != Kind::End) {
            if (IsSign(")")) BadAnswer("У " + Quote(typed_) + " зайва дужка «)».");
            Unexpected();
        }
        const std::vector<Linear> values = Values(items);
        StudentAnswer answer;
        answer.parameters = names_;
        // The table is sized after the whole text is read, when the number of parameters is known,
        // and starts at zero because values may have short coefficient lists. "1 - 2t; t; 3" gives
        // the constant (1; 0; 3) and the one direction (-2; 1; 0).
        answer.directions.assign(names_.size(), std::vector<Rational>(unknowns_));
        for (int j = 0; j < unknowns_; ++j) {
            answer.constant.push_back(values[j].constant);
            for (size_t k = 0; k < values[j].coefficients.size(); ++k) answer.directions[k][j] = values[j].coefficients[k];
        }
        return answer;
    }

private:
    // Without ";" a "," parts values ("(1, 3)", "x1 = 1, x2 = 3"); between
    // digits it is a decimal comma when ";" parts them, when a "," followed
    // by a space parts them, or when there is one unknown.
    static bool DecimalComma(std::string_view typed, int unknowns) {
        // Any ";" settles the matter for the whole text: "1,5; 2" is two values. "1,5, 2" is
        // decided by the comma before a space, while "(1,3)" has neither and is read as two
        // values.
        if (unknowns == 1 || typed.find(';') != std::string_view::npos) return true;
        for (size_t at = typed.find(','); at != std::string_view::npos; at = typed.find(',', at + 1))
            if (at + 1 < typed.size() && typed[at + 1] == ' ') return true;
        return false;
    }

    // Looking past the end gives the last word again, so the parser can look ahead freely; it
    // relies on the list being non-empty and closing with the End word.
    const TypedWord& Peek(size_t ahead = 0) const { return words_[std::min(at_ + ahead, words_.size() - 1)]; }
    bool IsSign(const char* sign, size_t ahead = 0) const {
        return Peek(ahead).kind == Kind::Sign && Peek(ahead).text == sign;
    }
    bool TakeSign(const char* sign) {
        if (!IsSign(sign)) return false;
        ++at_;
        return true;
    }
    bool AtSeparator() const { return IsSign(";") || IsSign(","); }
    bool AtItemEnd() const { return AtSeparator() || IsSign(")") || Peek().kind == Kind::End; }

    [[noreturn]] void Unexpected() const {
        const TypedWord& word = Peek();
        if (word.kind == Kind::End) {
            // At the end there is no word to blame, so the message names the last one read: for "1
            // +" it is "+".
            const std::string last = at_ > 0 ? words_[at_ - 1].text : "";
            BadAnswer("Вираз " + Quote(typed_) + " обривається" + (last.empty() ? "" : " після " + Quote(last)) +
                      ": бракує числа чи параметра.");
        }
        BadAnswer("У " + Quote(typed_) + " не прочитано " + Quote(word.text) +
                  ": тут очікується число, параметр або дужка.");
    }

    // "x", "x2", and "y", "z" for a system of up to three unknowns.
    std::optional<int> UnknownNamed(const TypedWord& word) const {
        if (word.kind != Kind::Name) return std::nullopt;
        const std::string letters = LowerCase(word.letters);
        if (letters == "x") {
            if (word.index.empty()) return unknowns_ == 1 ? std::optional<int>(0) : std::nullopt;
            // An index of more than three digits is not converted, since std::stoi throws on a
            // number too large for int; 999 stands in for it.
            return word.index.size() > 3 ? 999 : std::stoi(word.index) - 1;
        }
        if (unknowns_ <= 3 && word.index.empty() && (letters == "y" || letters == "z")) return letters == "y" ? 1 : 2;
        return std::nullopt;
    }
    bool IsUnknownLetter(const TypedWord& word) const {
        const std::string letters = LowerCase(word.letters);
        return letters == "x" || (unknowns_ <= 3 && word.index.empty() && (letters == "y" || letters == "z"));
    }

    // Reads items up to a closing parenthesis, the end, or a word that fits neither, and leaves
    // that word to the caller. Names such as "x1 =" are accepted only at the top level; inside
    // parentheses an unknown's letter is refused by Parameter. The result is never empty, because
    // an empty list throws.
    std::vector<Item> List(bool top) {
        std::vector<Item> items;
        while (true) {
            if (AtItemEnd()) {
                // A closing separator ("1; 3;") ends the list; an empty value elsewhere is a fault.
                if (!items.empty() && (IsSign(")") || Peek().kind == Kind::End) && at_ > 0 &&
                    (words_[at_ - 1].text == ";" || words_[at_ - 1].text == ","))
                    break;
                if (Peek().kind == Kind::End && items.empty()) BadAnswer("Відповідь порожня.");
                BadAnswer("Порожнє значення у " + Quote(typed_) + ".");
            }
            Item item;
            // Looking one word ahead for "=" separates a named value from an unknown's letter
            // misused inside an expression, which Parameter reports.
            if (top && Peek().kind == Kind::Name && IsUnknownLetter(Peek()) && (IsSign("=", 1) || IsSign(":=", 1))) {
                item.name = Peek().text;
                // A bare "x" of several unknowns names the whole vector: "x = (1; 3)".
                const bool wholeVector = unknowns_ > 1 && Peek().index.empty() && LowerCase(Peek().letters) == "x";
                item.unknown = wholeVector ? std::optional<int>(-1) : UnknownNamed(Peek());
                at_ += 2;
            }
            item.value = Expression();
            items.push_back(std::move(item));
            if (!AtSeparator()) break;
            // The separator is taken before the next round, so a closing one leads to the test at
            // the loop's top instead of to an empty item.
            ++at_;
        }
        return items;
    }

    Value Expression() {
        const size_t from = at_;
        Value sum = Term();
        while (IsSign("+") || IsSign("-")) {
            const bool minus = Peek().text == "-";
            ++at_;
            Value term = Term();
            // The sign goes into the term at once, so sums are formed from left to right: "1 - 2t
            // + 3" becomes constant 4 and coefficient -2.
            if (minus) Scale(term, -1);
            Add(sum, term);
        }
        sum.text = Text(from);
        return sum;
    }

    // Multiplication, division and a missing sign share one rank and apply from left to right, so
    // "1/2t" is (1/2)·t and not 1/(2t). A "+" or "-" ends the term, which makes "2 -t" a
    // difference rather than a product.
    Value Term() {
        const size_t from = at_;
        Value product = Unary();
        while (true) {
            if (IsSign("*")) {
                ++at_;
                product = Multiply(product, Unary(), from);
            } else if (IsSign("/")) {
                ++at_;
                product = Divide(product, Unary(), from);
            } else if (Peek().kind == Kind::Name || IsSign("(")) {
                product = Multiply(product, Unary(), from);  // "2t", "2 t1", "(1/2)t1", "t(-2; 1)"
            } else if (Peek().kind == Kind::Number) {
                // Reading the previous word is valid, since Unary has consumed at least one. A
                // number never multiplies what stands before it without a sign; two numbers side
                // by side get the message about a missing separator.
                const std::string before = words_[at_ - 1].text, number = Peek().text;
                if (words_[at_ - 1].kind == Kind::Number)
                    BadAnswer("Між числами " + Quote(before) + " і " + Quote(number) + " у " + Quote(typed_) +
                              " бракує роздільника «;» чи знака дії: «1 3» — це два числа, а не 13.");
                BadAnswer("Число " + Quote(number) + " після " + Quote(before) + " у " + Quote(typed_) +
                          " стоїть без знака дії.");
            } else {
                return product;
            }
        }
    }

    // Signs may repeat, and may follow "*" or "/": "2*-t" gives -2t, and "--3" gives 3.
    Value Unary() {
        if (TakeSign("-")) {
            Value value = Unary();
            Scale(value, -1);
            return value;
        }
        if (TakeSign("+")) return Unary();
        return Primary();
    }

    Value Primary() {
        const TypedWord& word = Peek();
        Value value;
        if (word.kind == Kind::Number) {
            value.entries = {Linear{word.value, {}}};
            ++at_;
            return value;
        }
        if (word.kind == Kind::Name) {
            value.entries = {Linear{0, {}}};
            const int k = Parameter(word);
            // The list reaches just as far as this parameter: the third one met has k = 2 and
            // gives {0, 0, 1}.
            value.entries[0].coefficients.assign(k + 1, 0);
            value.entries[0].coefficients[k] = 1;
            ++at_;
            return value;
        }
        if (TakeSign("(")) {
            // One step back to the parenthesis already taken, so that the text kept for messages
            // includes it.
            const size_t from = at_ - 1;
            std::vector<Item> items = List(false);
            if (!TakeSign(")")) {
                if (Peek().kind == Kind::End) BadAnswer("У " + Quote(typed_) + " дужку «(» не закрито.");
                Unexpected();
            }
            // Parentheses around one item are plain grouping, as in "(3 - C1)/2"; a vector needs
            // at least two items.
            if (items.size() == 1) return items[0].value;
            value.vector = true;
            for (const Item& item : items) {
                if (item.value.vector) BadAnswer("У " + Quote(typed_) + " вектор усередині вектора.");
                // The test above rules out nested vectors, so the item has its single entry.
                value.entries.push_back(item.value.entries[0]);
            }
            value.text = Text(from);
            return value;
        }
        Unexpected();
    }

    // Each name stands for one parameter, whatever its letter or index:
    // "t2" alone is one parameter, as "C1" or "λ" is.
    int Parameter(const TypedWord& word) {
        // This must come before the letter is registered, or "1 - x2" would quietly make x2 a
        // parameter.
        if (IsUnknownLetter(word))
            BadAnswer(Quote(word.text) + " — невідома, а у значеннях пишуть числа й параметри (t, s, t1, C1, λ …): " +
                      Quote(typed_) + ".");
        // Lengths are in bytes: a Latin letter takes one, while a Greek or Cyrillic one takes two
        // in UTF-8, the first with its high bit set.
        const bool oneLetter = word.letters.size() == 1 || (word.letters.size() == 2 && (word.letters[0] & 0x80));
        if (!oneLetter)
            BadAnswer(Quote(word.text) + " у " + Quote(typed_) +
                      " не прочитано: параметр позначають однією літерою, з номером чи без (t, s, t2, C1, λ).");
        // Lower case makes "C1" and "c1" one parameter, shown as it was first written. The index
        // is part of the key, so t and t2 are two different parameters.
        const std::string key = LowerCase(word.letters) + "_" + word.index;
        const auto found = std::find(keys_.begin(), keys_.end(), key);
        // The position in keys_ is the parameter's number throughout the answer, so keys_ and
        // names_ must grow together and never be reordered.
        if (found != keys_.end()) return static_cast<int>(found - keys_.begin());
        keys_.push_back(key);
        names_.push_back(word.index.empty() ? word.letters : word.letters + "_" + word.index);
        return static_cast<int>(keys_.size()) - 1;
    }

    // Rebuilds the words from the given one up to the current position, with at most one space
    // between neighbours, so it must be called after the part in question has been read.
    std::string Text(size_t from) const {
        std::string text;
        for (size_t i = from; i < at_ && i < words_.size(); ++i) text += (i > from && words_[i].spaced ? " " : "") + words_[i].text;
        return text;
    }

    void Scale(Value& value, const Rational& factor) {
        for (Linear& entry : value.entries) entry *= factor;
    }

    void Add(Value& sum, const Value& term) {
        // Numbers have one entry and vectors two or more, so mixing them is refused here, as are
        // vectors of unequal length.
        if (sum.vector != term.vector || sum.entries.size() != term.entries.size())
            BadAnswer("У " + Quote(typed_) + (sum.vector && term.vector ? " додано вектори різної довжини."
                                                                          : " число додано до вектора."));
        for (size_t i = 0; i < sum.entries.size(); ++i) sum.entries[i] += term.entries[i];
    }

    // A product stays linear: one factor is a number or a vector of numbers.
    Value Multiply(Value left, Value right, size_t from) {
        if (left.vector && right.vector) BadAnswer("У " + Quote(typed_) + " вектор помножено на вектор.");
        // Both factors with parameters would give a square or a product such as t·s, which Linear
        // cannot hold.
        if (!left.IsConstant() && !right.IsConstant())
            BadAnswer("Добуток " + Quote(Text(from)) + " у " + Quote(typed_) +
                      " не лінійний: параметр множать лише на число.");
        if (right.vector) std::swap(left, right);  // a vector, if any, on the left
        if (right.IsConstant()) {
            Scale(left, right.entries[0].constant);
            return left;
        }
        // Numbers, or a vector of numbers, times one expression in the parameters.
        for (Linear& entry : left.entries) {
            // The factor is copied first because the next line overwrites the entry. For "λ(-2;
            // 1)" the swap has put the vector on the left, and its entries become -2λ and λ.
            const Rational factor = entry.constant;
            entry = right.entries[0];
            entry *= factor;
        }
        return left;
    }

    Value Divide(Value left, const Value& right, size_t from) {
        if (right.vector || !right.IsConstant())
            BadAnswer("Ділити на " + Quote(right.text.empty() ? Text(from) : right.text) + " у " + Quote(typed_) +
                      " не можна: ділять лише на число.");
        // Checked before the reciprocal is formed, since exact division by zero gives no value to
        // carry on with.
        if (sgn(right.entries[0].constant) == 0) BadAnswer("У " + Quote(typed_) + " ділення на 0.");
        Scale(left, 1 / right.entries[0].constant);
        return left;
    }

    // The values of x1 … xn from the items as written.
    std::vector<Linear> Values(std::vector<Item>& items) const {
        // A single vector gives the whole answer at once, bare or after "x =": "(1; 0) + λ(-2; 1)"
        // yields the values 1 - 2λ and λ. A vector given to one named unknown is refused.
        if (items.size() == 1 && items[0].value.vector) {
            if (items[0].unknown && *items[0].unknown != -1)
                BadAnswer(Quote(items[0].name) + " — одна невідома, а їй дано вектор: " + Quote(typed_) + ".");
            items[0].unknown.reset();
            const std::vector<Linear>& entries = items[0].value.entries;
            if (static_cast<int>(entries.size()) != unknowns_)
                BadAnswer("У векторі " + std::to_string(entries.size()) + " знач., а невідомих " +
                          std::to_string(unknowns_) + ".");
            return entries;
        }
        for (const Item& item : items)
            if (item.value.vector)
                BadAnswer("У " + Quote(typed_) + " серед значень стоїть вектор " + Quote(item.value.text) + ".");
        // List never returns an empty list, so the first item exists; whether it is named decides
        // what the others must be.
        const bool named = items[0].unknown.has_value();
        if (std::any_of(items.begin(), items.end(), [&](const Item& i) { return i.unknown.has_value() != named; }))
            BadAnswer("У " + Quote(typed_) + " одні значення названо (x1 = …), а інші ні: назвіть усі або жодне.");
        if (!named) {
            if (static_cast<int>(items.size()) != unknowns_)
                BadAnswer("У відповіді " + std::to_string(items.size()) + " знач., а невідомих " +
                          std::to_string(unknowns_) + ".");
            std::vector<Linear> values;
            for (const Item& item : items) values.push_back(item.value.entries[0]);
            return values;
        }
        // Named values may come in any order, and the optional slots reveal both a name given
        // twice and one left out: "y = 2; x = 1" gives (1; 2).
        std::vector<std::optional<Linear>> values(unknowns_);
        for (const Item& item : items) {
            // A bare "x" beside "y" and "z" is the first unknown.
            const int j = *item.unknown == -1 && unknowns_ <= 3 ? 0 : *item.unknown;
            if (j < 0 || j >= unknowns_)
                BadAnswer("Невідомої " + Quote(item.name) + " немає: невідомих " + std::to_string(unknowns_) +
                          ", від x1 до x" + std::to_string(unknowns_) + ".");
            if (values[j]) BadAnswer("У " + Quote(typed_) + " " + Quote(item.name) + " названо двічі.");
            values[j] = item.value.entries[0];
        }
        std::vector<Linear> result;
        for (int j = 0; j < unknowns_; ++j) {
            if (!values[j]) BadAnswer("У " + Quote(typed_) + " не сказано, чому дорівнює x" + std::to_string(j + 1) + ".");
            result.push_back(*values[j]);
        }
        return result;
    }

    std::string typed_;
    int unknowns_;
    std::vector<TypedWord> words_;
    size_t at_ = 0;
    std::vector<std::string> keys_;   // each parameter once: its letters in lower case and its index
    std::vector<std::string> names_;  // and as written, in markup: "t_2", "λ"
};

// The text without its spaces at the ends and one final full stop.
std::string Trimmed(std::string_view typed) {
    std::string text(typed);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.back())) text.pop_back();
    // Removes one stop, after the trailing blanks are gone, so "1; 3. " becomes "1; 3" while a
    // second stop would stay in the text.
    if (!text.empty() && text.back() == '.') text.pop_back();
    size_t start = 0;
    while (start < text.size() && blank(text[start])) ++start;
    // For a text of blanks start equals the length, where substr is still valid and gives an empty
    // string.
    return text.substr(start);
}

}  // namespace

StudentAnswer ReadAnswer(std::string_view typed, int unknowns) {
    StudentAnswer answer;
    // Tried first, because the reader would take a word such as "none" for a parameter name of
    // several letters and refuse it.
    if (SaysNone(typed)) {
        answer.none = true;
        return answer;
    }
    // The trimmed string is a temporary that lives to the end of this statement, so the view
    // passed to the reader stays valid throughout Read.
    return AnswerReader(Trimmed(typed), unknowns).Read();
}

}  // namespace linalg
