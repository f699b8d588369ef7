#pragma once
// A worked report as a screen reader speaks it: Ukrainian words where the
// page has symbols, as a teacher reads a textbook aloud, so that a speech
// synthesiser never spells a formula sign by sign.
//
//   "x_1"            -> "x індекс 1"          "a_12" -> "a індекс 1 2"
//   -3/4             -> "мінус дріб 3 на 4"   "Δ ≠ 0" -> "дельта не дорівнює 0"
//   "R_2 − 3R_1 → R_2" -> "рядок 2 мінус 3 помножити на рядок 1 записуємо в рядок 2"
//   "R_1 ↔ R_2"      -> "міняємо місцями рядки 1 і 2"
//   a matrix         -> "матриця 2 на 3:", then a line per row
//                       ("рядок 1: 1, 2, риска, 5"), then "кінець матриці";
//                       bars read "визначник", a pivot "опорний 3".
//
// Each report line gives one spoken line, or several where it holds a
// matrix: a reader moving by lines meets one row of the matrix at a time.
// Texts are UTF-8.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace linalg {

// One report text (a caption, a sentence, a piece of a display) in words.
std::string SpokenText(const std::string& text);

// One exact value in words, with its decimal when asked and the two differ:
// "дріб 1 на 3, приблизно 0,333333333333333".
std::string SpokenNumber(const Rational& value, bool withDecimal, const NumberStyle& style);

// The spoken lines of one report line, none of them ending in "\n".
std::vector<std::string> SpokenLines(const ReportLine& line, const NumberStyle& style);

// What a report concludes, in one sentence for an announcement: its last
// verdict with the answer lines after it ("Єдиний розв'язок: x дорівнює 2,
// y дорівнює 1"); without a verdict, its answer lines; without those, its
// last caption and what follows it. "" for an empty report.
std::string SpokenConclusion(const std::vector<ReportLine>& lines, const NumberStyle& style);

// Lines joined into one sentence: after a line ending in ":" or "." a space,
// otherwise ", ".
std::string SpokenSentence(const std::vector<std::string>& lines);

}  // namespace linalg
