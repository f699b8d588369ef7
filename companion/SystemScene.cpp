/*
 * Turns a solved report into the numbers and sentences the picture is drawn from. The work stays
 * in exact fractions as long as it can: the points that must be visible are gathered first, their
 * largest coordinate fixes the power of ten used as drawing unit, and only then are equations,
 * common point and direction converted to doubles in that unit. The window is fitted around those
 * points, and the caption is composed last because it reads the finished scene. A report with the
 * wrong number of unknowns or without a verdict leaves early with an explanatory caption.
 */
#include "companion/SystemScene.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "companion/AxisTicks.h"
#include "companion/linalg/Solve.h"
#include "companion/linalg/Worked.h"

namespace {

using linalg::Rational;

constexpr double kSmallestHalfSpan = 5;  // for a system of ordinary size, at least −5…5 shown
// Drawing units stay the system's while the values shown lie between these;
// beyond them the picture counts in a power of ten.
constexpr int kLowestPlainExponent = -3;
// Exponent 4 is still plain, so 99999 is drawn as it stands, while 100000 has exponent 5 and is
// drawn as 1.
constexpr int kHighestPlainExponent = 4;

const QString kMinus = QString::fromUtf8("−");

Rational TenToThe(int exponent);

// floor(log10 |value|) for a nonzero value, exactly: estimated from the
// binary exponents, then put right by comparing with powers of ten (the
// estimate alone can fall one short, and 1E−200 would be drawn at 10).
int DecimalExponent(const Rational& value) {
    // Each integer is split into a fraction of size 0.5 up to 1 and a power of two, so numbers far
    // beyond the range of a double cannot overflow here. The value must be nonzero: zero has no
    // logarithm, and the first loop below would never end.
    long numeratorExponent = 0, denominatorExponent = 0;
    const double numerator = mpz_get_d_2exp(&numeratorExponent, value.get_num_mpz_t());
    const double denominator = mpz_get_d_2exp(&denominatorExponent, value.get_den_mpz_t());
    const double log2 = std::log2(std::abs(numerator / denominator)) + double(numeratorExponent - denominatorExponent);
    int exponent = int(std::floor(log2 * std::log10(2.0)));
    // For 1000 the estimate may come out just under 3 and be floored to 2; the second loop then
    // lifts it to 3. Afterwards 10^exponent <= magnitude < 10^(exponent + 1) holds exactly.
    const Rational magnitude = abs(value);
    while (TenToThe(exponent) > magnitude) --exponent;
    while (TenToThe(exponent + 1) <= magnitude) ++exponent;
    return exponent;
}

// Negative exponents give an exact reciprocal, −3 being 1/1000, so the comparisons and divisions
// that use it bring in no rounding.
Rational TenToThe(int exponent) {
    const Rational power(linalg::PowerOfTen(static_cast<unsigned long>(std::abs(exponent))));
    return exponent >= 0 ? power : Rational(1 / power);
}

double Double(const Rational& value) { return value.get_d(); }

// "2x − 3y + z = 5": zero terms left out, 1 and −1 written as the sign alone.
QString EquationText(const std::vector<Rational>& coefficients, const Rational& constant, char separator) {
    const int unknowns = int(coefficients.size());
    QString text;
    for (int j = 0; j < unknowns; ++j) {
        const Rational& value = coefficients[j];
        if (sgn(value) == 0) continue;
        const bool negative = sgn(value) < 0;
        // A leading minus stands tight against its term, later signs are spaced; the number after
        // it is therefore written from the absolute value.
        text += text.isEmpty() ? (negative ? kMinus : QString()) : (negative ? " " + kMinus + " " : QStringLiteral(" + "));
        const Rational size = abs(value);
        if (size != 1) {
            const QString number = ShortNumber(size, separator);
            // A fraction or a power of ten is bracketed so that the unknown's letter is not read into it.
            const bool plain = size.get_den() == 1 && !number.contains(QString::fromUtf8("·"));
            text += plain ? number : "(" + number + ")";
        }
        text += QString::fromUtf8(linalg::UnknownName(j, unknowns).c_str());
    }
    // With every coefficient zero the left side would be blank; the text becomes "0 = 5", which
    // the caption can quote as the impossible equation.
    if (text.isEmpty()) text = QStringLiteral("0");
    return text + " = " + ShortNumber(constant, separator);
}

QString PointText(const std::vector<Rational>& coordinates, char separator) {
    QStringList texts;
    for (const Rational& value : coordinates) texts << ShortNumber(value, separator);
    return "(" + texts.join(QStringLiteral("; ")) + ")";
}

// Whether a x = c and a' x = c' are the same line or plane: one row a multiple of the other.
bool Proportional(const std::vector<Rational>& a, const Rational& c, const std::vector<Rational>& a2,
                  const Rational& c2) {
    // The constant joins the row as one more entry, and the rows are proportional when every 2×2
    // determinant vanishes. For x + y = 2 and 2x + 2y = 4 all cross products agree; with 5 in
    // place of 4, 1·5 differs from 2·2, so the lines are only parallel. Nothing is divided, so
    // zero entries need no special case, but an all-zero row would match anything: pass only rows
    // with a nonzero normal.
    std::vector<Rational> row = a, row2 = a2;
    row.push_back(c);
    row2.push_back(c2);
    for (size_t k = 0; k < row.size(); ++k)
        for (size_t l = k + 1; l < row.size(); ++l)
            if (row[k] * row2[l] != row[l] * row2[k]) return false;
    return true;
}

std::optional<SystemScene::Verdict> VerdictOf(const linalg::Outcome& outcome, int unknowns) {
    using Kind = linalg::Solution::Kind;
    // A solution decides first; the ranks are consulted only without one, and a negative augmented
    // rank means they give no verdict either.
    if (outcome.solution) {
        switch (outcome.solution->kind) {
        case Kind::Unique: return SystemScene::Verdict::Unique;
        case Kind::None: return SystemScene::Verdict::None;
        case Kind::Infinite: return SystemScene::Verdict::Infinite;
        }
    }
    // The rank with b: the Kronecker–Capelli theorem.
    if (outcome.rankAugmented >= 0) {
        if (outcome.rankA < outcome.rankAugmented) return SystemScene::Verdict::None;
        return outcome.rankA == unknowns ? SystemScene::Verdict::Unique : SystemScene::Verdict::Infinite;
    }
    return std::nullopt;
}

// Needs a scene whose verdict, equations, point text and direction are already filled in, with
// constants in the same order as the equations. The verdict is dereferenced unchecked.
QString Caption(const SystemScene& scene, const linalg::Outcome& outcome, const std::vector<Rational>& constants) {
    const bool plane = scene.unknowns == 3;
    const QString things = plane ? QString::fromUtf8("Площини") : QString::fromUtf8("Прямі");
    int drawable = 0, distinct = 0;
    for (const SceneEquation& equation : scene.equations) {
        drawable += equation.drawable;
        // Repeats count as drawable but not as distinct: x + y = 2 with 2x + 2y = 4 gives drawable
        // 2, distinct 1, which is how coinciding lines are told from a single one.
        distinct += equation.drawable && equation.sameAs < 0;
    }
    switch (*scene.verdict) {
    case SystemScene::Verdict::Unique:
        if (scene.pointText.isEmpty() || scene.direction)
            return things + QString::fromUtf8(" мають одну спільну точку: розв'язок єдиний.");
        return things + QString::fromUtf8(" перетинаються в точці ") + scene.pointText +
               QString::fromUtf8(": розв'язок єдиний.");
    case SystemScene::Verdict::None:
        // A row of zeros with a nonzero constant rules out a solution by itself, so it is named
        // before the lines or planes are spoken of.
        for (size_t i = 0; i < scene.equations.size(); ++i)
            if (!scene.equations[i].drawable && sgn(constants[i]) != 0)
                return QString::fromUtf8("Рівняння %1 (%2) не виконується ні для яких значень невідомих: "
                                         "розв'язків немає.")
                    .arg(i + 1)
                    .arg(scene.equations[i].text);
        // Two distinct lines without a common point must be parallel; three may cross in pairs and
        // still share none, so they get the general sentence.
        if (distinct == 2 && !plane) return QString::fromUtf8("Прямі паралельні: розв'язків немає.");
        return things + QString::fromUtf8(" не мають спільної точки: розв'язків немає.");
    case SystemScene::Verdict::Infinite: break;
    }
    // The number of free parameters, or −1 when the outcome carries no solution, as when the
    // verdict came from the ranks.
    const int parameters =
        outcome.solution && !outcome.solution->unknowns.empty()
            ? int(outcome.solution->unknowns[0].coefficients.size())
            : -1;
    if (drawable == 0)
        return plane ? QString::fromUtf8("Розв'язок — будь-яка точка простору: розв'язків безліч.")
                     : QString::fromUtf8("Розв'язок — будь-яка точка площини: розв'язків безліч.");
    if (distinct == 1)
        return (drawable == 1 ? (plane ? QString::fromUtf8("Розв'язки — точки площини")
                                       : QString::fromUtf8("Розв'язки — точки прямої"))
                              : things + QString::fromUtf8(" збігаються")) +
               QString::fromUtf8(": розв'язків безліч.");
    if (plane && parameters == 1)
        return QString::fromUtf8("Площини мають спільну пряму (чорна): розв'язків безліч.");
    // Two or more distinct planes with endless solutions have rank 2, so they share a line even
    // when the parameter count is unknown.
    return things + QString::fromUtf8(" мають спільну пряму: розв'язків безліч.");
}

}  // namespace

QString ShortNumber(const Rational& value, char separator) {
    // The limit of 12 is on the length of the fraction's text in bytes; a longer one is replaced
    // by the decimal form. This affects wording only, since positions are computed from the exact
    // value.
    const std::string fraction = linalg::FractionText(value, linalg::NumberStyle(separator));
    return TextbookNumber(fraction.size() <= 12 ? QString::fromStdString(fraction)
                                                : QString::fromUtf8(linalg::DecimalText(value, separator).c_str()));
}

SystemScene SceneOf(const linalg::WorkedReport& report, char separator) {
    SystemScene scene;
    const linalg::ExactEntries& entries = report.Entries();
    const int unknowns = entries.a.Columns();
    if (unknowns < 2 || unknowns > 3) {
        scene.caption = QString::fromUtf8("Рисунок будується для систем з двома або трьома невідомими.");
        return scene;
    }
    scene.verdict = entries.b.empty() ? std::nullopt : VerdictOf(report.Result(), unknowns);
    if (!scene.verdict) {
        scene.caption = QString::fromUtf8(
            "Рисунок будують методи, що розв'язують систему (Крамера, Гаусса, Гаусса–Жордана, матричний), "
            "і ранг, коли задано стовпець вільних членів.");
        return scene;
    }
    // Set only past both early returns, so a scene with just a caption keeps the default here.
    scene.unknowns = unknowns;

    // The exact equations, and the points the part shown must hold: the
    // common point, and the point of each line or plane nearest the origin.
    std::vector<std::vector<Rational>> normals;
    std::vector<std::vector<Rational>> points;
    for (int i = 0; i < entries.a.Rows(); ++i) {
        std::vector<Rational> normal;
        Rational squared = 0;
        for (int j = 0; j < unknowns; ++j) {
            normal.push_back(entries.a(i, j));
            squared += entries.a(i, j) * entries.a(i, j);
        }
        if (sgn(squared) != 0) {
            std::vector<Rational> nearest;
            // The foot of the perpendicular from the origin, normal · b / |normal|². For 3x + 4y =
            // 25 it is (75/25; 100/25) = (3; 4). A zero normal has no such point and would divide
            // by zero.
            for (const Rational& component : normal) nearest.push_back(component * entries.b[i] / squared);
            points.push_back(std::move(nearest));
        }
        // Zero rows are kept here though they add no point, so normals[i] stays in step with row
        // i.
        normals.push_back(std::move(normal));
    }
    const linalg::Outcome& outcome = report.Result();
    // The rank's report gives the verdict from the ranks alone: the point or
    // line it speaks of is found by the same elimination, so that the
    // picture marks what its caption names.
    const std::optional<linalg::Solution> solution =
        outcome.solution ? outcome.solution : std::optional(linalg::Solve(linalg::LinearSystem(entries.a, entries.b)).solution);
    std::vector<Rational> common, direction;
    if (solution && solution->kind != linalg::Solution::Kind::None && !solution->unknowns.empty()) {
        // The constants are the solution with every free parameter at zero: the common point
        // itself when it is unique, otherwise one point of the solution set.
        for (const auto& unknown : solution->unknowns) common.push_back(unknown.constant);
        points.push_back(common);
        // Only a single parameter describes a line; its coefficients are the line's direction.
        if (solution->unknowns[0].coefficients.size() == 1)
            for (const auto& unknown : solution->unknowns) direction.push_back(unknown.coefficients[0]);
    }

    Rational largest = 0;
    for (const auto& point : points)
        for (const Rational& coordinate : point) largest = std::max(largest, Rational(abs(coordinate)));
    // When every point is the origin there is no exponent to take, and the plain unit stays.
    if (sgn(largest) != 0) {
        const int exponent = DecimalExponent(largest);
        if (exponent < kLowestPlainExponent || exponent > kHighestPlainExponent) scene.exponent = exponent;
    }
    const Rational unit = TenToThe(scene.exponent);
    // Divides before converting, so even huge or tiny coordinates reach the double at moderate
    // size. In two unknowns the third coordinate stays 0.
    auto scaled = [&](const std::vector<Rational>& point) {
        ScenePoint at{};
        for (int j = 0; j < unknowns; ++j) at[j] = Double(point[j] / unit);
        return at;
    };

    for (int i = 0; i < entries.a.Rows(); ++i) {
        SceneEquation equation;
        equation.text = EquationText(normals[i], entries.b[i], separator);
        Rational size = 0;
        for (const Rational& component : normals[i]) size = std::max(size, Rational(abs(component)));
        equation.drawable = sgn(size) != 0;
        if (equation.drawable) {
            for (int j = 0; j < unknowns; ++j) equation.normal[j] = Double(normals[i][j] / size);
            // Normal and constant are divided by the same size, which leaves the line or plane
            // unchanged and makes the largest normal component ±1; the constant is also divided by
            // the unit to match the scaled coordinates. With unit 100000, 2x + 4y = 2000000
            // becomes 0.5x + y = 5.
            equation.constant = Double(entries.b[i] / (size * unit));
            // Stops at the first match, so all repeats of an equation point to its earliest
            // occurrence rather than to one another.
            for (int k = 0; k < i && equation.sameAs < 0; ++k)
                if (scene.equations[k].drawable && Proportional(normals[k], entries.b[k], normals[i], entries.b[i]))
                    equation.sameAs = k;
        }
        scene.equations.push_back(std::move(equation));
    }
    if (!common.empty()) {
        scene.point = scaled(common);
        // Written from the exact unscaled values, so the text reads the same whatever power of ten
        // the axes use.
        scene.pointText = PointText(common, separator);
    }
    if (!direction.empty()) {
        Rational size = 0;
        for (const Rational& component : direction) size = std::max(size, Rational(abs(component)));
        ScenePoint along{};
        // Only the orientation matters, so the direction is scaled to a largest component of ±1
        // and not divided by the unit.
        for (int j = 0; j < unknowns; ++j) along[j] = Double(direction[j] / size);
        scene.direction = along;
    }

    // Centred on the common point, or between the nearest points, wide
    // enough to hold every one of them and the origin's neighbourhood.
    std::vector<ScenePoint> shown;
    for (const auto& point : points) shown.push_back(scaled(point));
    if (scene.point) {
        scene.centre = *scene.point;
    } else if (!shown.empty()) {
        for (const ScenePoint& point : shown)
            for (int j = 0; j < 3; ++j) scene.centre[j] += point[j] / double(shown.size());
    }
    // In a power-of-ten unit the largest coordinate lies between 1 and 10, so a floor of 5 could
    // leave the figure small.
    scene.halfSpan = scene.exponent == 0 ? kSmallestHalfSpan : 1.2;
    // The first margin keeps each point off the border, the second keeps the origin in view. For x
    // = 10 and y = 0 the centre is (10; 0); the nearest point (0; 0) asks for 1.5 · 10 = 15 and
    // the centre for 1.2 · 10 = 12, so x runs from −5 to 25.
    for (const ScenePoint& point : shown)
        for (int j = 0; j < unknowns; ++j)
            scene.halfSpan = std::max({scene.halfSpan, 1.5 * std::abs(point[j] - scene.centre[j]), 1.2 * std::abs(point[j])});

    scene.caption = Caption(scene, outcome, entries.b);
    return scene;
}
