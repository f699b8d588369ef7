/*
 * Holds linalg::GenerateVariants and linalg::VariantsJson to what a VariantRequest asks. Tables of
 * shapes are turned into requests, and the systems that come back are judged by ranks,
 * denominators and text keys computed here, not by what the generator reports of itself. The
 * solution a variant carries is also rewritten as a student's answer and handed to
 * linalg::CheckAnswer, so generator and checker have to agree. Further tests fix the JSON for
 * given seeds, go to the ends of the permitted ranges and list requests that must end in
 * std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

#include "companion/linalg/AnswerCheck.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Variants.h"

using linalg::Solution;
using linalg::VariantKind;
using linalg::VariantRequest;

namespace {

// One request in short form. The rank is 0 in the rows of the other kinds, and Request passes it
// on as it stands.
struct Shape {
    int rows, columns;
    VariantKind kind;
    int rank;  // for VariantKind::Rank
    int denominator;
    std::uint64_t seed;
};

// The sizes run from 1 x 1 to 6 x 6 and include systems with more equations than unknowns (5 x 3,
// 6 x 5) and with fewer (3 x 4, 1 x 3). The Rank row 6 x 5 asks for rank 5, the most that five
// columns allow.
const Shape kShapes[] = {
    {1, 1, VariantKind::Unique, 0, 1, 1},    {2, 2, VariantKind::Unique, 0, 3, 7},
    {3, 3, VariantKind::Unique, 0, 1, 42},   {6, 6, VariantKind::Unique, 0, 4, 2026},
    {5, 3, VariantKind::Unique, 0, 2, 5},    {2, 2, VariantKind::None, 0, 1, 1},
    {3, 4, VariantKind::None, 0, 2, 9},      {6, 6, VariantKind::None, 0, 1, 3},
    {1, 3, VariantKind::Infinite, 0, 1, 4},  {3, 3, VariantKind::Infinite, 0, 1, 11},
    {4, 6, VariantKind::Infinite, 0, 2, 12}, {6, 6, VariantKind::Infinite, 0, 1, 13},
    {4, 4, VariantKind::Rank, 2, 1, 21},     {6, 5, VariantKind::Rank, 5, 3, 22},
    {3, 6, VariantKind::Rank, 3, 1, 23},     {6, 6, VariantKind::Rank, 1, 1, 24},
};

// Used for the failure trace alone. The denominator is not part of the text, so look it up in the
// table by the size and the seed.
std::string Describe(const Shape& shape) {
    return std::to_string(shape.rows) + "x" + std::to_string(shape.columns) + " kind " +
           std::to_string(static_cast<int>(shape.kind)) + " rank " + std::to_string(shape.rank) + " seed " +
           std::to_string(shape.seed);
}

// The entry range, allFractional, distinctAnswers and allowTrivial stay at the defaults of
// VariantRequest, so the tests built on this function also depend on those defaults.
VariantRequest Request(const Shape& shape, int count) {
    VariantRequest request;
    request.count = count;
    request.rows = shape.rows;
    request.columns = shape.columns;
    request.kind = shape.kind;
    request.rank = shape.rank;
    request.denominator = shape.denominator;
    request.seed = shape.seed;
    return request;
}

// Every variant: of the kind and rank asked, entries in range, right-hand
// sides whole, every equation with an unknown and none repeated, answers within the bound (and fractional in a fair share when
// the bound allows), distinct, and its answer the one the checker accepts.
TEST(Variants, DistinctAndExactlyOfTheKindAsked) {
    constexpr int kCount = 8;
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Describe(shape));
        const auto variants = linalg::GenerateVariants(Request(shape, kCount));
        ASSERT_EQ(variants.size(), static_cast<size_t>(kCount));
        std::set<std::string> seen;
        int fractional = 0;  // variants with a fraction in the answer
        for (const auto& variant : variants) {
            const auto& system = variant.system;
            ASSERT_EQ(system.Order(), shape.rows);
            ASSERT_EQ(system.Unknowns(), shape.columns);
            // Both ranks are computed anew from the matrices. By the Rouché–Capelli theorem they
            // decide the kind: the system has a solution exactly when the two are equal, and just
            // one when they also equal the number of unknowns.
            const int rankA = linalg::Rank(system.A());
            const int rankAugmented = linalg::Rank(system.Augmented());
            EXPECT_EQ(rankA, variant.rank);
            switch (shape.kind) {
            // With more equations than unknowns, as in 5 x 3, a full column rank does not yet make
            // the system consistent. That part rests on the CheckAnswer call at the end of the
            // loop.
            case VariantKind::Unique: EXPECT_EQ(rankA, shape.columns); break;
            // Appending one column raises a rank by at most 1, so an inconsistent system has
            // exactly rankA + 1 here.
            case VariantKind::None: EXPECT_EQ(rankAugmented, rankA + 1); break;
            case VariantKind::Infinite:
                EXPECT_LT(rankA, shape.columns);
                EXPECT_EQ(rankAugmented, rankA);
                break;
            case VariantKind::Rank:
                EXPECT_EQ(rankA, shape.rank);
                EXPECT_EQ(rankAugmented, rankA);
                break;
            }
            // The whole system as text: coefficients end in "," and right-hand sides in ";", so
            // neighbouring numbers cannot run together (1, 12 against 11, 2). The size is the same
            // for all variants of a shape and needs no place in the key.
            std::string key;
            for (int i = 0; i < shape.rows; ++i)
                for (int j = 0; j < shape.columns; ++j) {
                    const auto& entry = system.A()(i, j);
                    EXPECT_EQ(entry.get_den(), 1);
                    // These bounds are literals, while the request leaves the range at its
                    // default. A wider default has to be followed here.
                    EXPECT_TRUE(entry >= -9 && entry <= 9) << entry.get_str();
                    key += entry.get_str() + ",";
                }
            for (const auto& value : system.B()) {
                EXPECT_EQ(value.get_den(), 1) << "a right-hand side " << value.get_str();
                key += value.get_str() + ";";
            }
            // Compares the equations of one system as written: 1,2,3 twice is a repeat, but 1,2,3
            // beside 2,4,6 is not. Multiples are caught by rank only where the kind asks for full
            // row rank.
            std::set<std::string> equations;
            for (int i = 0; i < shape.rows; ++i) {
                std::string equation;
                bool withUnknown = false;
                for (int j = 0; j < shape.columns; ++j) {
                    equation += system.A()(i, j).get_str() + ",";
                    withUnknown = withUnknown || system.A()(i, j) != 0;
                }
                EXPECT_TRUE(withUnknown) << "equation " << i + 1 << " of variant " << variant.number << " has no unknown";
                EXPECT_TRUE(equations.insert(equation + system.B()[i].get_str()).second)
                    << "equation " << i + 1 << " of variant " << variant.number << " repeats another";
            }
            EXPECT_TRUE(seen.insert(key).second) << "a repeated variant " << variant.number;

            // Rewrites the generator's solution in the form a student would hand in, so that the
            // checker can judge it.
            linalg::StudentAnswer answer;
            answer.none = variant.solution.kind == Solution::Kind::None;
            bool fraction = false;
            for (const auto& unknown : variant.solution.unknowns) {
                fraction = fraction || unknown.constant.get_den() != 1;
                answer.constant.push_back(unknown.constant);
                // The bound holds for each number by itself, not for their common denominator:
                // with a bound of 3, the values 1/2 and 1/3 both pass although together they need
                // 6.
                EXPECT_LE(unknown.constant.get_den(), shape.denominator);
                for (const auto& c : unknown.coefficients) EXPECT_LE(c.get_den(), shape.denominator);
            }
            // The solution keeps its coefficients by unknown, the answer by free unknown, so this
            // is a transposition: directions[k][i] is the coefficient of free unknown k in unknown
            // i. With 3 unknowns, 2 of them free, it makes two vectors of length 3. With no free
            // unknown the list stays empty.
            answer.directions.assign(variant.solution.freeUnknowns.size(), {});
            for (size_t k = 0; k < answer.directions.size(); ++k)
                for (const auto& unknown : variant.solution.unknowns) answer.directions[k].push_back(unknown.coefficients[k]);
            EXPECT_TRUE(linalg::CheckAnswer(system, answer).Right());
            fractional += fraction;
        }
        // A bound above 1 asks for fractions: a fair share of the answers has them.
        if (shape.denominator > 1 && shape.kind != VariantKind::None) {
            // With kCount = 8 this asks for at least 2 variants that have a fraction among their
            // constants. Fractions that occur only in the coefficients of free unknowns are not
            // counted.
            EXPECT_GE(fractional, kCount / 4);
        }
    }
}

TEST(Variants, TheSameSeedGivesTheSameJsonAndAnotherSeedOther) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(Describe(shape));
        // Generates from the beginning at each call, so two equal results also show that no random
        // state is carried over from one call to the next.
        const auto json = [&](std::uint64_t seed) {
            Shape seeded = shape;
            seeded.seed = seed;
            return linalg::VariantsJson(seed, linalg::GenerateVariants(Request(seeded, 4)));
        };
        EXPECT_EQ(json(shape.seed), json(shape.seed));
        if (shape.rows * shape.columns > 1) {
            EXPECT_NE(json(shape.seed), json(shape.seed + 1));
        }
    }
}

// The numbers depend only on the seed: a fixed JSON, held here, must come
// out on every machine and with every standard library. (The draw that gave
// 4x₂ = −18 as an equation is passed over: it hands over x₂.)
TEST(Variants, JsonIsTheSameOnEveryMachine) {
    VariantRequest request;
    request.count = 2;
    request.rows = request.columns = 2;
    request.denominator = 2;
    request.seed = 7;
    // The kind is left at its default and must print as unique. The held numbers can be checked by
    // hand: −9·(−5) − 3·(−5) = 60 in the first variant, −7·5 − 4·(9/2) = −53 in the second. A
    // change in the order or number of the random draws can alter this text even when the variants
    // remain correct.
    EXPECT_EQ(linalg::VariantsJson(7, linalg::GenerateVariants(request)), 
              "{\"seed\": 7, \"variants\": [\n"
              "  {\"number\": 1, \"matrix\": [[\"-9\", \"-3\"], [\"1\", \"6\"]], \"rhs\": [\"60\", \"-35\"], "
              "\"kind\": \"unique\", \"rank\": 2, \"answer\": {\"x\": [\"-5\", \"-5\"]}},\n"
              "  {\"number\": 2, \"matrix\": [[\"-7\", \"-4\"], [\"-5\", \"-6\"]], \"rhs\": [\"-53\", \"-52\"], "
              "\"kind\": \"unique\", \"rank\": 2, \"answer\": {\"x\": [\"5\", \"9/2\"]}}\n"
              "]}\n");
}

TEST(Variants, JsonOfEachKindOfAnswer) {
    VariantRequest request;
    request.rows = 2;
    request.columns = 3;
    request.kind = VariantKind::Infinite;
    const std::string infinite = linalg::VariantsJson(1, linalg::GenerateVariants(request));
    EXPECT_NE(infinite.find("\"kind\": \"infinite\""), std::string::npos) << infinite;
    // The searched texts stop at the opening quote of the first number, so they hold the structure
    // of the answer (one list of constants, a list of lists for the directions) and not its
    // values.
    EXPECT_NE(infinite.find("\"answer\": {\"constant\": [\""), std::string::npos) << infinite;
    EXPECT_NE(infinite.find("\"directions\": [[\""), std::string::npos) << infinite;
    request.kind = VariantKind::None;
    const std::string none = linalg::VariantsJson(1, linalg::GenerateVariants(request));
    // Rank 1 is the largest an inconsistent 2 x 3 system can have: its augmented matrix has two
    // rows, so rank 2 at most, and A must stay one below.
    EXPECT_NE(none.find("\"kind\": \"none\", \"rank\": 1, \"answer\": \"none\"}"), std::string::npos) << none;
}

// The extremes a request may name: every int an entry, answers in hundredths.
TEST(Variants, TheWidestRangeAndTheLargestDenominatorAreMet) {
    VariantRequest request;
    request.count = 4;
    // The difference between these ends is 4294967295 for a 32-bit int, which an int cannot hold,
    // so the width of the range has to be worked out in a wider type.
    request.lowestEntry = std::numeric_limits<int>::min();
    request.highestEntry = std::numeric_limits<int>::max();
    request.denominator = 100;
    for (const auto& variant : linalg::GenerateVariants(request)) {
        for (const auto& value : variant.system.B()) EXPECT_EQ(value.get_den(), 1) << value.get_str();
        for (const auto& unknown : variant.solution.unknowns) EXPECT_LE(unknown.constant.get_den(), 100);
    }
}

TEST(Variants, RefusesWhatCannotBeMet) {
    // Every case starts from a fresh default request, 3 x 3 as the cases show, and alters only
    // what makes it impossible. EXPECT_THROW wants std::invalid_argument or a class derived from
    // it; another exception fails the test.
    const auto refused = [](auto change) {
        VariantRequest request;
        change(request);
        EXPECT_THROW(linalg::GenerateVariants(request), std::invalid_argument);
    };
    refused([](VariantRequest& r) { r.rows = 7; });
    refused([](VariantRequest& r) { r.columns = 0; });
    refused([](VariantRequest& r) { r.count = 0; });
    refused([](VariantRequest& r) { r.rows = 2; });  // one solution of 2 equations in 3 unknowns
    // One equation in one unknown has no solution only as 0x = b, and infinitely many only as 0x =
    // 0. Both lack an unknown, which the first test forbids.
    refused([](VariantRequest& r) { r.rows = 1, r.columns = 1, r.kind = VariantKind::None; });
    refused([](VariantRequest& r) { r.rows = 1, r.columns = 1, r.kind = VariantKind::Infinite; });
    refused([](VariantRequest& r) { r.kind = VariantKind::Rank, r.rank = 4; });
    refused([](VariantRequest& r) { r.lowestEntry = 2, r.highestEntry = 1; });
    refused([](VariantRequest& r) { r.denominator = 0; });
    refused([](VariantRequest& r) { r.denominator = 101; });
    // Asks for 50 different systems when the single coefficient can only be 1 or 2. The request is
    // well formed, so the refusal depends on how many distinct variants can be found.
    refused([](VariantRequest& r) { r.rows = r.columns = 1, r.lowestEntry = 1, r.highestEntry = 2, r.count = 50; });
}

}  // namespace

namespace {

// A system as a teacher compares two: each equation divided by its first
// nonzero number, the equations as a set (order and repeats ignored).
std::set<std::vector<linalg::Rational>> Reduced(const linalg::LinearSystem& system) {
    std::set<std::vector<linalg::Rational>> equations;
    for (int i = 0; i < system.Order(); ++i) {
        std::vector<linalg::Rational> equation;
        for (int j = 0; j < system.Unknowns(); ++j) equation.push_back(system.A()(i, j));
        equation.push_back(system.B()[i]);
        // Becomes the first nonzero number and then keeps its value. Thus 2x + 4y = 6 and −x − 2y
        // = −3 both reduce to (1, 2, 3). An equation made up of zeros alone must not come here,
        // since the division below would then be by 0.
        linalg::Rational first = 0;
        for (const auto& value : equation)
            if (first == 0) first = value;
        for (auto& value : equation) value /= first;
        equations.insert(equation);
    }
    return equations;
}

struct FairShape {
    int rows, columns;
    VariantKind kind;
    // The largest rank depends on the kind: at 2 x 2 it is 2 for Unique but 1 for Infinite and
    // None, as expectRank states.
    int rank;        // asked; 0 for the kind's largest
    int expectRank;  // what every variant must have
    int denominator;
    bool allFractional;
    bool distinctAnswers;
};

// Ten shapes a teacher asks for, 30 variants each: no two the same up to the
// order of equations and a factor, none that solves itself (b = 0, answer 0,
// an equation in one unknown), every one of the one rank, and where asked
// every answer over the denominator and no answer twice.
const FairShape kFairShapes[] = {
    {2, 2, VariantKind::Unique, 0, 2, 1, false, true},   {3, 3, VariantKind::Unique, 0, 3, 1, false, false},
    {4, 4, VariantKind::Unique, 0, 4, 2, true, true},     {6, 6, VariantKind::Unique, 0, 6, 3, true, false},
    {2, 2, VariantKind::Infinite, 0, 1, 1, false, false}, {3, 3, VariantKind::Infinite, 0, 2, 1, false, true},
    {3, 3, VariantKind::Infinite, 1, 1, 1, false, false}, {2, 2, VariantKind::None, 0, 1, 1, false, false},
    {4, 4, VariantKind::None, 2, 2, 1, false, false},     {3, 4, VariantKind::Rank, 2, 2, 2, true, false},
};

TEST(Variants, ThirtyOfEachShapeAreFairAndDistinct) {
    constexpr int kCount = 30;
    for (const FairShape& shape : kFairShapes) {
        VariantRequest request;
        request.count = kCount;
        request.rows = shape.rows;
        request.columns = shape.columns;
        request.kind = shape.kind;
        request.rank = shape.rank;
        request.denominator = shape.denominator;
        request.allFractional = shape.allFractional;
        request.distinctAnswers = shape.distinctAnswers;
        request.seed = 2026;
        SCOPED_TRACE(std::to_string(shape.rows) + "x" + std::to_string(shape.columns) + " kind " +
                     std::to_string(static_cast<int>(shape.kind)) + " rank " + std::to_string(shape.rank));
        const auto variants = linalg::GenerateVariants(request);
        ASSERT_EQ(variants.size(), static_cast<size_t>(kCount));
        // A set of sets: two variants collide when their reduced equations agree in whatever order
        // they were written.
        std::set<std::set<std::vector<linalg::Rational>>> systems;
        std::set<std::vector<linalg::Rational>> answers;
        for (const auto& variant : variants) {
            SCOPED_TRACE("variant " + std::to_string(variant.number));
            const auto& system = variant.system;
            EXPECT_EQ(linalg::Rank(system.A()), shape.expectRank);
            EXPECT_TRUE(systems.insert(Reduced(system)).second) << "the same as an earlier variant";
            bool anyB = false;
            for (const auto& value : system.B()) anyB = anyB || value != 0;
            EXPECT_TRUE(anyB) << "b = 0";
            for (int i = 0; i < system.Order(); ++i) {
                int unknowns = 0;
                for (int j = 0; j < system.Unknowns(); ++j) unknowns += system.A()(i, j) != 0;
                // An equation such as 3x = 6 gives its unknown away, so at least two nonzero
                // coefficients are required.
                EXPECT_GE(unknowns, 2) << "equation " << i + 1 << " solves itself";
            }
            // Constants and coefficients in one list, unknown by unknown, so two infinite families
            // count as the same answer only when their directions agree too.
            std::vector<linalg::Rational> answer;
            bool anyValue = false;
            // The least common denominator of the whole answer: 1/2 and 1/3 would make 6. An
            // answer in whole numbers leaves it at 1, which is how allFractional catches it.
            mpz_class denominator = 1;
            for (const auto& unknown : variant.solution.unknowns) {
                answer.push_back(unknown.constant);
                anyValue = anyValue || unknown.constant != 0;
                denominator = lcm(denominator, unknown.constant.get_den());
                for (const auto& c : unknown.coefficients) {
                    answer.push_back(c);
                    denominator = lcm(denominator, c.get_den());
                }
            }
            if (shape.kind != VariantKind::None) {
                EXPECT_TRUE(anyValue) << "the answer is 0";
            }
            if (shape.allFractional) {
                EXPECT_EQ(denominator, shape.denominator);
            }
            if (shape.distinctAnswers) {
                EXPECT_TRUE(answers.insert(answer).second) << "an answer of an earlier variant";
            }
        }
    }
}

// Asked for, the trivial ones may come: homogeneous systems among them.
TEST(Variants, TrivialOnesComeOnlyWhenAsked) {
    // Entries of −1, 0 and 1 make trivial systems all but certain: of the 48 invertible 2 x 2
    // matrices over them, only 8 contain no zero.
    VariantRequest request;
    request.count = 40;
    request.rows = request.columns = 2;
    request.lowestEntry = -1;
    request.highestEntry = 1;
    request.allowTrivial = true;
    int trivial = 0;
    for (const auto& variant : linalg::GenerateVariants(request)) {
        bool single = false;
        for (int i = 0; i < 2; ++i) single = single || variant.system.A()(i, 0) == 0 || variant.system.A()(i, 1) == 0;
        trivial += single || (variant.system.B()[0] == 0 && variant.system.B()[1] == 0);
    }
    EXPECT_GT(trivial, 0);
}

TEST(Variants, RefusesRanksAndAnswersTheKindCannotHave) {
    const auto refused = [](auto change) {
        VariantRequest request;
        change(request);
        EXPECT_THROW(linalg::GenerateVariants(request), std::invalid_argument);
    };
    refused([](VariantRequest& r) { r.kind = VariantKind::Infinite, r.rank = 3; });  // 3 x 3: at most 2
    // An inconsistent system with rank 3 would need an augmented rank of 4, and three equations
    // cannot give that.
    refused([](VariantRequest& r) { r.kind = VariantKind::None, r.rank = 3; });
    // An inconsistent system has no answer that could differ from another or be a fraction, so
    // both wishes are refused for this kind.
    refused([](VariantRequest& r) { r.kind = VariantKind::None, r.distinctAnswers = true; });
    refused([](VariantRequest& r) { r.kind = VariantKind::None, r.denominator = 2, r.allFractional = true; });
    refused([](VariantRequest& r) { r.allFractional = true; });  // a denominator of 1
    // More distinct answers are asked for than so narrow a range yields. The generator must end
    // its search with the exception and not hand back a shorter list.
    refused([](VariantRequest& r) { r.rows = r.columns = 2, r.count = 200, r.lowestEntry = 1, r.highestEntry = 3,
                                    r.distinctAnswers = true; });
}

}  // namespace
