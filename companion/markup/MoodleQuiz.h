#pragma once
// Variants as questions for a Moodle question bank, in its two import
// formats: Moodle XML and GIFT. Each variant's system is HTML with no image:
// a brace and a table of aligned columns in MathML, which browsers draw
// themselves (and Moodle's MathJax filter too).
//
//   MoodleXml(variants, "Kelvano/3x3")  -> <?xml …?><quiz><question type="category">…
//   Gift(variants, "Kelvano/3x3")       -> $CATEGORY: $course$/top/Kelvano/3x3 …
//
// A variant with one solution asks for every unknown's value: in Moodle XML
// one embedded-answers (Cloze) question with a NUMERICAL field per unknown
// at a tolerance of 0; GIFT has no question with several fields, so there
// it is one numerical question per unknown, named "Варіант k, x_j". A value
// that is no finite decimal (1/3) cannot be typed exactly as a decimal: its
// field is a short answer taking the fraction as "1/3" (the question says
// so). A variant with no solutions or infinitely many is a multiple choice
// of "no solutions", "infinitely many" and "one solution".

#include <string>
#include <vector>

#include "companion/linalg/Variants.h"

namespace markup {

std::string MoodleXml(const std::vector<linalg::Variant>& variants, const std::string& category);
std::string Gift(const std::vector<linalg::Variant>& variants, const std::string& category);

// The system as <math>: a brace, then one row per equation, its terms, signs,
// "=" and right-hand side each in its own column, so that the unknowns stand
// under one another.
std::string SystemMathMl(const linalg::LinearSystem& system);

// GIFT's special characters ~ = # { } : each behind a backslash, and line
// ends as spaces (a blank line ends a question).
std::string GiftEscaped(const std::string& text);

// A value as Moodle reads a number: "-3", "2.5"; std::string() when it has
// no finite decimal (1/3).
std::string DecimalText(const linalg::Rational& value);

}  // namespace markup
