#pragma once
// Formulas in the formula editor's own language, written beside the MathML
// of an ODT's formula objects. The word processor builds its formula from
// this text when it is there, and every group is braced, so a fraction
// followed by "+", "−" or "/" keeps the next term out of its denominator
// (read from the MathML alone, 2/3 + 7/96 would show as 2/(3 + 7/96)).
//
//   StarMath(formula, style, 1) -> "{1} over {16} + {7} over {36}" braced:
//                                  "{{1} over {16}} + {{7} over {36}}"

#include <string>

#include "companion/markup/Formula.h"

namespace markup {

// The formula; scale below 1 sets it smaller.
std::string StarMath(const Formula& formula, const linalg::NumberStyle& style, double scale);

}  // namespace markup
