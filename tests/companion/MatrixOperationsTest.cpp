/*
 * Checks transposition, inverse, determinant and rank on exact rational matrices, so results are
 * compared for equality with no tolerance. The tables give each matrix with its known answer. Both
 * the program's code and the separate reference functions must reach that answer, so a mistake in
 * either, or in the table, shows up as a disagreement. The inverse goes the long way, from typed
 * text through Work.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/linalg/Matrix.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Work.h"
#include "RationalLiteral.h"
#include "tests/companion/reference/LinalgReference.h"

using linalg::Matrix;
using linalg::Rational;

namespace {

// The inverse as the program finds it: A typed as exact fractions, through Work.
std::optional<Matrix> WorkedInverse(const Matrix& a) {
    // get_str writes a rational as "-2" or "3/2", so nothing is rounded on the way through text.
    std::vector<std::vector<std::string>> texts(a.Rows());
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Columns(); ++j) texts[i].push_back(a(i, j).get_str());
    // The right-hand side is left empty, since an inverse needs none. The result holds no matrix
    // when A is singular.
    return linalg::Work(linalg::Method::Inverse, {texts, {}}, '.').Result().matrix;
}

// Elimination runs over all columns, so in an augmented matrix the column of b can hold a pivot
// too. Echelon form is enough, as only the pivots are counted.
int EngineRank(const Matrix& m) { return linalg::Eliminate(m, m.Columns(), linalg::Reduction::Echelon).Rank(); }

TEST(Transpose, TurnsRowsIntoColumns) {
    EXPECT_EQ(linalg::Transpose(Matrix{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), (Matrix{{1, 4, 7}, {2, 5, 8}, {3, 6, 9}}));
    EXPECT_EQ(linalg::Transpose(Matrix{{1, Q("1/3")}, {-2, 0}}), (Matrix{{1, -2}, {Q("1/3"), 0}}));
    EXPECT_EQ(linalg::Transpose(Matrix{{1, 2, 3}}), (Matrix{{1}, {2}, {3}}));
}

TEST(Matrix, RejectsRaggedRowsAndMismatchedProducts) {
    EXPECT_THROW((Matrix{{1, 2}, {3}}), std::invalid_argument);
    // The left factor has 3 columns and the right one 2 rows, so the product is undefined.
    EXPECT_THROW(Matrix(2, 3) * Matrix(2, 3), std::invalid_argument);
    EXPECT_THROW(reference::Determinant(Matrix(2, 3)), std::invalid_argument);
}

struct InverseCase {
    const char* name;
    Matrix a;
    Matrix inverse;
};

// The entries 1E400 and 1E-400 lie outside the range of a double, so a detour through floating
// point would lose them. The row swap case has 0 in the first pivot's place.
const InverseCase kRegular[] = {
    {"2x2 integers", Matrix{{2, 1}, {1, 1}}, Matrix{{1, -1}, {-1, 2}}},
    {"2x2 with fractions", Matrix{{1, 2}, {3, 4}}, Matrix{{-2, 1}, {Q("3/2"), Q("-1/2")}}},
    {"2x2 huge and tiny", Matrix{{PowerOfTen(400), 0}, {0, PowerOfTen(-400)}},
     Matrix{{PowerOfTen(-400), 0}, {0, PowerOfTen(400)}}},
    {"3x3 needing a row swap", Matrix{{0, 1, 0}, {1, 0, 0}, {0, 0, 2}}, Matrix{{0, 1, 0}, {1, 0, 0}, {0, 0, Q("1/2")}}},
    {"3x3 dense", Matrix{{2, -1, 0}, {-1, 2, -1}, {0, -1, 2}},
     Matrix{{Q("3/4"), Q("1/2"), Q("1/4")}, {Q("1/2"), 1, Q("1/2")}, {Q("1/4"), Q("1/2"), Q("3/4")}}},
    {"3x3 decimals", Matrix{{Q("1/10"), Q("2/10"), 0}, {0, Q("3/10"), 0}, {PowerOfTen(-400), 0, 1}},
     Matrix{{10, Q("-20/3"), 0}, {0, Q("10/3"), 0}, {-10 * PowerOfTen(-400), Q("20/3") * PowerOfTen(-400), 1}}},
};

TEST(Inverse, OfARegularMatrixTimesItIsTheIdentity) {
    for (const auto& row : kRegular) {
        SCOPED_TRACE(row.name);
        const auto inverse = WorkedInverse(row.a);
        ASSERT_TRUE(inverse.has_value());
        EXPECT_EQ(*inverse, row.inverse);
        // An empty optional never equals a matrix, so this also fails if the reference finds no
        // inverse.
        EXPECT_EQ(reference::Inverse(row.a), row.inverse);
        EXPECT_EQ(linalg::DeterminantByElimination(row.a), reference::Determinant(row.a));
        const Matrix identity = Matrix::Identity(row.a.Rows());
        // Matrix products depend on the order of the factors, so the inverse is tried on both
        // sides.
        EXPECT_EQ(*inverse * row.a, identity);
        EXPECT_EQ(row.a * *inverse, identity);
    }
}

struct SingularCase {
    const char* name;
    Matrix a;
    int rank;
};

// The ranks run from 0 to one below full. In the case of the sum, (1, 1, 1) + (1, −1, 0) = (2, 0,
// 1), so the third row vanishes and two pivots remain.
const SingularCase kSingular[] = {
    {"2x2 zeros", Matrix(2, 2), 0},
    {"2x2 proportional rows", Matrix{{1, 2}, {2, 4}}, 1},
    {"2x2 zero column", Matrix{{0, 1}, {0, 3}}, 1},
    {"3x3 zeros", Matrix(3, 3), 0},
    {"3x3 rank 1", Matrix{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}, 1},
    {"3x3 rank 1 with a zero row", Matrix{{0, 0, 0}, {Q("1/2"), 1, 2}, {-1, -2, -4}}, 1},
    {"3x3 rank 2, third row the sum", Matrix{{1, 1, 1}, {1, -1, 0}, {2, 0, 1}}, 2},
    {"3x3 rank 2, tiny entries", Matrix{{PowerOfTen(-400), 0, 0}, {0, PowerOfTen(-400), 0}, {0, 0, 0}}, 2},
};

TEST(Inverse, OfASingularMatrixDoesNotExist) {
    for (const auto& row : kSingular) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(linalg::DeterminantByElimination(row.a), 0);
        EXPECT_EQ(reference::Determinant(row.a), 0);
        EXPECT_FALSE(WorkedInverse(row.a).has_value());
        EXPECT_FALSE(reference::Inverse(row.a).has_value());
        EXPECT_EQ(EngineRank(row.a), row.rank);
        EXPECT_EQ(reference::Rank(row.a), row.rank);
    }
}

struct RankCase {
    const char* name;
    Matrix matrix;
    int rank;
};

// The augmented cases show b adding to the rank. With x + y + z = 1, 2, 3, subtracting the first
// row leaves zeros with 1 and 2 in the last column; one of these becomes the second pivot and
// clears the other, so the rank is 2.
const RankCase kRanks[] = {
    {"regular 2x2", Matrix{{2, 1}, {1, 1}}, 2},
    {"regular 3x3 with 1E-400", Matrix{{PowerOfTen(-400), 0, 0}, {0, 1, 0}, {0, 0, PowerOfTen(400)}}, 3},
    {"(A | b) of 0x + 0y = 1, 0x + 0y = 2", Matrix{{0, 0, 1}, {0, 0, 2}}, 1},
    {"(A | b) of x + y + z = 1, 2, 3", Matrix{{1, 1, 1, 1}, {1, 1, 1, 2}, {1, 1, 1, 3}}, 2},
    {"(A | b) all zeros", Matrix(3, 4), 0},
    {"pivot only in b", Matrix{{0, 0, 0, 0}, {0, 0, 0, 5}, {0, 0, 0, 0}}, 1},
};

TEST(Rank, CountsThePivotsOfAnyShape) {
    for (const auto& row : kRanks) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(EngineRank(row.matrix), row.rank);
        EXPECT_EQ(reference::Rank(row.matrix), row.rank);
    }
}

}  // namespace
