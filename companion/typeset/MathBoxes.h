#pragma once
// The mathematics of a report set as a textbook sets it: a number with the
// minus sign "−" and its fraction stacked on the math axis, a fraction of two
// such numbers with a longer, heavier main bar, a matrix between drawn round
// brackets or bars (with the bar of an augmented matrix and framed pivots),
// and a word with its sub- and superscripts (as linalg/Notation.h reads them).
//
// Every box is centred on the math axis where it stands taller than a line of
// text, so the text beside it ("Δ =", "~") reads on its middle line.

#include <QFont>
#include <string>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"
#include "companion/typeset/Box.h"

namespace typeset {

// The face at a fraction of its size.
QFont Scaled(const QFont& font, qreal factor);

// No limit to a number's width.
inline constexpr qreal kUnlimited = 1e9;

// "−" for negative values, then the integer or the stacked fraction; an
// integer wider than `widest` goes on in lines under its first.
Box NumberBox(const linalg::Rational& value, const linalg::NumberStyle& style, const QFont& font,
              qreal widest = kUnlimited);
// Numerator over denominator; `compound` when either is itself a fraction.
Box FractionBox(const Box& numerator, const Box& denominator, const QFont& font, bool compound);
// The box between round brackets as tall as it is.
Box Parenthesized(const Box& inner, const QFont& font);

// Columns [first, last) of a matrix block; a block split by columns opens
// its bracket on the first part only and closes it on the last.
struct ColumnRange {
    int first = 0;
    int last = 0;
};
Box MatrixBox(const linalg::MatrixBlock& block, const linalg::NumberStyle& style, const QFont& font,
              ColumnRange columns, qreal widestEntry = kUnlimited);

// One word of a report's text, its scripts ("_12", "^(i+j)", "ᵀ") set small,
// lowered or raised.
Box WordBox(const std::string& word, const QFont& font);

}  // namespace typeset
