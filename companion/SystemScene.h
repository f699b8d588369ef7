#pragma once
// What the picture of a system draws, worked out from the exact values a
// report read and its verdict: each equation's line (two unknowns) or plane
// (three unknowns), the common point or line the report found, and the part
// of space that shows them, all in drawing units.
//
// Exact values may be of any magnitude (1E-4950 to 1E4932 and beyond the
// range of a double), so coordinates are divided by a power of ten first,
// 10^Exponent, chosen from the exact values, and only then turned into
// doubles: x + y = 2E4900, x − y = 0 is drawn with Exponent 4900 as lines
// crossing at (1; 1), and the axes say "·10⁴⁹⁰⁰".
//
//   SceneOf(Work(Method::Cramer, {{{"1", "1"}, {"1", "-1"}}, {"2", "0"}}, '.'), '.')
//     -> verdict Unique, point (1; 1), Exponent 0, caption
//        "Прямі перетинаються в точці (1; 1): розв'язок єдиний."
//
// The verdict is the report's own (its solution, or for the rank its
// ranks), never worked out again here; a report that gives none (the
// determinant, the inverse, the transpose, the rank without b) draws nothing.

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "companion/linalg/Work.h"

using ScenePoint = std::array<double, 3>;  // the third coordinate is 0 for two unknowns

struct SceneEquation {
    ScenePoint normal{};  // scaled so that its largest component is ±1
    double constant = 0;  // normal · p = constant for every point p of it, in drawing units
    bool drawable = false;  // false when every coefficient is zero
    int sameAs = -1;  // the first earlier equation with exactly the same line or plane
    QString text;  // the equation as the legend names it: "2x − 3y = 5"
};

struct SystemScene {
    enum class Verdict { Unique, None, Infinite };
    int unknowns = 0;  // 2 or 3; 0 when there is nothing to draw
    std::optional<Verdict> verdict;
    int exponent = 0;  // drawing units are 10^exponent of the system's
    std::vector<SceneEquation> equations;
    std::optional<ScenePoint> point;      // the common point, or a point of the common line
    QString pointText;                    // its exact coordinates: "(1/3; −2)"
    std::optional<ScenePoint> direction;  // the common line's direction (three unknowns)
    ScenePoint centre{};  // the middle of the part shown
    double halfSpan = 1;  // it reaches this far each way from the centre
    QString caption;  // what the picture shows, in words
};

SystemScene SceneOf(const linalg::WorkedReport& report, char decimalSeparator);

// An exact value short enough for a picture: the fraction when it has at
// most 12 characters ("−3/4"), otherwise the decimal ("≈0,333333333333333",
// "1·10⁴⁹⁰⁰"), with the given separator, written by TextbookNumber.
QString ShortNumber(const linalg::Rational& value, char decimalSeparator);
