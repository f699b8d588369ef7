/*
 * Reads a report line into prose and formula atoms, then measures and cuts the formulas by one set
 * of rules for the writers. Segments runs the pieces of a line through LineReader, and MarkBreaks
 * then ranks the places where each formula may break. Parts splits at those ranks as far as the
 * estimated widths demand and packs the terms together, so it needs formulas whose ranks are
 * already set. Atoms keep pointers into the line's pieces, so the line has to outlive them. The
 * number helpers at the end supply the texts that the width estimate measures.
 */
#include "companion/markup/Formula.h"

#include <algorithm>

#include "companion/linalg/Notation.h"

namespace markup {

namespace {

using linalg::Piece;
using linalg::ReportLine;

using linalg::CharacterAt;
using linalg::IsTermOperator;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLatin(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Any other character outside ASCII that reaches the atom code in ReadText stays an Operator, the
// default kind.
bool IsGreekOrSymbolName(const std::string& character) {
    return character == "Δ" || character == "ℝ" || character == "λ";
}

// Characters at which a prose run hands over to formula reading. StartsProse has to be false at
// each of them: the prose loop in ReadText would otherwise take an empty run and stay where it is.
bool EndsProse(const std::string& character) {
    return IsTermOperator(character) || character == "·" || character == "^" || character == "⁻" || character == "ᵀ";
}

// Tells whether a "+" or "−" after this atom joins two terms or is a sign. In "2 − 1" it follows
// digits and joins; in "= −1" it follows an operator and is a sign. A closing bracket ends an
// operand, and so does an operator that carries a superscript.
bool IsOperand(const Atom& atom) {
    if (atom.kind != Atom::Kind::Operator) return true;
    return atom.text == ")" || atom.text == "]" || atom.text == "»" || !atom.superscript.empty();
}

// Builds the segments of one line from left to right. New text or a new atom extends the last
// segment, or opens another when the last is of the other sort, so prose and formulas alternate. A
// reader serves one line, as Read moves the result out.
class LineReader {
public:
    std::vector<Segment> Read(const ReportLine& line) {
        const std::vector<Piece>& pieces = line.pieces;
        for (size_t k = 0; k < pieces.size(); ++k) {
            const Piece& piece = pieces[k];
            if (piece.kind == Piece::Kind::Text) {
                ReadText(piece.text);
                continue;
            }
            Atom atom;
            atom.kind = piece.kind == Piece::Kind::Number ? Atom::Kind::Number : Atom::Kind::Matrix;
            // The pieces are held by reference, so this points into the caller's line and not into
            // a copy.
            atom.piece = &piece;
            // A fraction of exact values takes three pieces: for 5, "/", 37/144 the numerator is
            // piece k and the denominator piece k + 2. Adding 2 here, with the loop's own step,
            // goes on after the denominator.
            if (linalg::IsFractionAt(pieces, k)) {
                atom.kind = Atom::Kind::Fraction;
                atom.denominator = &pieces[k + 2];
                k += 2;
            }
            Add(std::move(atom));
        }
        return std::move(segments_);
    }

private:
    Formula& CurrentFormula() {
        if (segments_.empty() || segments_.back().prose) segments_.push_back({});
        return segments_.back().formula;
    }

    void Add(Atom atom) { CurrentFormula().push_back(std::move(atom)); }

    void AddProse(const std::string& text) {
        if (segments_.empty() || !segments_.back().prose) segments_.push_back({true, "", {}});
        segments_.back().text += text;
    }

    // A script goes onto the atom before it; onto a closing bracket, it takes
    // the whole bracketed group: (−1)^(i+j).
    bool Attach(const linalg::Script& script) {
        // After prose this opens an empty formula. There is nothing to carry the script then, so
        // the answer is false and ReadText adds the character as an atom to that same segment.
        Formula& formula = CurrentFormula();
        if (formula.empty()) return false;
        if (formula.back().kind == Atom::Kind::Operator && formula.back().text == ")") GroupBracket(formula);
        (script.position == linalg::ScriptPosition::Subscript ? formula.back().subscript : formula.back().superscript) +=
            script.text;
        return true;
    }

    // Walks back from the closing bracket, counting depth, to the "(" that matches it. For "(",
    // "−", "1", ")" the depth is 1 at the last atom and 0 at the first, and the four atoms become
    // one Group holding "−" and "1". Without a match the formula stays as it is and the script
    // goes onto the ")" itself.
    static void GroupBracket(Formula& formula) {
        int depth = 0;
        for (size_t open = formula.size(); open-- > 0;) {
            const Atom& atom = formula[open];
            if (atom.kind != Atom::Kind::Operator) continue;
            if (atom.text == ")") ++depth;
            if (atom.text == "(" && --depth == 0) {
                Atom group;
                group.kind = Atom::Kind::Group;
                // The inner atoms are copied out before the erase below destroys them; the two
                // brackets themselves are dropped, as the Group implies them.
                group.inner.assign(formula.begin() + static_cast<std::ptrdiff_t>(open + 1), formula.end() - 1);
                formula.erase(formula.begin() + static_cast<std::ptrdiff_t>(open), formula.end());
                formula.push_back(std::move(group));
                return;
            }
        }
    }

    // Tries prose first, then a blank, then a script, and last a new atom. Blanks between atoms
    // are dropped, while those within a prose run are kept because the run is taken whole.
    void ReadText(const std::string& text) {
        size_t at = 0;
        while (at < text.size()) {
            const std::string character = CharacterAt(text, at);
            if (linalg::StartsProse(text, at)) {
                size_t end = at;
                while (end < text.size() && !EndsProse(CharacterAt(text, end))) end += CharacterAt(text, end).size();
                AddProse(text.substr(at, end - at));
                at = end;
                continue;
            }
            if (character == " ") {
                ++at;
                continue;
            }
            if (const std::optional<linalg::Script> script = linalg::ScriptAt(text, at); script && Attach(*script)) {
                at = script->end;
                continue;
            }
            Atom atom;
            size_t end = at + character.size();
            // One byte is enough for this test and the next: no byte of a longer UTF-8 character
            // is an ASCII digit or letter.
            if (IsDigit(text[at])) {
                atom.kind = Atom::Kind::Digits;
                // A point or comma belongs to the number only when a digit follows it: "0,25" is
                // one atom, but "2, 3" gives "2", "," and "3".
                while (end < text.size() && (IsDigit(text[end]) || ((text[end] == '.' || text[end] == ',') &&
                                                                    end + 1 < text.size() && IsDigit(text[end + 1]))))
                    ++end;
            } else if (IsLatin(text[at])) {
                atom.kind = Atom::Kind::Identifier;
                while (end < text.size() && IsLatin(text[end])) ++end;
            } else if (IsGreekOrSymbolName(character)) {
                atom.kind = Atom::Kind::Identifier;
            }
            atom.text = text.substr(at, end - at);
            // The hyphen becomes the minus sign, the spelling that MarkBreaks and
            // StartsWithRelation test for.
            if (atom.text == "-") atom.text = "−";
            Add(std::move(atom));
            at = end;
        }
    }

    std::vector<Segment> segments_;
};

// Marks where each formula may break: before an operator between terms,
// outside brackets, never at its start nor before a sign.
void MarkBreaks(Formula& formula) {
    int depth = 0;
    for (size_t i = 0; i < formula.size(); ++i) {
        Atom& atom = formula[i];
        if (atom.kind != Atom::Kind::Operator) continue;
        if (atom.text == "(" || atom.text == "[") ++depth;
        // The guard keeps a closing bracket without a partner from taking the depth below 0, which
        // would rank later operators as if inside brackets. A Group is a single atom here, so
        // nothing in it gets a rank.
        if ((atom.text == ")" || atom.text == "]") && depth > 0) --depth;
        // In "Δ = −1 + 2" the "−" follows "=", is a sign and keeps rank 0; the "+" follows digits
        // and gets rank 1.
        const bool binary = atom.text != "−" && atom.text != "+" ? true : i > 0 && IsOperand(formula[i - 1]);
        if (i == 0) continue;
        if (binary && IsTermOperator(atom.text)) atom.breakRank = depth == 0 ? 1 : 2;
        if (atom.text == "·") atom.breakRank = 3;
    }
}

constexpr double kDigitEm = 0.6;

double TextWidth(const std::string& text) {
    double width = 0;
    for (size_t at = 0; at < text.size(); at += CharacterAt(text, at).size()) width += kDigitEm;
    return width;
}

// Numerator and denominator are stacked, so only the longer counts. For −37/144 that is 3 digits,
// 1.8 em, plus 0.3 for the bar and 0.9 for the sign: 3 em.
double NumberWidth(const linalg::Rational& value, const linalg::NumberStyle& style) {
    const NumberTexts texts = Texts(value, style);
    double width = TextWidth(std::max(texts.numerator, texts.denominator,
                                      [](const std::string& a, const std::string& b) { return a.size() < b.size(); }));
    if (!texts.denominator.empty()) width += 0.3;
    return width + (texts.negative ? 0.9 : 0);
}

// Each column is as wide as its widest cell, plus 1.2 em of space. A 2 by 2 matrix of one-digit
// integers, with no bar or mark, takes 1.6 + 2 · (0.6 + 1.2) = 5.2 em.
double MatrixWidth(const linalg::MatrixBlock& block, const linalg::NumberStyle& style) {
    const linalg::Matrix& m = block.values;
    double width = 1.6 + (block.barBeforeColumn > 0 ? 0.8 : 0);
    for (int j = 0; j < m.Columns(); ++j) {
        double column = 0;
        for (int i = 0; i < m.Rows(); ++i)
            column = std::max(column, NumberWidth(m(i, j), style) + (IsMarked(block, i, j) ? 0.8 : 0));
        width += column + 1.2;
    }
    return width;
}

double AtomWidth(const Atom& atom, const linalg::NumberStyle& style) {
    // Scripts are taken at three quarters of the text size. Their widths are added up even where
    // one stands above the other, which keeps the estimate generous.
    const double scripts = 0.75 * (TextWidth(atom.subscript) + TextWidth(atom.superscript));
    switch (atom.kind) {
    case Atom::Kind::Operator:
        return (IsTermOperator(atom.text) ? 1.3 : atom.text == "·" ? 0.5 : 0.5) + scripts;
    case Atom::Kind::Identifier:
    case Atom::Kind::Digits:
        return TextWidth(atom.text) + scripts;
    case Atom::Kind::Number: {
        const Piece& piece = *atom.piece;
        double width = NumberWidth(piece.number, style);
        if (piece.bracketNegative && sgn(piece.number) < 0) width += 0.9;
        const std::string decimal = DecimalBeside(piece, style);
        if (!decimal.empty()) width += TextWidth(decimal) + 1.4;
        return width;
    }
    case Atom::Kind::Fraction:
        return std::max(NumberWidth(atom.piece->number, style), NumberWidth(atom.denominator->number, style)) + 0.6;
    case Atom::Kind::Group: {
        double width = 1.0 + scripts;
        for (const Atom& inner : atom.inner) width += AtomWidth(inner, style);
        return width;
    }
    case Atom::Kind::Matrix:
        return MatrixWidth(*atom.piece->matrix, style);
    }
    return 0;
}

// The formula cut before every atom of the given break rank.
std::vector<Formula> SplitAt(const Formula& formula, int rank) {
    std::vector<Formula> pieces;
    for (size_t i = 0; i < formula.size(); ++i) {
        // The first atom opens a piece whatever its rank. Cut at rank 1, "Δ = 2 · 3 − 1" gives
        // "Δ", "= 2 · 3" and "− 1"; an empty formula gives no pieces.
        if (pieces.empty() || formula[i].breakRank == rank) pieces.emplace_back();
        pieces.back().push_back(formula[i]);
    }
    return pieces;
}

// The highest rank that MarkBreaks gives, where the recursion of AddTerms ends; a further rank
// would have to raise it.
constexpr int kWorstBreak = 3;

// Round and square brackets share one stack and their shapes are not compared, so a half-open
// interval such as "[0; 1)" counts as matched.
void MarkUnmatchedBrackets(Formula& part) {
    std::vector<size_t> open;
    for (size_t i = 0; i < part.size(); ++i) {
        Atom& atom = part[i];
        if (atom.kind != Atom::Kind::Operator) continue;
        if (atom.text == "(" || atom.text == "[") {
            open.push_back(i);
        } else if (atom.text == ")" || atom.text == "]") {
            if (open.empty())
                atom.unmatched = true;
            else
                open.pop_back();
        }
    }
    for (size_t i : open) part[i].unmatched = true;
}

// The formula's terms, each as narrow as the breaks of the given rank and
// worse make it when it is wider than widthEm.
void AddTerms(const Formula& formula, int rank, const linalg::NumberStyle& style, double widthEm,
              std::vector<Formula>& terms) {
    for (Formula& term : SplitAt(formula, rank)) {
        // Only a term that is too wide goes on to the next rank, so brackets stay whole while
        // their term fits. At the last rank a term is kept however wide it is.
        if (rank < kWorstBreak && EstimatedWidth(term, style) > widthEm)
            AddTerms(term, rank + 1, style, widthEm, terms);
        else
            terms.push_back(std::move(term));
    }
}

}  // namespace

std::vector<Segment> Segments(const ReportLine& line) {
    std::vector<Segment> segments = LineReader().Read(line);
    for (Segment& segment : segments) MarkBreaks(segment.formula);
    return segments;
}

bool IsHeading(const ReportLine& line) {
    return line.kind == ReportLine::Kind::Caption || line.kind == ReportLine::Kind::Verdict;
}

// "+" and "−" are left out because they can stand as a sign and need nothing on their left.
bool StartsWithRelation(const Formula& formula) {
    if (formula.empty() || formula[0].kind != Atom::Kind::Operator) return false;
    const std::string& first = formula[0].text;
    return IsTermOperator(first) && first != "+" && first != "−";
}

double EstimatedWidth(const Formula& formula, const linalg::NumberStyle& style) {
    double width = 0;
    for (const Atom& atom : formula) width += AtomWidth(atom, style);
    return width;
}

// Terms are packed greedily: at 36 em, terms of 20, 10 and 12 give a part of 30 and a part of 12.
// A term of 48 em gets a part to itself with scale 36 / 48 = 0.75. An empty formula gives no
// parts.
std::vector<Part> Parts(const Formula& formula, const linalg::NumberStyle& style, double widthEm) {
    std::vector<Formula> terms;
    AddTerms(formula, 1, style, widthEm, terms);
    std::vector<Part> parts;
    double partWidth = 0;
    for (Formula& term : terms) {
        const double width = EstimatedWidth(term, style);
        if (parts.empty() || partWidth + width > widthEm) {
            parts.push_back({{}, std::min(1.0, widthEm / width)});
            partWidth = 0;
        }
        partWidth += width;
        Formula& part = parts.back().formula;
        part.insert(part.end(), term.begin(), term.end());
    }
    // Done after the packing, since two terms cut inside a bracket may have come together again in
    // one part.
    for (Part& part : parts) MarkUnmatchedBrackets(part.formula);
    return parts;
}

// The sign never counts, as Texts keeps it apart from the digits.
size_t LongestNumber(const Formula& formula, const linalg::NumberStyle& style) {
    size_t longest = 0;
    const auto take = [&](const linalg::Rational& value) {
        const NumberTexts texts = Texts(value, style);
        longest = std::max({longest, texts.numerator.size(), texts.denominator.size()});
    };
    for (const Atom& atom : formula) {
        if (atom.kind == Atom::Kind::Digits) longest = std::max(longest, atom.text.size());
        if (atom.kind == Atom::Kind::Number || atom.kind == Atom::Kind::Fraction) take(atom.piece->number);
        if (atom.kind == Atom::Kind::Fraction) take(atom.denominator->number);
        if (atom.kind != Atom::Kind::Matrix) continue;
        const linalg::Matrix& m = atom.piece->matrix->values;
        for (int i = 0; i < m.Rows(); ++i)
            for (int j = 0; j < m.Columns(); ++j) take(m(i, j));
    }
    return longest;
}

// The sign is taken off the numerator and reported on its own: −5/3 gives negative, "5" and "3". A
// denominator of 1 is left empty, which callers read as an integer.
NumberTexts Texts(const linalg::Rational& value, const linalg::NumberStyle& style) {
    NumberTexts texts;
    texts.negative = sgn(value) < 0;
    texts.numerator = linalg::IntegerText(abs(value.get_num()), style);
    if (value.get_den() != 1) texts.denominator = linalg::IntegerText(value.get_den(), style);
    return texts;
}

std::string DecimalBeside(const Piece& number, const linalg::NumberStyle& style) {
    if (!number.withDecimal) return "";
    std::string decimal = linalg::DecimalText(number.number, style.decimalSeparator);
    if (decimal == linalg::FractionText(number.number, style)) return "";
    // The hyphen is searched for rather than expected in front, because "≈" may come before it.
    if (const size_t minus = decimal.find('-'); minus != std::string::npos) decimal.replace(minus, 1, "−");
    return decimal;
}

// Row and column count from 0, as in the loops that call this.
bool IsMarked(const linalg::MatrixBlock& block, int row, int column) {
    return std::find(block.marked.begin(), block.marked.end(), std::pair{row, column}) != block.marked.end();
}

}  // namespace markup
