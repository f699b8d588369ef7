#pragma once
// Formulas as Office Math (OMML), the equations of Word: m:d delimiters
// around m:m matrices, m:f fractions, m:sSub and m:sSup scripts. The augmented
// bar is a column of bars, as Word's matrices draw no rules.
//
//   Omml(formula, style, 1) -> "<m:oMath><m:r><m:t>Δ</m:t></m:r>…</m:oMath>"

#include <string>

#include "companion/markup/Formula.h"

namespace markup {

// One <m:oMath> element. Word processors import an equation at the size of
// the text around it, so a formula too wide for the line is not set smaller:
// its numbers longer than digitsPerRow (0: no limit) go on in rows below.
std::string Omml(const Formula& formula, const linalg::NumberStyle& style, size_t digitsPerRow);

// The digits per row that make a part fit its line: 0 when it fits as it is,
// else its longest number shortened by the part's scale.
size_t DigitsPerRow(const Part& part, const linalg::NumberStyle& style);

// The same equation in RTF, where each element m:X is a group {\mX …}:
// "{\mmath{\*\moMath {\mr x}…}}", as Word and LibreOffice paste it.
std::string RtfMath(const Formula& formula, const linalg::NumberStyle& style, size_t digitsPerRow);

// UTF-8 text for RTF: "\", "{" and "}" escaped, the rest of Unicode as \uN?.
std::string RtfEscaped(const std::string& utf8);

}  // namespace markup
