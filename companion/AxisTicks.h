#pragma once
// Round marks along an axis of the system's picture, and their numbers
// written with the user's decimal separator.
//
//   AxisTicks(-2.5, 2.5, ',')  -> -2 "−2", -1 "−1", 0 "0", 1 "1", 2 "2"
//   AxisTicks(0, 1.2, ',')     -> 0 "0", 0.2 "0,2", 0.4 "0,4", … 1.2 "1,2"
//   AxisTicks(0, 1.2, '.')     -> … 0.2 "0.2" …
//
// The step is 1, 2 or 5 times a power of ten, the largest giving at least
// four marks; numbers are written from the step's digits, so 0.1 + 0.2 is
// never "0,30000000000000004".

#include <QString>
#include <vector>

struct AxisTick {
    double at;
    QString label;
};

std::vector<AxisTick> AxisTicks(double low, double high, char decimalSeparator);

// "10⁻²⁰⁰": a power of ten as a textbook writes it, superscript digits and the typographic minus.
QString PowerOfTen(int exponent);

// A number written by the program's plain-text rules ("-3", "1E-200",
// "≈-1.42857142857143E-6001") as a textbook prints it, which is how every
// number in the picture is shown: "−3", "1·10⁻²⁰⁰", "≈−1.42857142857143·10⁻⁶⁰⁰¹".
QString TextbookNumber(const QString& plain);

// An axis's name with the power of ten its numbers count in: "x", or
// "x, ·10⁻²⁰⁰" when the picture draws 10^-200 as 1.
QString AxisName(const QString& name, int exponent);
