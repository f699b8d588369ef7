#pragma once
// Formulas as Office Math (OMML), the equations of Word: m:d delimiters
// around m:m matrices, m:f fractions, m:sSub and m:sSup scripts. The augmented
// bar is a column of bars, as Word's matrices draw no rules.
//
//   Omml(formula, style, 1) -> "<m:oMath><m:r><m:t>Δ</m:t></m:r>…</m:oMath>"

#include <string>

#include "companion/markup/Formula.h"

namespace markup {

// One <m:oMath> element; scale below 1 sets the formula smaller (its size in
// half-points from a 12 pt body).
std::string Omml(const Formula& formula, const linalg::NumberStyle& style, double scale);

// The same equation in RTF, where each element m:X is a group {\mX …}:
// "{\mmath{\*\moMath {\mr x}…}}", as Word and LibreOffice paste it.
std::string RtfMath(const Formula& formula, const linalg::NumberStyle& style);

// UTF-8 text for RTF: "\", "{" and "}" escaped, the rest of Unicode as \uN?.
std::string RtfEscaped(const std::string& utf8);

}  // namespace markup
