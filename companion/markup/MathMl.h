#pragma once
// Formulas as presentation MathML, for a browser (HTML) and for the word
// processor's formula editor (ODT). The two differ only in the augmented
// bar: a browser draws it as the left border of the cells after it, the
// formula editor, which draws no cell borders, as a column of bars.
//
//   MathMl(formula, style, MathMlFlavour::Browser, 1)
//     -> <math displaystyle="true"><mi>Δ</mi><mo>=</mo>…</math>

#include <string>

#include "companion/markup/Formula.h"

namespace markup {

enum class MathMlFlavour { Browser, FormulaEditor };

// One <math> element; scale below 1 sets the formula smaller.
std::string MathMl(const Formula& formula, const linalg::NumberStyle& style, MathMlFlavour flavour, double scale);

// Text with &, < and > escaped (also for attributes in double quotes).
std::string XmlEscaped(const std::string& text);

}  // namespace markup
