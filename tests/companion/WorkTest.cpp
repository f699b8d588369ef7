// Every method of the door, worked over orders 1 to 6 and rectangular shapes,
// checked against values the test computes itself: products of known
// factors, b made from a chosen solution, known hand answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/linalg/Work.h"
#include "rtl/Win1251.h"
#include "tests/companion/RationalLiteral.h"

namespace {

using linalg::Method;
using linalg::Rational;
using linalg::Solution;
using Rows = std::vector<std::vector<std::string>>;
using Values = std::vector<std::vector<Rational>>;

// GMP's two-argument constructor keeps the terms as given and its comparisons expect lowest terms,
// so canonicalize must come before any use. Chosen(2) asks for 0/2, which becomes 0/1 here and
// then equals a computed zero.
Rational Fraction(long numerator, long denominator) {
    Rational value(numerator, denominator);
    value.canonicalize();
    return value;
}

// The reference: plain loops over GMP fractions, nothing from the algebra under test.
Values Multiply(const Values& left, const Values& right) {
    // right must have at least one row, since right[0] gives the width. GMP fractions start at
    // zero, so the loops can add into them straight away.
    Values product(left.size(), std::vector<Rational>(right[0].size()));
    for (size_t i = 0; i < left.size(); ++i)
        for (size_t j = 0; j < right[0].size(); ++j)
            for (size_t k = 0; k < right.size(); ++k) product[i][j] += left[i][k] * right[k][j];
    return product;
}

Values Identity(size_t n) {
    Values e(n, std::vector<Rational>(n));
    for (size_t i = 0; i < n; ++i) e[i][i] = 1;
    return e;
}

// get_str writes "p/q", or just "p" when the denominator is 1, so the values reach Work as text
// and pass through its entry reader too.
Rows Texts(const Values& values) {
    Rows texts;
    for (const auto& row : values) {
        texts.emplace_back();
        for (const Rational& v : row) texts.back().push_back(v.get_str());
    }
    return texts;
}

std::vector<std::string> Texts(const std::vector<Rational>& values) {
    std::vector<std::string> texts;
    for (const Rational& v : values) texts.push_back(v.get_str());
    return texts;
}

// Copies into the nested vectors that Multiply takes, so checking an inverse uses none of the
// matrix arithmetic under test.
Values ToValues(const linalg::Matrix& m) {
    Values values(m.Rows(), std::vector<Rational>(m.Columns()));
    for (int i = 0; i < m.Rows(); ++i)
        for (int j = 0; j < m.Columns(); ++j) values[i][j] = m(i, j);
    return values;
}

// A regular matrix of order n with a known determinant: L·U, L unit lower
// triangular, U upper triangular with the given diagonal; rows then swapped
// as asked (each swap changes the sign), so elimination needs a row swap.
struct Known {
    Values a;
    Rational determinant;
};

// For n = 2, L = (1 0; −1 1) and U = (1 −2; 0 −1) give a = (1 −2; −1 1) with determinant 1·(−1) =
// −1, and swapping the rows makes it 1. The diagonal of U alone decides the determinant, because L
// has ones on its own.
Known Regular(size_t n, bool swapFirstRows) {
    Values lower = Identity(n), upper(n, std::vector<Rational>(n));
    Rational determinant = 1;
    for (size_t i = 0; i < n; ++i) {
        // The cast to long must come before the subtraction: for i = 3, j = 1 the remainder is 0,
        // and 0 − 2 in size_t would wrap to a huge number.
        for (size_t j = 0; j < i; ++j) lower[i][j] = Fraction(static_cast<long>(i + 2 * j) % 5 - 2, static_cast<long>(1 + j % 2));
        // The numerators run through 1, 2, 3 and are never zero, so the determinant is nonzero at
        // every order. For order 6 the diagonal is 1, −1, 3, −1/2, 2, −3/2.
        upper[i][i] = Fraction(static_cast<long>(i % 3) + 1, static_cast<long>(1 + i % 2)) * (i % 2 ? -1 : 1);
        determinant *= upper[i][i];
        for (size_t j = i + 1; j < n; ++j) upper[i][j] = static_cast<long>(3 * i + j) % 7 - 3;
    }
    Values a = Multiply(lower, upper);
    if (swapFirstRows && n > 1) {
        std::swap(a[0], a[1]);
        determinant = -determinant;
    }
    return {a, determinant};
}

// For n = 6 the values are −2, 0, 2/3, −1, 1/2, −2/3; a smaller order takes the first n of them.
std::vector<Rational> Chosen(size_t n) {
    std::vector<Rational> x;
    for (size_t i = 0; i < n; ++i) x.push_back(Fraction(static_cast<long>(i * 7 % 5) - 2, static_cast<long>(i % 3) + 1));
    return x;
}

// Used both to make b from a chosen x and to put a found solution back into the equations. x must
// not be longer than a row of a.
std::vector<Rational> Times(const Values& a, const std::vector<Rational>& x) {
    std::vector<Rational> b(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < x.size(); ++j) b[i] += a[i][j] * x[j];
    return b;
}

// Takes the part of each unknown that does not depend on the free ones: the whole answer when it
// is unique, otherwise the particular solution with the free unknowns at zero.
std::vector<Rational> Constants(const Solution& solution) {
    std::vector<Rational> values;
    for (const auto& unknown : solution.unknowns) values.push_back(unknown.constant);
    return values;
}

linalg::WorkedReport WorkOn(Method method, const Values& a, const std::vector<Rational>& b = {}) {
    return linalg::Work(method, {Texts(a), Texts(b)}, '.');
}

TEST(Work, RegularSystemsOfOrdersOneToSixByEveryMethod) {
    for (size_t n = 1; n <= 6; ++n) {
        for (bool swap : {false, true}) {
            SCOPED_TRACE("order " + std::to_string(n) + (swap ? ", a row swap needed" : ""));
            const Known known = Regular(n, swap);
            const std::vector<Rational> x = Chosen(n), b = Times(known.a, x);

            EXPECT_EQ(*WorkOn(Method::Determinant, known.a).Result().determinant, known.determinant);
            for (Method method : {Method::Cramer, Method::Gauss, Method::GaussJordan, Method::MatrixMethod}) {
                // Plain auto copies the result out of the temporary report, which is gone at the
                // end of this statement.
                const auto result = WorkOn(method, known.a, b).Result();
                ASSERT_TRUE(result.solution);
                EXPECT_EQ(result.solution->kind, Solution::Kind::Unique);
                // The matrix is regular, so x is the only solution and the fractions must match
                // exactly, with no tolerance.
                EXPECT_EQ(Constants(*result.solution), x);
            }
            const auto inverse = WorkOn(Method::Inverse, known.a).Result();
            ASSERT_TRUE(inverse.matrix);
            // For square matrices, a product equal to the identity on one side is enough to prove
            // the inverse.
            EXPECT_EQ(Multiply(known.a, ToValues(*inverse.matrix)), Identity(n));
            const auto rank = WorkOn(Method::Rank, known.a, b).Result();
            EXPECT_EQ(rank.rankA, static_cast<int>(n));
            EXPECT_EQ(rank.rankAugmented, static_cast<int>(n));
        }
    }
}

// Singular systems: row 2 = 2·row 1; b on the line (consistent) or off it.
TEST(Work, SingularSystemsConsistentOrNot) {
    const Values a = {{1, 2, 3}, {2, 4, 6}, {1, 0, 1}};
    const std::vector<Rational> consistent = {1, 2, 3}, inconsistent = {1, 3, 3};
    EXPECT_EQ(*WorkOn(Method::Determinant, a).Result().determinant, 0);
    // A zero determinant must give a result without a matrix, not an exception.
    EXPECT_FALSE(WorkOn(Method::Inverse, a).Result().matrix);
    for (Method method : {Method::Cramer, Method::Gauss, Method::GaussJordan, Method::MatrixMethod}) {
        SCOPED_TRACE(static_cast<int>(method));
        const auto none = WorkOn(method, a, inconsistent).Result();
        EXPECT_EQ(none.solution->kind, Solution::Kind::None);

        const auto many = WorkOn(method, a, consistent).Result();
        // A wrong kind has to end the test here, because coefficients[0] below exists only if
        // there is a free unknown.
        ASSERT_EQ(many.solution->kind, Solution::Kind::Infinite);
        EXPECT_EQ(many.solution->freeUnknowns, std::vector<int>{2});
        // x = 3 − t, y = −1 − t, z = t: A·(X0 + t·v) = b for every t.
        EXPECT_EQ(Constants(*many.solution), (std::vector<Rational>{3, -1, 0}));
        EXPECT_EQ(Times(a, Constants(*many.solution)), consistent);
        std::vector<Rational> direction;
        // There is one free unknown, so the first coefficient is the factor of t. Together they
        // form v, and A·v = 0: −1 − 2 + 3 = 0 in row 1, −1 + 0 + 1 = 0 in row 3.
        for (const auto& unknown : many.solution->unknowns) direction.push_back(unknown.coefficients[0]);
        EXPECT_EQ(direction, (std::vector<Rational>{-1, -1, 1}));
    }
    const auto ranks = WorkOn(Method::Rank, a, inconsistent).Result();
    EXPECT_EQ(ranks.rankA, 2);
    EXPECT_EQ(ranks.rankAugmented, 3);
}

// m equations in n unknowns, with zero rows and columns.
TEST(Work, RectangularSystemsByGaussAndRanks) {
    const struct {
        const char* name;
        Values a;
        std::vector<Rational> b;
        Solution::Kind kind;
        // Zero-based column numbers, empty for None as well as for Unique.
        std::vector<int> freeUnknowns;
        int rankA, rankAugmented;
    } kCases[] = {
        {"3 x 4, two free", {{1, 2, 3, 4}, {2, 4, 6, 8}, {1, 0, 1, 0}}, {1, 2, 3}, Solution::Kind::Infinite, {2, 3}, 2, 2},
        {"4 x 2, overdetermined, consistent", {{1, 1}, {1, -1}, {2, 0}, {0, 0}}, {3, 1, 4, 0}, Solution::Kind::Unique, {}, 2, 2},
        {"4 x 2, overdetermined, not", {{1, 1}, {1, -1}, {2, 0}, {0, 0}}, {3, 1, 5, 0}, Solution::Kind::None, {}, 2, 3},
        {"zero row with a nonzero b", {{0, 0, 0}, {1, 1, 1}}, {1, 2}, Solution::Kind::None, {}, 1, 2},
        {"zero column", {{0, 1}, {0, 2}}, {3, 6}, Solution::Kind::Infinite, {0}, 1, 1},
        {"1 x 6", {{1, 0, 0, 0, 0, 2}}, {5}, Solution::Kind::Infinite, {1, 2, 3, 4, 5}, 1, 1},
        {"6 x 1", {{2}, {4}, {0}, {-2}, {6}, {1}}, {1, 2, 0, -1, 3, Q("1/2")}, Solution::Kind::Unique, {}, 1, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        for (Method method : {Method::Gauss, Method::GaussJordan}) {
            const auto result = WorkOn(method, c.a, c.b).Result();
            ASSERT_EQ(result.solution->kind, c.kind);
            EXPECT_EQ(result.solution->freeUnknowns, c.freeUnknowns);
            EXPECT_EQ(result.rankA, c.rankA);
            EXPECT_EQ(result.rankAugmented, c.rankAugmented);
            if (c.kind != Solution::Kind::None) {
                // Substitution checks the answer without a stored solution. In the zero column
                // case the constants (0, 3) give 1·3 = 3 and 2·3 = 6.
                EXPECT_EQ(Times(c.a, Constants(*result.solution)), c.b);
            }
        }
        const auto ranks = WorkOn(Method::Rank, c.a, c.b).Result();
        EXPECT_EQ(ranks.rankA, c.rankA);
        EXPECT_EQ(ranks.rankAugmented, c.rankAugmented);
        const auto transposed = WorkOn(Method::Transpose, c.a).Result();
        // The loops run over the original m × n shape, while the result is n × m, so it is read
        // with the two indices exchanged.
        for (size_t i = 0; i < c.a.size(); ++i)
            for (size_t j = 0; j < c.a[0].size(); ++j)
                EXPECT_EQ((*transposed.matrix)(static_cast<int>(j), static_cast<int>(i)), c.a[i][j]);
    }
}

// Decimals and fractions as typed, with either separator.
TEST(Work, DecimalsAndFractionsInTheEntries) {
    const linalg::TypedEntries entries = {{{"0,5", "1/3"}, {"-1,25", "2"}}, {"1,5E1", "-7/3"}};
    const auto result = linalg::Work(Method::Cramer, entries, ',').Result();
    // Δ = 1/2·2 − 1/3·(−5/4) = 17/12; Δx = 15·2 − 1/3·(−7/3) = 277/9; Δy = 1/2·(−7/3) + 5/4·15 = 211/12.
    EXPECT_EQ(*result.determinant, Q("17/12"));
    // x is left as the quotient Δx/Δ, which is 1108/51. In y the twelfths cancel: 211/12 divided
    // by 17/12 is 211/17.
    EXPECT_EQ(Constants(*result.solution), (std::vector<Rational>{Q("277/9") / Q("17/12"), Q("211/17")}));
}

// A shape that does not suit the method is refused in Ukrainian, naming what is needed.
TEST(Work, ShapesThatDoNotSuitTheMethod) {
    const Rows square = {{"1", "2"}, {"3", "4"}}, wide = {{"1", "2", "3"}, {"4", "5", "6"}};
    const struct {
        Method method;
        linalg::TypedEntries entries;
        const char* message;
    } kRefused[] = {
        {Method::Determinant, {wide, {}},
         "«Визначник» потребує квадратної матриці: рівнянь має бути стільки ж, скільки невідомих."},
        {Method::Cramer, {square, {}}, "«Метод Крамера» потребує стовпця вільних членів b."},
        {Method::Gauss, {square, {"1"}}, "Вільних членів b має бути стільки ж, скільки рядків матриці A (2)."},
        {Method::Rank, {Rows(7, std::vector<std::string>(2, "1")), {}},
         "Матриця A має мати від 1 до 6 рядків і від 1 до 6 стовпців."},
        {Method::Transpose, {{{"1", "2"}, {"3"}}, {}}, "Рядки матриці A мають різну довжину."},
        {Method::Transpose, {{}, {}}, "Матриця A має мати від 1 до 6 рядків і від 1 до 6 стовпців."},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.message);
        try {
            linalg::Work(c.method, c.entries, '.');
            // Reached only when Work did not throw. The failure is recorded and the loop goes on
            // to the remaining rows.
            ADD_FAILURE() << "accepted";
        } catch (const linalg::ShapeError& error) {
            // The message arrives in Windows-1251 and the literals above are UTF-8, so it is
            // converted before the comparison.
            EXPECT_EQ(rtl::Utf8FromWin1251(error.Message()), c.message);
        }
    }
    // The length of b follows the number of equations, not of unknowns: two values fit this 2 × 3
    // matrix.
    EXPECT_NO_THROW(linalg::Work(Method::Gauss, {wide, {"1", "2"}}, '.'));
    // Methods that never read b ignore a bad one.
    EXPECT_NO_THROW(linalg::Work(Method::Inverse, {square, {"x", "y"}}, '.'));
}

TEST(Work, ABadEntryNamesItsPlace) {
    try {
        // "q" is the one unreadable entry, the second of b, so the expected place holds the
        // zero-based index 1.
        linalg::Work(Method::Gauss, {{{"1", "2"}, {"3", "4"}}, {"1", "q"}}, '.');
        ADD_FAILURE() << "accepted";
    } catch (const linalg::PlacedEntryError& error) {
        EXPECT_EQ(error.Place(), (linalg::EntryPlace{true, 1, 0}));
    }
}

}  // namespace

// What a picture of the system draws: the exact values Work read, in every
// form it accepts, and b only when the method read it.
TEST(WorkTest, TheReportKeepsTheExactEntriesItRead) {
    // "1E" has no exponent digits and reads as 1, and "." reads as 0. 1E400 is beyond the range of
    // a double, so its equality with the exact power below shows that b was not rounded through
    // one.
    const linalg::WorkedReport solved = linalg::Work(Method::Gauss, {{{"1E", "."}, {"-1/3", "1.5E-2"}}, {"1E400", "0"}}, '.');
    const linalg::ExactEntries& read = solved.Entries();
    ASSERT_EQ(read.a.Rows(), 2);
    EXPECT_EQ(read.a(0, 0), 1);
    EXPECT_EQ(read.a(0, 1), 0);
    EXPECT_EQ(read.a(1, 0), Q("-1/3"));
    EXPECT_EQ(read.a(1, 1), Q("3/200"));
    EXPECT_EQ(read.b, (std::vector<Rational>{PowerOfTen(400), 0}));

    // "x" is not a number, yet the call must succeed, because Determinant does not read b. The
    // report then holds an empty b.
    const linalg::WorkedReport determinant = linalg::Work(Method::Determinant, {{{"2"}}, {"x"}}, '.');
    EXPECT_EQ(determinant.Entries().a(0, 0), 2);
    EXPECT_TRUE(determinant.Entries().b.empty());
}
