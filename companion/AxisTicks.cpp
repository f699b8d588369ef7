/*
 * Picks a round step for a range, walks its whole multiples and turns each into a label, which
 * passes through the same textbook rewriting that other plain numbers get. Exponents in numbers
 * and in axis names share one superscript writer. The functions keep no state between calls.
 */
#include "companion/AxisTicks.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFewestTicks = 4;

}  // namespace

std::vector<AxisTick> AxisTicks(double low, double high, char separator) {
    std::vector<AxisTick> ticks;
    // The negated test also refuses NaN bounds, which would otherwise reach the logarithm.
    if (!(high > low)) return ticks;
    // step = factor · 10^power, the largest such step giving kFewestTicks marks or more.
    int power = int(std::floor(std::log10((high - low) / kFewestTicks)));
    // For 0 to 1.2 the power is -1: factor 5 needs a span of 2, factor 2 needs 0.8, so the step is
    // 0.2.
    double factor = 1;
    for (const double candidate : {5.0, 2.0, 1.0})
        if (candidate * std::pow(10.0, power) * kFewestTicks <= high - low) {
            factor = candidate;
            break;
        }
    const double step = factor * std::pow(10.0, power);
    const int decimals = std::max(0, -power);
    // Multiplying a whole index avoids summed rounding error, and the small tolerance keeps a mark
    // that lands on high.
    for (long long index = std::llround(std::ceil(low / step)); double(index) * step <= high + step * 1e-9; ++index) {
        const double at = double(index) * step;
        QString label = index == 0 ? QStringLiteral("0") : QString::number(at, 'f', decimals);
        if (label.contains(QLatin1Char('.'))) {
            while (label.endsWith(QLatin1Char('0'))) label.chop(1);
            if (label.endsWith(QLatin1Char('.'))) label.chop(1);
        }
        label.replace(QLatin1Char('.'), QLatin1Char(separator));
        ticks.push_back({at, TextbookNumber(label)});
    }
    return ticks;
}

QString PowerOfTen(int exponent) {
    static const char* const kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    QString power = QStringLiteral("10");
    if (exponent < 0) power += QString::fromUtf8("⁻");
    for (const QChar digit : QString::number(std::abs(exponent))) power += QString::fromUtf8(kSuperscripts[digit.digitValue()]);
    return power;
}

QString TextbookNumber(const QString& plain) {
    QString text = plain;
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    if (e >= 0) {
        bool whole = false;
        const int exponent = text.mid(e + 1).toInt(&whole);
        if (whole) text = text.left(e) + QString::fromUtf8("·") + PowerOfTen(exponent);
    }
    // The superscript minus of an exponent is another character and stays as it is.
    text.replace(QLatin1Char('-'), QString::fromUtf8("−"));
    return text;
}

QString AxisName(const QString& name, int exponent) {
    if (exponent == 0) return name;
    return name + QString::fromUtf8(", ·") + PowerOfTen(exponent);
}
