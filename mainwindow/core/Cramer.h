#pragma once
// Cramer's rule for systems of order 2 and 3, in the extended format.
//
// Every product, sum and difference is carried out in `long double` with its
// operands read as doubles, left to right exactly as written, and the value of
// each determinant is rounded to a double once, through ToDouble, in the order
// Delta, DeltaX, DeltaY, DeltaZ. A determinant beyond the double range throws
// EOverflow; one too small for a double is stored as a subnormal or zero.
//
//   {a11 = 2, a12 = 1, a21 = 1, a22 = 3, b1 = 5, b2 = 10}
//     -> Delta = 5, DeltaX = 5, DeltaY = 15

namespace core {

struct SystemOfOrder2 {
    double a11, a12, a21, a22;
    double b1, b2;
};

struct SystemOfOrder3 {
    double a11, a12, a13, a21, a22, a23, a31, a32, a33;
    double b1, b2, b3;
};

struct Determinants {
    double delta;
    double deltaX;
    double deltaY;
    double deltaZ;  // 0 for order 2
};

Determinants CramerDeterminants(const SystemOfOrder2& s);
Determinants CramerDeterminants(const SystemOfOrder3& s);

// For a system whose main and auxiliary determinants are all zero: whether it
// has solutions at all, i.e. whether the matrix and the augmented matrix have
// the same rank. The full-order minors are those zero determinants; the
// smaller minors are evaluated in the extended format and compared with zero
// exactly. x+y+z=1, x+y+z=2, x+y+z=3 is inconsistent; 0x+0y=0 twice is not.
bool HasSolutionsWhenDeterminantsVanish(const SystemOfOrder2& s);
bool HasSolutionsWhenDeterminantsVanish(const SystemOfOrder3& s);

// An unknown: the auxiliary determinant divided by the main one in the
// extended format, stored through ToDouble (EOverflow when beyond the double
// range). `delta` must not be zero.
double CramerUnknown(double auxiliaryDeterminant, double delta);

}  // namespace core
