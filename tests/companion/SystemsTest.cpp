/*
 * Checks the solving of linear systems against one table of square systems of order 2 and 3 whose
 * answers are written out. The table is used twice: the entries go through Work by each method
 * that fits, and through a separate reference implementation that confirms the table itself. Both
 * paths end in the same answer check, which compares the kind of solution and then substitutes the
 * result back into the system. Numbers are exact rationals, so comparisons use equality with no
 * tolerance. The remaining tests cover refusals: messages for unreadable entries and exceptions
 * for wrong shapes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RationalLiteral.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Work.h"
#include "tests/companion/reference/LinalgReference.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

using linalg::LinearSystem;
using linalg::Rational;
using linalg::Solution;

namespace {

using Kind = Solution::Kind;
using Texts = std::vector<std::string>;

// Gives a power of ten as text that fits the table: 2 would give "100" and -2 would give "1/100".
// This saves writing out four hundred zeros.
std::string Pow10(long exponent) { return PowerOfTen(exponent).get_str(); }

// A system as typed, and what the companion must find for it. Expected values
// are fractions in lowest terms. For a general solution the free unknowns are
// given; the test checks that the answer solves the system for every value of
// the parameters, which together with the free unknowns fixes it.
struct SystemCase {
    // Names repeat between the orders ("regular" stands in both), so the tests put the size in
    // front of the name in their traces.
    const char* name;
    std::vector<Texts> a;
    Texts b;
    // Applies to the typed texts a and b. The expected values below are plain fractions and do not
    // depend on it.
    char separator;
    std::string determinant;
    // One determinant per unknown, in column order, with that column of A replaced by b. For 2x +
    // y = 5, x − y = 1 they are 5·(−1) − 1·1 = −6 and 2·1 − 5·1 = −3, which divided by −3 give x =
    // 2, y = 1.
    Texts cramerDeterminants;
    int rankA;
    // Greater than rankA exactly when the system has no solution. If the two are equal, the
    // solution is unique when they also equal the number of unknowns.
    int rankAugmented;
    Kind kind;
    Texts values;              // Unique
    // Zero-based and compared in order. These are the unknowns whose columns get no pivot: in 0x +
    // y = 2, 0x + 2y = 4 the second unknown is fixed at 2 and the first is free, so the list is
    // {0}.
    std::vector<int> freeUnknowns;  // Infinite
};

// Some rows are here to catch shortcuts. Entries of 1E400 and 1E-400 lie outside the range of a
// double, yet their product must be exactly 1. For x + y + z = 1, 2, 3 all Cramer determinants are
// zero although there is no solution, so zero determinants alone must not be taken for infinitely
// many solutions.
const SystemCase kSystems[] = {
    // Order 2.
    {"regular", {{"2", "1"}, {"1", "-1"}}, {"5", "1"}, '.', "-3", {"-6", "-3"}, 2, 2, Kind::Unique, {"2", "1"}, {}},
    {"regular, fractional answer", {{"1", "2"}, {"3", "4"}}, {"1", "0"}, '.', "-2", {"4", "-3"}, 2, 2, Kind::Unique,
     {"-2", "3/2"}, {}},
    {"decimals, answer exactly 0,3", {{"1", "-1"}, {"0", "1"}}, {"0,1", "0,2"}, ',', "1", {"3/10", "1/5"}, 2, 2,
     Kind::Unique, {"3/10", "1/5"}, {}},
    {"1E400 and 1E-400", {{"1E400", "0"}, {"0", "1E-400"}}, {"1E400", "1"}, '.', "1", {"1", Pow10(400)}, 2, 2,
     Kind::Unique, {"1", Pow10(400)}, {}},
    {"proportional rows, consistent", {{"1", "2"}, {"2", "4"}}, {"3", "6"}, '.', "0", {"0", "0"}, 1, 1,
     Kind::Infinite, {}, {1}},
    {"proportional rows, inconsistent", {{"1", "2"}, {"2", "4"}}, {"3", "7"}, '.', "0", {"-2", "1"}, 1, 2, Kind::None,
     {}, {}},
    {"0x + 0y = 1, 0x + 0y = 2: every determinant zero", {{"0", "0"}, {"0", "0"}}, {"1", "2"}, '.', "0", {"0", "0"}, 0,
     1, Kind::None, {}, {}},
    {"zeros, b zero", {{"0", "0"}, {"0", "0"}}, {"0", "0"}, '.', "0", {"0", "0"}, 0, 0, Kind::Infinite, {}, {0, 1}},
    {"zeros, b nonzero", {{"0", "0"}, {"0", "0"}}, {"0", "5"}, '.', "0", {"0", "0"}, 0, 1, Kind::None, {}, {}},
    {"first column zero", {{"0", "1"}, {"0", "2"}}, {"2", "4"}, '.', "0", {"0", "0"}, 1, 1, Kind::Infinite, {}, {0}},
    {"rank 1 at the scale of 1E-400", {{"1E-400", "1E-400"}, {"1", "1"}}, {"2E-400", "2"}, '.', "0", {"0", "0"}, 1, 1,
     Kind::Infinite, {}, {1}},

    // Order 3.
    {"regular", {{"1", "1", "1"}, {"0", "2", "5"}, {"2", "5", "-1"}}, {"6", "-4", "27"}, '.', "-21",
     {"-105", "-63", "42"}, 3, 3, Kind::Unique, {"5", "3", "-2"}, {}},
    {"regular, answers that do not terminate", {{"3", "0", "0"}, {"1", "3", "0"}, {"0", "1", "3"}}, {"1", "1", "1"},
     '.', "27", {"9", "6", "7"}, 3, 3, Kind::Unique, {"1/3", "2/9", "7/27"}, {}},
    {"decimals, z = 0.1 + 0.2 exactly", {{"1", "0", "0"}, {"0", "1", "0"}, {"-1", "-1", "1"}}, {"0.1", "0.2", "0"},
     '.', "1", {"1/10", "1/5", "3/10"}, 3, 3, Kind::Unique, {"1/10", "1/5", "3/10"}, {}},
    {"1E400 and 1E-400", {{"1E400", "0", "0"}, {"0", "1E-400", "0"}, {"0", "0", "1"}}, {"1", "1", "-1E-400"}, '.',
     "1", {Pow10(-400), Pow10(400), "-" + Pow10(-400)}, 3, 3, Kind::Unique,
     {Pow10(-400), Pow10(400), "-" + Pow10(-400)}, {}},
    {"rank 2, consistent", {{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "0", "1"}}, {"3", "0", "3"}, '.', "0",
     {"0", "0", "0"}, 2, 2, Kind::Infinite, {}, {2}},
    {"rank 2, inconsistent", {{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "0", "1"}}, {"1", "0", "5"}, '.', "0",
     {"4", "4", "-8"}, 2, 3, Kind::None, {}, {}},
    {"x + y = 1, z = 2, 2x + 2y + z = 4", {{"1", "1", "0"}, {"0", "0", "1"}, {"2", "2", "1"}}, {"1", "2", "4"}, '.',
     "0", {"0", "0", "0"}, 2, 2, Kind::Infinite, {}, {1}},
    {"rank 1, consistent", {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}}, {"1", "2", "3"}, '.', "0",
     {"0", "0", "0"}, 1, 1, Kind::Infinite, {}, {1, 2}},
    {"x + y + z = 1, 2, 3: every determinant zero", {{"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}},
     {"1", "2", "3"}, '.', "0", {"0", "0", "0"}, 1, 2, Kind::None, {}, {}},
    {"zeros, b zero", {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}, {"0", "0", "0"}, '.', "0", {"0", "0", "0"},
     0, 0, Kind::Infinite, {}, {0, 1, 2}},
    {"zeros, b nonzero but tiny", {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}, {"0", "0", "1E-400"}, '.', "0",
     {"0", "0", "0"}, 0, 1, Kind::None, {}, {}},
};

// A · x for x given as one value per unknown.
std::vector<Rational> Apply(const linalg::Matrix& a, const std::vector<Rational>& x) {
    // The elements start at zero, which the sums below rely on. The result has one value per row
    // of a, and x must have one per column.
    std::vector<Rational> product(static_cast<size_t>(a.Rows()));
    for (int i = 0; i < a.Rows(); ++i)
        for (int j = 0; j < a.Columns(); ++j) product[i] += a(i, j) * x[j];
    return product;
}

// A solution is a constant part plus each parameter times a direction. It solves A · x = b for
// every value of the parameters exactly when the constant part solves it and A takes each
// direction to zero. For x + 2y = 3, 2x + 4y = 6 with y free, the constant part (3, 0) gives (3,
// 6) and the direction (−2, 1) gives (0, 0). A unique solution has no parameters, so just the
// first check runs.
void ExpectSolves(const LinearSystem& system, const Solution& solution) {
    const int order = system.Order();
    std::vector<Rational> constants;
    for (const auto& unknown : solution.unknowns) constants.push_back(unknown.constant);
    EXPECT_EQ(Apply(system.A(), constants), system.B()) << "the constant part does not solve the system";

    for (size_t k = 0; k < solution.freeUnknowns.size(); ++k) {
        SCOPED_TRACE("parameter " + std::to_string(k));
        std::vector<Rational> direction;
        for (const auto& unknown : solution.unknowns) {
            // Guards the index on the next line. A failure leaves this function alone, and the
            // caller goes on.
            ASSERT_EQ(unknown.coefficients.size(), solution.freeUnknowns.size());
            direction.push_back(unknown.coefficients[k]);
        }
        EXPECT_EQ(Apply(system.A(), direction), std::vector<Rational>(static_cast<size_t>(order)))
            << "moving the parameter leaves the solution set";
        // The free unknown must read 0 + 1·parameter k with no other parameter in it. The product
        // check cannot see this by itself: a direction of all zeros would also pass it.
        linalg::AffineExpression parameterAlone{0, std::vector<Rational>(solution.freeUnknowns.size())};
        parameterAlone.coefficients[k] = 1;
        EXPECT_EQ(solution.unknowns[solution.freeUnknowns[k]], parameterAlone) << "a free unknown is its parameter";
    }
}

// The kind is asserted first because the other fields are read according to it: a wrong kind would
// compare values that do not belong together. Both the methods and the reference are judged here,
// so they answer to the same rules.
void ExpectAnswer(const SystemCase& row, const LinearSystem& system, const Solution& solution) {
    ASSERT_EQ(solution.kind, row.kind);
    switch (row.kind) {
    case Kind::Unique:
        ASSERT_EQ(solution.unknowns.size(), row.values.size());
        for (size_t j = 0; j < row.values.size(); ++j) EXPECT_EQ(solution.unknowns[j].constant, Q(row.values[j].c_str())) << j;
        // Substituting also tests the row itself: a mistyped value in the table cannot agree with
        // both the comparison above and the equations.
        ExpectSolves(system, solution);
        break;
    case Kind::Infinite:
        EXPECT_EQ(solution.freeUnknowns, row.freeUnknowns);
        // Order() counts equations. It can stand for the number of unknowns here because the
        // systems in the table are square.
        ASSERT_EQ(solution.unknowns.size(), static_cast<size_t>(system.Order()));
        ExpectSolves(system, solution);
        break;
    case Kind::None:
        EXPECT_TRUE(solution.unknowns.empty());
        break;
    }
}

// The user's path: every method of the table that fits the shape, through
// Work, on the entries as typed; each value it finds is the table's.
TEST(Systems, EveryMethodThroughWork) {
    // Methods come from MethodTable(), so one added there is run on each row without a change
    // here.
    for (const auto& row : kSystems) {
        const LinearSystem system = LinearSystem::FromTexts(row.a, row.b, row.separator);
        for (const linalg::MethodRow& method : linalg::MethodTable()) {
            // Order() is the number of equations. The rows of the table are square, so nothing is
            // skipped now; the condition matters once a rectangular row is added.
            if (method.shape == linalg::Shape::Square && system.Order() != system.Unknowns()) continue;
            SCOPED_TRACE(std::to_string(row.a.size()) + "x" + std::to_string(row.a.size()) + " " + row.name + ", " +
                         method.commandName);
            const linalg::Outcome outcome = linalg::Work(method.method, {row.a, row.b}, row.separator).Result();
            // A method that does not find the determinant leaves it empty and is not failed for
            // that, but a value that is given must be right.
            if (outcome.determinant) {
                EXPECT_EQ(*outcome.determinant, Q(row.determinant.c_str()));
            }
            if (method.rightHandSide == linalg::RightHandSide::Needed) {
                ASSERT_TRUE(outcome.solution);
                ExpectAnswer(row, system, *outcome.solution);
            }
            // What remains is particular to a method. Rank reports both ranks, so it falls through
            // to the check of rank A that it shares with the two eliminations; methods under
            // default are covered by the checks above.
            switch (method.method) {
            case linalg::Method::Rank:
                EXPECT_EQ(outcome.rankAugmented, row.rankAugmented);
                [[fallthrough]];
            case linalg::Method::Gauss:
            case linalg::Method::GaussJordan:
                EXPECT_EQ(outcome.rankA, row.rankA);
                break;
            case linalg::Method::Inverse:
                // Reached for the singular matrices of the table too, so both sides must also
                // agree on how a missing inverse is expressed.
                EXPECT_EQ(outcome.matrix, reference::Inverse(system.A()));
                break;
            case linalg::Method::Transpose:
                EXPECT_EQ(outcome.matrix, linalg::Transpose(system.A()));
                break;
            default:
                break;
            }
        }
    }
}

// The independent reference agrees with the table, so the table is right.
TEST(Systems, TheReferenceAgrees) {
    for (const auto& row : kSystems) {
        SCOPED_TRACE(std::to_string(row.a.size()) + "x" + std::to_string(row.a.size()) + " " + row.name);
        const LinearSystem system = LinearSystem::FromTexts(row.a, row.b, row.separator);

        const Rational determinant = reference::Determinant(system.A());
        EXPECT_EQ(determinant, Q(row.determinant.c_str()));
        const auto cramer = reference::CramerDeterminants(system);
        // The lengths must match before the loop, which indexes the table by the reference's
        // count.
        ASSERT_EQ(cramer.size(), row.cramerDeterminants.size());
        for (size_t j = 0; j < cramer.size(); ++j) EXPECT_EQ(cramer[j], Q(row.cramerDeterminants[j].c_str())) << j;

        const auto elimination = reference::SolveByGaussJordan(system);
        EXPECT_EQ(elimination.rankA, row.rankA);
        EXPECT_EQ(elimination.rankAugmented, row.rankAugmented);
        // The ranks are computed again by a separate function and must match the same table values
        // as those the elimination has counted along the way.
        EXPECT_EQ(reference::Rank(system.A()), row.rankA);
        EXPECT_EQ(reference::Rank(system.Augmented()), row.rankAugmented);
        ExpectAnswer(row, system, elimination.solution);
        // The division needs a determinant other than zero, which a square system has exactly when
        // its solution is unique. For x + 2y = 1, 3x + 4y = 0 it gives 4/(−2) = −2 and −3/(−2) =
        // 3/2.
        if (row.kind == Kind::Unique) {
            for (size_t j = 0; j < cramer.size(); ++j)
                EXPECT_EQ(elimination.solution.unknowns[j].constant, cramer[j] / determinant) << "Cramer's rule disagrees";
        }
    }
}

// The message names the cell or field, quotes the entry and says how numbers
// are written, with the separator in use.
TEST(Systems, ABadEntryFailsWithAMessageNamingItsPlace) {
    // Readable coefficients for the rows whose fault lies in b, so the message must name a field
    // and not a cell.
    const std::vector<Texts> good = {{"1", "2"}, {"3", "4"}};
    const std::string kHowPoint = " Число записують цілим (12), десятковим дробом (-0.5, 1.5E-3) або звичайним дробом (1/3).";
    const std::string kHowComma = " Число записують цілим (12), десятковим дробом (-0,5, 1,5E-3) або звичайним дробом (1/3).";
    struct BadEntry {
        std::vector<Texts> a;
        Texts b;
        char separator;
        std::string message;  // UTF-8
    };
    // Places are counted from one, row before column, so a32 is the second entry of the third row.
    // An entry is quoted as typed, with its leading space. The hint about the separator appears
    // when the other one was used. 1E1000000 is refused because written out it is a one and
    // 1000000 zeros, one digit over the limit.
    const BadEntry kBadEntries[] = {
        {{{"1", "2"}, {"3", "4,5"}}, {"1", "2"}, '.',
         "Клітинка a22 матриці A: «4,5» не є числом: дробову частину тут відділяють крапкою «.»." + kHowPoint},
        {{{"1", "2"}, {"3", "4.5"}}, {"1", "2"}, ',',
         "Клітинка a22 матриці A: «4.5» не є числом: дробову частину тут відділяють комою «,»." + kHowComma},
        {{{"1", ""}, {"3", "4"}}, {"1", "2"}, '.', "Клітинка a12 матриці A: «» не є числом." + kHowPoint},
        {good, {"1", "1E1000000"}, '.',
         "Поле b2: «1E1000000» задовге: записане повністю, без E, воно має понад 1000000 цифр, а більше цифр число "
         "мати не може." + kHowPoint},
        {good, {" 1 e3", "2"}, '.', "Поле b1: « 1 e3» не є числом." + kHowPoint},
        {good, {"1", "2/0"}, '.', "Поле b2: у дробі «2/0» знаменник дорівнює нулю." + kHowPoint},
        {{{"1", "2", "3"}, {"4", "5", "6"}, {"7", "1/0", "9"}}, {"1", "2", "3"}, '.',
         "Клітинка a32 матриці A: у дробі «1/0» знаменник дорівнює нулю." + kHowPoint},
        // The coefficients are read before the right-hand sides.
        {{{"1", "2"}, {"3", "x"}}, {"y", "2"}, '.', "Клітинка a22 матриці A: «x» не є числом." + kHowPoint},
    };
    for (const auto& entry : kBadEntries) {
        SCOPED_TRACE(entry.message);
        // The exception is caught by hand because its text is compared, not just its type.
        // ADD_FAILURE does not stop the loop, so the other entries are still tried.
        try {
            LinearSystem::FromTexts(entry.a, entry.b, entry.separator);
            ADD_FAILURE() << "accepted";
        } catch (const EConvertError& e) {
            // The message arrives in Windows-1251 while the expected text is UTF-8, so it is
            // converted before comparing.
            EXPECT_EQ(rtl::Utf8FromWin1251(e.Message()), entry.message);
        }
    }
}

// The algebra sets no largest size: any m × n from 1 × 1, one b per equation.
TEST(Systems, AnySizeWithOneRightHandSidePerEquation) {
    // Zero matrices are enough, since the constructor judges the shape and not whether a solution
    // exists. The 2 × 3 case takes two constants: they are counted by equations, not by unknowns.
    EXPECT_NO_THROW(LinearSystem(linalg::Matrix(1, 1), {0}));
    EXPECT_NO_THROW(LinearSystem(linalg::Matrix(7, 7), std::vector<linalg::Rational>(7)));
    EXPECT_NO_THROW(LinearSystem(linalg::Matrix(2, 3), {0, 0}));
    EXPECT_THROW(LinearSystem(linalg::Matrix(0, 0), {}), std::invalid_argument);
    EXPECT_THROW(LinearSystem(linalg::Matrix(2, 2), {0, 0, 0}), std::invalid_argument);
    // Rows of unequal length are an error of shape and give std::invalid_argument, whereas an
    // unreadable entry gives EConvertError.
    EXPECT_THROW(LinearSystem::FromTexts({{"1", "2"}, {"3"}}, {"1", "2"}, '.'), std::invalid_argument);
}

// Transpose and inverse need A alone: its texts are read without any b.
TEST(Systems, CoefficientMatrixAlone) {
    // The separator works as it does for a whole system: with a comma "0,5" is exactly 1/2, and
    // "4.5" in the next check is refused.
    EXPECT_EQ(linalg::CoefficientMatrixFromTexts({{"1", "0,5"}, {"-3", "1E2"}}, ','),
              (linalg::Matrix{{1, Q("1/2")}, {-3, 100}}));
    EXPECT_THROW(linalg::CoefficientMatrixFromTexts({{"1", "2"}, {"3", "4.5"}}, ','), EConvertError);
    // A matrix read alone may be rectangular, since a transpose does not need a square one. An
    // empty list of rows or rows of unequal length are still refused below.
    EXPECT_EQ(linalg::CoefficientMatrixFromTexts({{"1", "2", "3"}, {"4", "5", "6"}}, '.'),
              (linalg::Matrix{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_THROW(linalg::CoefficientMatrixFromTexts({}, '.'), std::invalid_argument);
    EXPECT_THROW(linalg::CoefficientMatrixFromTexts({{"1", "2"}, {"3"}}, '.'), std::invalid_argument);
}

}  // namespace
