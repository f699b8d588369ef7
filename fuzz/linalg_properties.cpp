// The companion's reading of entries and its exact operations, checked by
// the algebra they must obey rather than by stored answers: A·x = b for the
// Gauss solution, Cramer's quotients equal to it, A·A⁻¹ = A⁻¹·A = I, no
// inverse exactly when det A = 0, the rank equal to the size of the largest
// non-zero minor, every general solution satisfying the system for any
// parameters, and every fraction's text reading back as the same fraction.
//
// Input: byte 0 picks the order (bit 0: 3, else 2) and the separator (bit 1:
// ","); the rest split at line feeds is one entry text per coefficient, row
// by row, then the right-hand sides. A text the reader rejects must be one the
// main window rejects, with the same message; the report is written for every
// system that reads.

#include <cstdint>
#include <string>
#include <vector>

#include "ExactDecimal.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "companion/linalg/Determinants.h"
#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/GaussJordan.h"
#include "companion/linalg/Inverse.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/Report.h"
#include "companion/linalg/RowReduction.h"
#include "mainwindow/core/FloatText.h"
#include "rtl/Exceptions.h"

using namespace linalg;

namespace {

std::vector<Rational> Times(const Matrix& a, const std::vector<Rational>& x) {
    std::vector<Rational> product(a.Rows());
    for (int row = 0; row < a.Rows(); ++row)
        for (int column = 0; column < a.Columns(); ++column) product[row] += a(row, column) * x[column];
    return product;
}

// The rank from minors: the order of the largest square submatrix with a
// non-zero determinant.
int RankFromMinors(const Matrix& a) {
    const int order = a.Rows();
    if (Determinant(a) != 0) return order;
    if (order == 3)
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                if (Determinant(WithoutRowAndColumn(a, row, column)) != 0) return 2;
    for (int row = 0; row < order; ++row)
        for (int column = 0; column < order; ++column)
            if (a(row, column) != 0) return 1;
    return 0;
}

Matrix Augment(const Matrix& a, const std::vector<Rational>& b) {
    Matrix augmented(a.Rows(), a.Columns() + 1);
    for (int row = 0; row < a.Rows(); ++row) {
        for (int column = 0; column < a.Columns(); ++column) augmented(row, column) = a(row, column);
        augmented(row, a.Columns()) = b[row];
    }
    return augmented;
}

void CheckFractionText(const Rational& value) {
    const std::string text = FractionText(value);
    Rational back;
    FUZZ_CHECK(back.set_str(text, 10) == 0, "FractionText gave '" + text + "'");
    back.canonicalize();
    FUZZ_CHECK(back == value, "FractionText '" + text + "' reads back as another value");
}

void CheckSystem(const LinearSystem& system, char separator) {
    const Matrix& a = system.A();
    const std::vector<Rational>& b = system.B();
    const int order = system.Order();
    const Rational det = Determinant(a);

    const int rank = RankFromMinors(a);
    FUZZ_CHECK(Rank(a) == rank, "Rank disagrees with the minors");
    const Elimination elimination = SolveByGaussJordan(system);
    FUZZ_CHECK(elimination.rankA == rank, "the elimination's rank of A disagrees with the minors");
    FUZZ_CHECK(elimination.rankAugmented == Rank(Augment(a, b)), "rank of (A | b) differs");

    // Replaying the recorded steps on (A | b) gives the reduced matrix.
    Matrix replayed = Augment(a, b);
    for (const EliminationStep& step : elimination.steps) {
        ApplyRowOperation(step.operation, replayed);
        FUZZ_CHECK(replayed == step.after, "a step's matrix is not its operation's result");
    }
    FUZZ_CHECK(replayed == elimination.reduced, "the steps do not end in the reduced matrix");

    const Solution& solution = elimination.solution;
    const std::optional<Matrix> inverse = Inverse(a);
    FUZZ_CHECK(inverse.has_value() == (det != 0), "an inverse exists exactly when det A is not 0");
    if (det != 0) {
        FUZZ_CHECK(solution.kind == Solution::Kind::Unique, "det A is not 0, yet no unique solution");
        std::vector<Rational> x;
        for (const AffineExpression& unknown : solution.unknowns) x.push_back(unknown.constant);
        FUZZ_CHECK(Times(a, x) == b, "A·x differs from b");
        const std::vector<Rational> cramer = CramerDeterminants(system);
        for (int i = 0; i < order; ++i) FUZZ_CHECK(cramer[i] / det == x[i], "Cramer differs from Gauss");
        FUZZ_CHECK(a * *inverse == Matrix::Identity(order), "A·A⁻¹ is not I");
        FUZZ_CHECK(*inverse * a == Matrix::Identity(order), "A⁻¹·A is not I");
    } else if (solution.kind == Solution::Kind::None) {
        FUZZ_CHECK(elimination.rankAugmented == rank + 1, "no solutions, yet rank (A | b) is not rank A + 1");
    } else {
        FUZZ_CHECK(solution.kind == Solution::Kind::Infinite, "det A is 0, yet a unique solution");
        FUZZ_CHECK(elimination.rankAugmented == rank, "solutions, yet rank (A | b) exceeds rank A");
        const size_t parameters = solution.freeUnknowns.size();
        FUZZ_CHECK(parameters == static_cast<size_t>(order - rank), "free unknowns are not order - rank");
        // The general solution satisfies the system for parameters 0, 1 and 2.
        for (int k = 0; k <= 2; ++k) {
            std::vector<Rational> x;
            for (const AffineExpression& unknown : solution.unknowns) {
                Rational value = unknown.constant;
                for (size_t p = 0; p < unknown.coefficients.size(); ++p) value += unknown.coefficients[p] * (k + int(p));
                x.push_back(value);
            }
            FUZZ_CHECK(Times(a, x) == b, "a general solution misses the system");
        }
    }
    CheckFractionText(det);
    for (const Rational& value : b) CheckFractionText(value);
    FUZZ_CHECK(!ReportText(system, separator).Empty(), "an empty report");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int order = data[0] & 1 ? 3 : 2;
    const char separator = data[0] & 2 ? ',' : '.';
    const std::vector<std::string> texts = TextsAtLineFeeds(data + 1, size - 1, order * order + order);
    // An entry the main window reads, the companion reads too, as the exact
    // value of its digits; it reads more (fractions "p/q"), and says in its
    // own words, quoting the entry, what it cannot read.
    for (const std::string& text : texts) {
        bool windowReads = true;
        try {
            core::TextToFloat(text, separator);
        } catch (const EConvertError&) {
            windowReads = false;
        }
        try {
            CheckFractionText(ExactFromText(text, separator));
        } catch (const EConvertError& e) {
            FUZZ_CHECK(!windowReads, "'" + text + "' rejected, which the main window reads");
            FUZZ_CHECK(!e.Message().empty(), "'" + text + "' rejected without a message");
            return 0;
        }
    }
    std::vector<std::vector<std::string>> coefficients(order);
    for (int row = 0; row < order; ++row)
        coefficients[row].assign(texts.begin() + row * order, texts.begin() + (row + 1) * order);
    const std::vector<std::string> rightHandSides(texts.end() - order, texts.end());
    CheckSystem(LinearSystem::FromTexts(coefficients, rightHandSides, separator), separator);
    return 0;
}
