#pragma once
// A report line read as a textbook sets it: prose stays text, and the rest
// becomes formulas made of atoms (names with their subscripts and
// superscripts, operators, digits, exact numbers, matrices). Every markup
// writer (HTML with MathML, ODT, DOCX, RTF, LaTeX) walks the same atoms, so
// the formats agree on what is mathematics and where a line may break.
//
//   "Δ_1 = " |1 2; 3 4| " = 2·3 − 1·1"
//     -> formula: Δ₁ = |…| = 2 · 3 − 1 · 1
//   "Перевірка підстановкою:"  -> prose
//   5 "/" 37/144 (three pieces)  -> a fraction of fractions
//   "Δ ≠ 0, тож розв'язок єдиний:" -> formula "Δ ≠ 0," then prose
//
// Long formulas break into terms before "=", "+", "−", "~", "→" and "⇒"
// outside brackets (the continuing line begins with the operator, as in a
// textbook); a term still too wide breaks the same way inside its brackets,
// then before "·", and what is still too wide is set smaller.

#include <string>
#include <vector>

#include "companion/linalg/Notation.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

struct Atom {
    enum class Kind {
        Identifier,  // a letter or a name: "x", "Δ", "det"
        Operator,    // "=", "+", "−", "(", "·", …
        Digits,      // a number as written: "3", "0.25", "1E20"
        Number,      // an exact value: a fraction stacked, its sign in front
        Fraction,    // one exact value over another, a longer bar between
        Group,       // atoms in round brackets that carry a script: (−1)^(i+j)
        Matrix,      // a matrix, a determinant or an augmented matrix
    };
    Kind kind = Kind::Operator;
    std::string text;         // Identifier, Operator, Digits
    std::string subscript;    // "_12" after it
    std::string superscript;  // "^3", "^(i+j)", "⁻¹" or "ᵀ" after it (UTF-8, "3", "i+j", "−1", "T")
    const linalg::Piece* piece = nullptr;        // Number, Matrix; Fraction: the numerator
    const linalg::Piece* denominator = nullptr;  // Fraction
    std::vector<Atom> inner;                     // Group: what the brackets hold
    // Where the line may break before this atom, best first: 1 between terms,
    // 2 between terms inside brackets, 3 before a "·"; 0 never.
    int breakRank = 0;
    // A bracket whose partner lies in another part of the formula, which
    // formula editors refuse as it stands.
    bool unmatched = false;
};

using Formula = std::vector<Atom>;

// A run of prose, or a formula.
struct Segment {
    bool prose = false;
    std::string text;  // prose, UTF-8
    Formula formula;
};

// The line's segments in order; the atoms point into line's pieces.
std::vector<Segment> Segments(const linalg::ReportLine& line);

// True for a caption or a verdict: set in bold.
bool IsHeading(const linalg::ReportLine& line);

// True when the formula begins with a relation ("= 5", "~ (…)"), as a
// continued line does; formula editors want something on its left.
bool StartsWithRelation(const Formula& formula);

// Widths in em of the body font, estimated on the generous side so that what
// is estimated to fit does fit.
double EstimatedWidth(const Formula& formula, const linalg::NumberStyle& style);

// A formula cut into parts of at most widthEm each where its break points
// allow it (each part as wide as the breaks make it; neighbouring terms
// packed together), and each part's scale (1, or less when even one term is
// too wide).
struct Part {
    Formula formula;
    double scale = 1;
};
std::vector<Part> Parts(const Formula& formula, const linalg::NumberStyle& style, double widthEm);

// The most digits of any number (numerator or denominator) in the formula.
size_t LongestNumber(const Formula& formula, const linalg::NumberStyle& style);

// The texts of a number as the markups set it: numerator and denominator
// ("1" for an integer), digits only, and the sign apart.
struct NumberTexts {
    bool negative = false;
    std::string numerator;
    std::string denominator;  // "" for an integer
};
NumberTexts Texts(const linalg::Rational& value, const linalg::NumberStyle& style);
// The decimal beside a number, "≈0.333333333333333" or "0.5", or "" when it
// reads as the fraction does.
std::string DecimalBeside(const linalg::Piece& number, const linalg::NumberStyle& style);

// Prose cut at its scripts: "стовпець Δ_12:" -> "стовпець Δ", "12" (a
// subscript), ":".
inline std::vector<linalg::ScriptRun> ProseRuns(const std::string& text) { return linalg::ScriptRuns(text); }

// True for an atom that names an operator ("det", "rank"): upright, with room after it.
inline bool IsOperatorName(const Atom& atom) {
    return atom.kind == Atom::Kind::Identifier && linalg::IsOperatorName(atom.text);
}

bool IsMarked(const linalg::MatrixBlock& block, int row, int column);

}  // namespace markup
