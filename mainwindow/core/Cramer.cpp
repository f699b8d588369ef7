/*
 * Computes the determinants of a small linear system, divides them to get an unknown, and decides
 * whether a system whose determinants all vanish can still be solved. A caller takes the
 * determinants first; Delta then selects the path, division when it is not zero, the rank test
 * when every determinant is. Determinants and quotients are narrowed to double, while the rank
 * test keeps its minors in the extended format.
 */
#include "mainwindow/core/Cramer.h"

#include "mainwindow/core/FloatText.h"

namespace core {

namespace {

using Extended = long double;

// The determinant of rows (p, q) and (r, s), in the extended format.
Extended Minor(double p, double q, double r, double s) { return Extended(p) * s - Extended(q) * r; }

// Compares exactly, with no tolerance: the smallest non-zero value counts, as does a NaN, while
// negative zero does not.
bool AnyNonZero(std::initializer_list<Extended> values) {
    for (Extended v : values)
        if (v != 0) return true;
    return false;
}

}  // namespace

Determinants CramerDeterminants(const SystemOfOrder2& s) {
    // The braces zero every member, which is what leaves deltaZ at 0 here.
    Determinants d{};
    d.delta = ToDouble(Extended(s.a11) * s.a22 - Extended(s.a12) * s.a21);
    d.deltaX = ToDouble(Extended(s.b1) * s.a22 - Extended(s.b2) * s.a12);
    // Column two replaced by b. For a = 1, 2, 3, 4 and b = 5, 6: Delta = -2, DeltaX = 8, DeltaY =
    // 6 - 15 = -9, so x = -4 and y = 4.5.
    d.deltaY = ToDouble(Extended(s.b2) * s.a11 - Extended(s.b1) * s.a21);
    return d;
}

Determinants CramerDeterminants(const SystemOfOrder3& s) {
    Determinants d{};
    // Widening the first factor is enough, as each product runs left to right and stays extended.
    // Reordering factors or terms can change the rounding, and with it whether the result is
    // exactly zero.
    d.delta = ToDouble(Extended(s.a11) * s.a22 * s.a33 + Extended(s.a21) * s.a32 * s.a13 +
                       Extended(s.a12) * s.a23 * s.a31 - Extended(s.a31) * s.a22 * s.a13 -
                       Extended(s.a21) * s.a12 * s.a33 - Extended(s.a32) * s.a23 * s.a11);
    d.deltaX = ToDouble(Extended(s.b1) * s.a22 * s.a33 + Extended(s.b2) * s.a32 * s.a13 +
                        Extended(s.a12) * s.a23 * s.b3 - Extended(s.b3) * s.a22 * s.a13 -
                        Extended(s.b2) * s.a12 * s.a33 - Extended(s.a32) * s.a23 * s.b1);
    d.deltaY = ToDouble(Extended(s.a11) * s.b2 * s.a33 + Extended(s.a21) * s.b3 * s.a13 +
                        Extended(s.b1) * s.a23 * s.a31 - Extended(s.a31) * s.b2 * s.a13 -
                        Extended(s.b3) * s.a11 * s.a23 - Extended(s.a33) * s.a21 * s.b1);
    d.deltaZ = ToDouble(Extended(s.a11) * s.a22 * s.b3 + Extended(s.a12) * s.b2 * s.a31 +
                        Extended(s.b1) * s.a21 * s.a32 - Extended(s.a31) * s.a22 * s.b1 -
                        Extended(s.a21) * s.a12 * s.b3 - Extended(s.a32) * s.b2 * s.a11);
    return d;
}

// With every full-order minor zero, both ranks are below the order, and the
// system has solutions exactly when the augmented matrix gains no rank.

bool HasSolutionsWhenDeterminantsVanish(const SystemOfOrder2& s) {
    // Relies on the caller having found DeltaX and DeltaY zero and does not check it: for
    // coefficients 1, 1, 1, 1 and b = 1, 2 it would answer true.
    const bool matrixHasRankOne = AnyNonZero({s.a11, s.a12, s.a21, s.a22});
    return matrixHasRankOne || !AnyNonZero({s.b1, s.b2});
}

bool HasSolutionsWhenDeterminantsVanish(const SystemOfOrder3& s) {
    // All nine 2 × 2 minors. One that is not zero puts both ranks at two, since the vanished
    // determinants rule out three.
    const bool matrixHasRankTwo = AnyNonZero({
        Minor(s.a11, s.a12, s.a21, s.a22), Minor(s.a11, s.a13, s.a21, s.a23),
        Minor(s.a12, s.a13, s.a22, s.a23), Minor(s.a11, s.a12, s.a31, s.a32),
        Minor(s.a11, s.a13, s.a31, s.a33), Minor(s.a12, s.a13, s.a32, s.a33),
        Minor(s.a21, s.a22, s.a31, s.a32), Minor(s.a21, s.a23, s.a31, s.a33),
        Minor(s.a22, s.a23, s.a32, s.a33),
    });
    if (matrixHasRankTwo) return true;

    const bool matrixHasRankOne =
        AnyNonZero({s.a11, s.a12, s.a13, s.a21, s.a22, s.a23, s.a31, s.a32, s.a33});
    // With only zeros on the left, every equation reads 0 = b.
    if (!matrixHasRankOne) return !AnyNonZero({s.b1, s.b2, s.b3});

    // Rank one: b must not raise any 2 × 2 minor that pairs it with a column.
    return !AnyNonZero({
        Minor(s.a11, s.b1, s.a21, s.b2), Minor(s.a12, s.b1, s.a22, s.b2),
        Minor(s.a13, s.b1, s.a23, s.b2), Minor(s.a11, s.b1, s.a31, s.b3),
        Minor(s.a12, s.b1, s.a32, s.b3), Minor(s.a13, s.b1, s.a33, s.b3),
        Minor(s.a21, s.b2, s.a31, s.b3), Minor(s.a22, s.b2, s.a32, s.b3),
        Minor(s.a23, s.b2, s.a33, s.b3),
    });
}

double CramerUnknown(double auxiliaryDeterminant, double delta) {
    return ToDouble(Extended(auxiliaryDeterminant) / delta);
}

}  // namespace core
