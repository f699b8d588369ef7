/*
 * Makes random linear systems with a chosen kind of solution and writes them out as JSON, task
 * sheets and answer keys. Instead of drawing a system and hoping, TryVariant starts from the rank,
 * the pivot columns and the answer, and builds A as a product P·E and b from P and the answer. It
 * then solves the finished system and drops it if the result misses the request or repeats an
 * earlier variant. GenerateVariants checks the request first and repeats such tries with one
 * seeded generator, so the order of random draws decides what a seed yields.
 */
#include "companion/linalg/Variants.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <stdexcept>
#include <utility>

#include "companion/linalg/PracticeText.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Solve.h"
#include "companion/linalg/Work.h"
#include "companion/linalg/Worked.h"

namespace linalg {

namespace {

// Tries for one variant before the request is given up as too narrow.
constexpr int kTriesPerVariant = 2000;
// Tries for one column of A = P·E to land in the range.
constexpr int kTriesPerColumn = 50;
// The integers beside the pivots of E, and the largest |value| of an answer.
constexpr int kLargestCoupling = 2;
// Bounds the value given to a pivot unknown before its numerator is drawn, so a larger denominator
// does not make the answers larger.
constexpr int kLargestAnswer = 5;
// The largest denominator a request may ask for: "simple fractions".
constexpr int kLargestDenominator = 100;

// SplitMix64 (Steele, Lea, Flood): 64 bits a call, the same everywhere.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        // The state only steps by a constant, wrapping modulo 2^64; the lines below mix a copy of
        // it, so the output never feeds back into the state.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Uniform in [lowest, highest] (a span below 2^63): draws above the
    // last whole multiple of the span are redrawn.
    std::int64_t Between(std::int64_t lowest, std::int64_t highest) {
        // The difference is taken in signed arithmetic before the cast, which is why the span must
        // stay below 2^63. Needs lowest <= highest.
        const std::uint64_t span = static_cast<std::uint64_t>(highest - lowest) + 1;
        // With a span of 10 the limit is 18446744073709551610, and the six values from there to
        // UINT64_MAX are redrawn; without this the first remainders would come up slightly more
        // often.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
        std::uint64_t draw;
        do draw = Next();
        while (draw >= limit);
        return lowest + static_cast<std::int64_t>(draw % span);
    }
    // Lets int arguments pick this overload and widens them, so both overloads consume the
    // generator in the same way.
    int Between(int lowest, int highest) {
        return static_cast<int>(Between(std::int64_t{lowest}, std::int64_t{highest}));
    }

private:
    std::uint64_t state_;
};

// Serves both a request that cannot be met and one that ran out of tries, so callers see the same
// exception type for either.
[[noreturn]] void Refuse(const std::string& reason) { throw std::invalid_argument(reason); }

// For the None and Infinite kinds a rank of 0 means the largest one possible. For 3 × 3 both give
// 2: a system without solutions needs a rank below the number of equations, or every b could be
// reached, and one with infinitely many needs a rank below the number of unknowns.
int ChooseRank(const VariantRequest& request) {
    const int m = request.rows, n = request.columns;
    switch (request.kind) {
    case VariantKind::Unique: return n;
    case VariantKind::None: return request.rank > 0 ? request.rank : std::min(m - 1, n);
    case VariantKind::Infinite: return request.rank > 0 ? request.rank : std::min(m, n - 1);
    case VariantKind::Rank: return request.rank;
    }
    return n;
}

// Runs before anything is drawn. The later steps rely on it: a rank of at least 1 that fits the
// matrix, a range that is not empty, and a denominator of at least 1, which is used as a modulus.
void CheckRequest(const VariantRequest& request) {
    const int m = request.rows, n = request.columns;
    if (request.count < 1) Refuse("Кількість варіантів має бути не менше 1.");
    if (m < 1 || m > kLargestSize || n < 1 || n > kLargestSize)
        Refuse("Розмір системи — від 1 × 1 до " + std::to_string(kLargestSize) + " × " + std::to_string(kLargestSize) + ".");
    if (request.lowestEntry > request.highestEntry) Refuse("Порожній проміжок елементів.");
    if (request.denominator < 1 || request.denominator > kLargestDenominator)
        Refuse("Найбільший знаменник відповіді — від 1 до " + std::to_string(kLargestDenominator) + ".");
    if (request.allFractional && request.denominator < 2)
        Refuse("Дробові відповіді потребують знаменника від 2: --denominator D.");
    switch (request.kind) {
    case VariantKind::Unique:
        if (m < n) Refuse("Єдиний розв'язок можливий, лише коли рівнянь не менше, ніж невідомих.");
        break;
    case VariantKind::None:
        if (m < 2) Refuse("Несумісна система потребує щонайменше двох рівнянь.");
        // 0 passes as "not given", and ChooseRank then picks the rank; the Rank kind below has no
        // such default and refuses 0.
        if (request.rank != 0 && (request.rank < 1 || request.rank > std::min(m - 1, n)))
            Refuse("Ранг несумісної системи " + std::to_string(m) + " × " + std::to_string(n) + " — від 1 до " +
                   std::to_string(std::min(m - 1, n)) + ".");
        if (request.distinctAnswers) Refuse("У несумісних систем відповідь однакова: --distinct-answers тут не підходить.");
        if (request.allFractional) Refuse("У несумісних систем немає значень, щоб бути дробовими.");
        break;
    case VariantKind::Infinite:
        if (n < 2) Refuse("Безліч розв'язків (з ненульовим рангом) потребує щонайменше двох невідомих.");
        if (request.rank != 0 && (request.rank < 1 || request.rank > std::min(m, n - 1)))
            Refuse("Ранг системи " + std::to_string(m) + " × " + std::to_string(n) +
                   " з безліччю розв'язків — від 1 до " + std::to_string(std::min(m, n - 1)) + ".");
        break;
    case VariantKind::Rank:
        if (request.rank < 1 || request.rank > std::min(m, n))
            Refuse("Ранг має бути від 1 до " + std::to_string(std::min(m, n)) + ".");
        break;
    }
}

// r pivot columns out of n, increasing, the first always column 1 (a column
// of zeros before it would leave an unknown out of every equation).
std::vector<int> ChoosePivots(int rank, int columns, Generator& random) {
    // A partial shuffle: position k takes a random one of the columns not yet chosen, and starting
    // at k = 1 leaves column 0 in its place. For rank 2 of 3 columns, drawing index 2 turns 0 1 2
    // into 0 2 1, and the pivots are 0 and 2.
    std::vector<int> all(columns);
    for (int j = 0; j < columns; ++j) all[j] = j;
    for (int k = 1; k < rank; ++k) std::swap(all[k], all[random.Between(k, columns - 1)]);
    std::vector<int> pivots(all.begin(), all.begin() + rank);
    // MakeMatrix stops at the first pivot that is not to the left of its column, so the order must
    // be increasing.
    std::sort(pivots.begin(), pivots.end());
    return pivots;
}

// The values of the r pivot unknowns: numerators over one denominator, from
// 1 (whole values) to the bound.
struct PivotValues {
    // Not reduced: 2 over 4 may stand here, and TryVariant brings each value to lowest terms.
    std::vector<std::int64_t> numerators;
    std::int64_t denominator;
};

PivotValues ChooseValues(int rank, const VariantRequest& request, Generator& random) {
    // When fractions are demanded the denominator is fixed, since a smaller draw could not give
    // the one asked for.
    const int denominator = request.allFractional ? request.denominator : random.Between(1, request.denominator);
    PivotValues values{std::vector<std::int64_t>(rank), denominator};
    // With denominator 4 the numerators run from −20 to 20, which keeps the values between −5 and
    // 5.
    for (std::int64_t& numerator : values.numerators)
        numerator = random.Between(-kLargestAnswer * values.denominator, kLargestAnswer * values.denominator);
    return values;
}

// In C++ the remainder takes the sign of the dividend: −7 % 3 is −1, and adding 3 before the
// second remainder gives 2. The modulus must be positive.
std::int64_t Modulo(std::int64_t value, std::int64_t modulus) { return (value % modulus + modulus) % modulus; }

// The x with a·x ≡ 1 (mod m), for a prime to m.
std::int64_t InverseModulo(std::int64_t a, std::int64_t m) {
    // Euclid's algorithm that keeps a·s ≡ r (mod m) for both pairs, so when r reaches 1 its s is
    // the inverse. For a = 3, m = 7 the s values go 1, −2, and −2 becomes 5: 3·5 = 15 ≡ 1. For m =
    // 1 the loop does not run and the result is 0.
    std::int64_t r0 = m, r1 = Modulo(a, m), s0 = 0, s1 = 1;
    while (r1 != 0) {
        const std::int64_t q = r0 / r1;
        r0 = std::exchange(r1, r0 - q * r1);
        s0 = std::exchange(s1, s0 - q * s1);
    }
    return Modulo(s0, m);
}

// P (m × r, entries in the range) with every row's sum of entries times the
// numerators a multiple of the denominator, so that b = P·values is whole as
// the entries are: in each row the entry at a numerator prime to the
// denominator is drawn among the range's values that make it so. False when
// no numerator is prime to the denominator or the range holds no such value.
bool MakeFactor(const VariantRequest& request, const PivotValues& values, Generator& random, Matrix& p) {
    const std::int64_t d = values.denominator;
    const std::vector<std::int64_t>& y = values.numerators;
    // With denominator 1 the first numerator always qualifies, even 0. With a larger one a 0 never
    // does, because gcd(0, d) is d.
    const auto key = std::find_if(y.begin(), y.end(), [d](std::int64_t n) { return std::gcd(n, d) == 1; });
    if (key == y.end()) return false;
    const int k = static_cast<int>(key - y.begin());
    const std::int64_t inverse = InverseModulo(*key, d);
    for (int row = 0; row < p.Rows(); ++row) {
        std::int64_t sum = 0;  // of the row's other products, modulo d
        for (int j = 0; j < p.Columns(); ++j) {
            if (j == k) continue;
            const std::int64_t entry = random.Between(request.lowestEntry, request.highestEntry);
            p(row, j) = entry;
            // Reducing at each step keeps the products small and does not change the residue.
            sum = Modulo(sum + Modulo(entry, d) * Modulo(y[j], d), d);
        }
        // Solves sum + entry·key ≡ 0 (mod d) for the entry. Take d = 4, numerators 3 and 2, and 5
        // drawn for the second column: the sum is 2, the inverse of 3 is 3, and the wanted residue
        // is −6 ≡ 2. Over the range −9 to 9 the first such entry is −6, and −6·3 + 5·2 = −8 is a
        // multiple of 4.
        const std::int64_t wanted = Modulo(-sum * inverse, d);  // the key entry's residue
        const std::int64_t first = request.lowestEntry + Modulo(wanted - request.lowestEntry, d);
        if (first > request.highestEntry) return false;
        // Steps of d keep the residue. In the same example (9 + 6) / 4 is 3, so the choice is
        // among −6, −2, 2 and 6.
        const std::int64_t entry = first + d * random.Between(std::int64_t{0}, (request.highestEntry - first) / d);
        p(row, k) = entry;
    }
    return true;
}

// A column of A may mix P's entries with factors up to 2 in size, so being in range for P does not
// settle it for A.
bool InRange(const Rational& value, const VariantRequest& request) {
    return value.get_den() == 1 && value >= request.lowestEntry && value <= request.highestEntry;
}

// A = P·E, built column by column; false when a column stays out of range.
bool MakeMatrix(const VariantRequest& request, const std::vector<int>& pivots, const Matrix& p, Generator& random,
                Matrix& a) {
    const int rank = static_cast<int>(pivots.size());
    for (int column = 0; column < request.columns; ++column) {
        const auto pivot = std::find(pivots.begin(), pivots.end(), column);
        bool placed = false;
        // Only the failing column is drawn again, not the whole matrix; that is far cheaper when
        // the range is narrow.
        for (int attempt = 0; attempt < kTriesPerColumn && !placed; ++attempt) {
            std::vector<Rational> e(rank);  // column `column` of E
            if (pivot != pivots.end()) {
                // A pivot column of E is a unit vector, so the column of A is a plain copy of one
                // column of P.
                e[pivot - pivots.begin()] = 1;
            } else {
                // Only pivots to the left of the column may contribute, which keeps E in reduced
                // echelon form. With pivots 0 and 2, column 1 gets a multiple of the first pivot
                // column only. As P has full column rank, E is then the reduced form of A, and its
                // small whole couplings are what ties the pivot unknowns to the free ones.
                for (int k = 0; k < rank && pivots[k] < column; ++k)
                    e[k] = random.Between(-kLargestCoupling, kLargestCoupling);
            }
            placed = true;
            bool zeros = true;
            for (int row = 0; row < request.rows; ++row) {
                Rational sum = 0;
                for (int k = 0; k < rank; ++k) sum += p(row, k) * e[k];
                a(row, column) = sum;
                placed = placed && InRange(sum, request);
                zeros = zeros && sgn(sum) == 0;
            }
            // A column of zeros would leave its unknown out of every equation.
            placed = placed && !zeros;
        }
        if (!placed) return false;
    }
    return true;
}

// Looks at each number by itself: 1/2 and 1/3 pass with a bound of 3, though their common
// denominator is 6. AnswerDenominator is the one that combines them.
bool AnswerWithinBound(const Solution& solution, int denominator) {
    for (const AffineExpression& unknown : solution.unknowns) {
        if (unknown.constant.get_den() > denominator) return false;
        for (const Rational& c : unknown.coefficients)
            if (c.get_den() > denominator) return false;
    }
    return true;
}

// The Rank kind leaves b solvable, so its outcome depends on the rank alone: one solution when
// every column has a pivot, infinitely many otherwise.
Solution::Kind KindOf(const VariantRequest& request, int rank) {
    switch (request.kind) {
    case VariantKind::Unique: return Solution::Kind::Unique;
    case VariantKind::None: return Solution::Kind::None;
    case VariantKind::Infinite: return Solution::Kind::Infinite;
    case VariantKind::Rank: return rank == request.columns ? Solution::Kind::Unique : Solution::Kind::Infinite;
    }
    return Solution::Kind::Unique;
}

// Equation `row` as text, "2,-1,0,5;": equal texts, equal equations.
std::string EquationKey(const LinearSystem& system, int row) {
    std::string key;
    for (int j = 0; j < system.Unknowns(); ++j) key += FractionText(system.A()(row, j)) + ",";
    return key + FractionText(system.B()[row]) + ";";
}

// The equation divided by the greatest common divisor of its (whole)
// numbers and signed so that its first coefficient is positive: equal
// texts, equations that differ by a factor.
std::string ScaledEquationKey(const LinearSystem& system, int row) {
    // Only numerators are taken, so the numbers must be whole already. InRange sees to that for A,
    // and MakeFactor's choice of entries does for b.
    std::vector<mpz_class> numbers;
    for (int j = 0; j < system.Unknowns(); ++j) numbers.push_back(system.A()(row, j).get_num());
    numbers.push_back(system.B()[row].get_num());
    // 0 is the neutral start, since gcd(0, n) is |n|.
    mpz_class divisor = 0;
    for (const mpz_class& number : numbers) divisor = gcd(divisor, number);
    const auto first = std::find_if(numbers.begin(), numbers.end(), [](const mpz_class& n) { return sgn(n) != 0; });
    // With all numbers zero the divisor is still 0, so this return must come before the division.
    if (first == numbers.end()) return "0;";
    // A negative divisor turns every sign at once: −2, 4, 6 is divided by −2 and gives 1, −2, −3.
    if (sgn(*first) < 0) divisor = -divisor;
    std::string key;
    for (const mpz_class& number : numbers) key += mpz_class(number / divisor).get_str() + ",";
    return key + ";";
}

// The system up to the order of its equations and a factor on each: the set
// of its scaled equations.
std::string Key(const LinearSystem& system) {
    // The set sorts the texts and merges equal ones, so neither the order of the equations nor a
    // repeated multiple changes the key.
    std::set<std::string> equations;
    for (int i = 0; i < system.Order(); ++i) equations.insert(ScaledEquationKey(system, i));
    std::string key;
    for (const std::string& equation : equations) key += equation;
    return key;
}

std::string AnswerKeyText(const Solution& solution) {
    std::string key;
    for (const AffineExpression& unknown : solution.unknowns) {
        key += FractionText(unknown.constant);
        for (const Rational& c : unknown.coefficients) key += "," + FractionText(c);
        key += ";";
    }
    return key;
}

// A task that gives itself away: b all zeros, the answer all zeros, or
// (with two unknowns or more) an equation in a single unknown.
bool SolvesItself(const LinearSystem& system, const Solution& solution) {
    const auto zero = [](const Rational& value) { return sgn(value) == 0; };
    if (std::all_of(system.B().begin(), system.B().end(), zero)) return true;
    // all_of is true for an empty list, so without this check a solution that lists no unknowns
    // would count as all zeros.
    if (!solution.unknowns.empty() &&
        std::all_of(solution.unknowns.begin(), solution.unknowns.end(),
                    [&](const AffineExpression& unknown) { return zero(unknown.constant); }))
        return true;
    // With one unknown every equation has a single unknown, and the test below would turn down
    // every system.
    if (system.Unknowns() < 2) return false;
    for (int i = 0; i < system.Order(); ++i) {
        int unknowns = 0;
        for (int j = 0; j < system.Unknowns(); ++j) unknowns += !zero(system.A()(i, j));
        if (unknowns == 1) return true;
    }
    return false;
}

// The least common denominator of the answer's numbers.
mpz_class AnswerDenominator(const Solution& solution) {
    // Starts at 1, so an answer in whole numbers, or one without any numbers, gives 1.
    mpz_class denominator = 1;
    for (const AffineExpression& unknown : solution.unknowns) {
        denominator = lcm(denominator, unknown.constant.get_den());
        for (const Rational& c : unknown.coefficients) denominator = lcm(denominator, c.get_den());
    }
    return denominator;
}

// Every equation has an unknown in it and none is another's copy: a task
// sheet shows no "0 = 0" and no equation twice.
bool EveryEquationCounts(const LinearSystem& system) {
    // Compares exact texts, not scaled ones: x + y = 1 and 2x + 2y = 2 may stand together, as a
    // system of lower rank needs equations that depend on others.
    std::set<std::string> equations;
    for (int i = 0; i < system.Order(); ++i) {
        bool withUnknown = false;
        for (int j = 0; j < system.Unknowns(); ++j) withUnknown = withUnknown || sgn(system.A()(i, j)) != 0;
        if (!withUnknown || !equations.insert(EquationKey(system, i)).second) return false;
    }
    return true;
}

// One try at a variant; nullopt-like false when it missed what was asked.
// What earlier variants took: their systems and, when asked, their answers.
struct Taken {
    // Keys from Key, so a new system that only reorders or rescales the equations of an earlier
    // one counts as taken.
    std::set<std::string> systems;
    std::set<std::string> answers;
};

// Draws everything afresh on each call. When it returns false, variants and taken are as they were
// and only the generator has moved on, so the caller can simply call again.
bool TryVariant(const VariantRequest& request, Generator& random, std::vector<Variant>& variants, Taken& taken) {
    const int rank = ChooseRank(request);
    const std::vector<int> pivots = ChoosePivots(rank, request.columns, random);
    const PivotValues values = ChooseValues(rank, request, random);
    Matrix p(request.rows, rank);
    // P is only partly filled when MakeFactor fails, so the order of the two tests matters. If P
    // fell short of full column rank, A = P·E would have a lower rank than the one chosen.
    if (!MakeFactor(request, values, random, p) || Rank(p) != rank) return false;
    Matrix a(request.rows, request.columns);
    if (!MakeMatrix(request, pivots, p, random, a)) return false;

    std::vector<Rational> b(request.rows);
    for (int k = 0; k < rank; ++k) {
        // b is P times the chosen values, so setting the pivot unknowns to them and the free
        // unknowns to 0 solves the system. The single terms may be fractions, but each row's sum
        // comes out whole. Unlike A, b is not held to the entry range.
        Rational value(mpz_class(values.numerators[k]), mpz_class(values.denominator));
        value.canonicalize();
        for (int row = 0; row < request.rows; ++row) b[row] += p(row, k) * value;
    }
    if (request.kind == VariantKind::None) {
        // A nudge to one right side usually breaks the system but can also land on another
        // solvable one; the comparison of kinds after Solve drops those cases.
        const int magnitude = random.Between(1, 3);
        // C++17 evaluates the right side of the assignment first, so the sign is drawn before the
        // row. Splitting this the other way round would change the variants a seed gives.
        b[random.Between(0, request.rows - 1)] += random.Between(0, 1) == 0 ? -magnitude : magnitude;
    }
    LinearSystem system(a, b);
    if (!EveryEquationCounts(system)) return false;
    // The solver starts from the finished numbers alone, so the checks below test the construction
    // as well as the request.
    SolvedSystem solved = Solve(system);
    Solution solution = std::move(solved.solution);
    if (solved.rankA != rank || solution.kind != KindOf(request, rank) ||
        !AnswerWithinBound(solution, request.denominator) ||
        (request.allFractional && AnswerDenominator(solution) != request.denominator) ||
        (!request.allowTrivial && SolvesItself(system, solution)))
        return false;
    const std::string answer = AnswerKeyText(solution);
    // Must come before the system is recorded: a system turned down for its answer would otherwise
    // remain marked as taken.
    if (request.distinctAnswers && taken.answers.count(answer)) return false;
    // The insertion is both the test and the record, which is why it stands last among the
    // conditions.
    if (!taken.systems.insert(Key(system)).second) return false;
    taken.answers.insert(answer);
    // Numbers run from 1 without gaps, since failed tries never get here. The system and solution
    // are moved away, so both keys have to be made earlier.
    variants.push_back({static_cast<int>(variants.size()) + 1, std::move(system), rank, std::move(solution)});
    return true;
}

// Numbers go out as JSON strings because a fraction such as 1/3 has no exact JSON number.
std::string Quoted(const Rational& value) { return "\"" + FractionText(value) + "\""; }

// The writer returns finished JSON for one item, so lists nest by passing a writer that calls
// JsonList itself.
template <typename Item, typename Write>
std::string JsonList(const std::vector<Item>& items, Write write) {
    std::string text = "[";
    for (size_t i = 0; i < items.size(); ++i) text += (i > 0 ? ", " : "") + write(items[i]);
    return text + "]";
}

const char* KindName(Solution::Kind kind) {
    switch (kind) {
    case Solution::Kind::Unique: return "unique";
    case Solution::Kind::None: return "none";
    case Solution::Kind::Infinite: return "infinite";
    }
    return "";
}

// The shape depends on the kind: a bare string when there is no solution, an object with "x" for a
// single one, and a constant vector with directions for infinitely many.
std::string AnswerJson(const Solution& solution) {
    if (solution.kind == Solution::Kind::None) return "\"none\"";
    std::vector<Rational> constant;
    for (const AffineExpression& unknown : solution.unknowns) constant.push_back(unknown.constant);
    if (solution.kind == Solution::Kind::Unique) return "{\"x\": " + JsonList(constant, Quoted) + "}";
    // Turns the table round: the solution stores coefficients by unknown, the JSON wants one
    // vector per free unknown. For x = 1 + 2t, y = t the constant is 1, 0 and the only direction
    // is 2, 1.
    std::vector<std::vector<Rational>> directions(solution.freeUnknowns.size());
    for (size_t k = 0; k < directions.size(); ++k)
        for (const AffineExpression& unknown : solution.unknowns) directions[k].push_back(unknown.coefficients[k]);
    return "{\"constant\": " + JsonList(constant, Quoted) + ", \"directions\": " +
           JsonList(directions, [](const std::vector<Rational>& d) { return JsonList(d, Quoted); }) + "}";
}

// "2x − y + 1/2·z = 5".
std::string EquationMarkup(const LinearSystem& system, int row) {
    std::string text;
    for (int j = 0; j < system.Unknowns(); ++j) {
        const Rational& c = system.A()(row, j);
        if (sgn(c) == 0) continue;
        // The first term carries its minus directly, while later signs stand between spaces as
        // operators; the coefficient is then written without its sign.
        text += text.empty() ? (sgn(c) < 0 ? "−" : "") : (sgn(c) < 0 ? " − " : " + ");
        // A coefficient of 1 or −1 is left out. A fraction gets a dot after it, so that the
        // unknown is not read as part of the denominator.
        if (abs(c) != 1) text += FractionText(abs(c)) + (c.get_den() == 1 ? "" : "·");
        text += UnknownName(j, system.Unknowns());
    }
    return (text.empty() ? "0" : text) + " = " + SignedFraction(system.B()[row]);
}

}  // namespace

// The same request gives the same list, because the seed is the only source of chance. Either the
// full count comes back or an exception is thrown; a partial list is never returned.
std::vector<Variant> GenerateVariants(const VariantRequest& request) {
    CheckRequest(request);
    Generator random(request.seed);
    std::vector<Variant> variants;
    Taken taken;
    while (static_cast<int>(variants.size()) < request.count) {
        // The count starts over for each variant, so a long list is not refused merely for its
        // length.
        int tries = 0;
        while (!TryVariant(request, random, variants, taken))
            if (++tries == kTriesPerVariant)
                Refuse("Не вдалося скласти " + std::to_string(request.count) +
                       " різних варіантів: розширте проміжок елементів або зменште кількість.");
    }
    return variants;
}

std::string VariantsJson(std::uint64_t seed, const std::vector<Variant>& variants) {
    std::string json = "{\"seed\": " + std::to_string(seed) + ", \"variants\": [";
    for (size_t v = 0; v < variants.size(); ++v) {
        const Variant& variant = variants[v];
        const LinearSystem& system = variant.system;
        std::vector<std::vector<Rational>> rows(system.Order());
        for (int i = 0; i < system.Order(); ++i)
            for (int j = 0; j < system.Unknowns(); ++j) rows[i].push_back(system.A()(i, j));
        // The explicit std::string makes the additions after it join strings; two character
        // pointers cannot be added.
        json += std::string(v > 0 ? "," : "") + "\n  {\"number\": " + std::to_string(variant.number) +
                ", \"matrix\": " + JsonList(rows, [](const std::vector<Rational>& r) { return JsonList(r, Quoted); }) +
                ", \"rhs\": " + JsonList(system.B(), Quoted) + ", \"kind\": \"" + KindName(variant.solution.kind) +
                "\", \"rank\": " + std::to_string(variant.rank) + ", \"answer\": " + AnswerJson(variant.solution) + "}";
    }
    return json + "\n]}\n";
}

namespace {

// "Предмет: Алгебра. Тема: Системи. Дата: 18.12.2026." with the parts given.
std::string TitleText(const SheetLayout& layout) {
    std::string text;
    // An empty part adds neither a label nor a space, so with no parts given the text is empty and
    // callers skip the line.
    const auto add = [&](const char* label, const std::string& value) {
        if (!value.empty()) text += (text.empty() ? "" : " ") + std::string(label) + ": " + value + ".";
    };
    add("Предмет", layout.subject);
    add("Тема", layout.topic);
    add("Дата", layout.date);
    return text;
}

// The lines from `first` on, but the last, kept with the next: one card.
void KeepTogether(std::vector<ReportLine>& lines, size_t first) {
    // The last line stays unmarked, otherwise every card would be tied to the next and no page
    // break could fall between them. Writing i + 1 keeps the test right for an empty list, where
    // size() − 1 would wrap round.
    for (size_t i = first; i + 1 < lines.size(); ++i) lines[i].keepWithNext = true;
}

constexpr const char* kCutLine = "- - - - - - - - - - - - - - - - - - - - - - лінія відрізу - - - - - - - - - - - - - - - - - - - - - -";
// Lines left for the working, besides one per equation.
constexpr int kRoomLines = 4;

}  // namespace

// With two variants a page, the second follows a cut line, the third opens a new page and the
// fourth follows a cut line again. A perPage of 0 or less gives neither cut lines nor forced
// breaks.
std::vector<ReportLine> TaskSheet(const std::vector<Variant>& variants, const SheetLayout& layout) {
    ReportBuilder sheet;
    const std::string title = TitleText(layout);
    for (size_t v = 0; v < variants.size(); ++v) {
        const Variant& variant = variants[v];
        const bool newPage = layout.perPage > 0 && v > 0 && v % layout.perPage == 0;
        if (layout.perPage > 0 && v > 0 && !newPage) sheet.Sentence(kCutLine);
        // Taken after the cut line, so that line is not tied to the card below it.
        const size_t first = sheet.lines.size();
        sheet.Caption("Варіант " + std::to_string(variant.number));
        sheet.lines.back().pageBreakBefore = newPage;
        if (!title.empty()) sheet.Sentence(title);
        sheet.Sentence("Прізвище, ім'я, група: ____________________________________________");
        sheet.Sentence("Розв'яжіть систему рівнянь:");
        for (int row = 0; row < variant.system.Order(); ++row) sheet.Display().Text(EquationMarkup(variant.system, row));
        // The room grows with the system: three equations leave seven blank lines. These lines
        // belong to the card and are kept together with it.
        for (int k = 0; k < variant.system.Order() + kRoomLines; ++k) sheet.Blank();
        KeepTogether(sheet.lines, first);
    }
    return sheet.lines;
}

// Writes one variant's answer on a single display line. Parameter names are made from the number
// of unknowns as well as the index, so the same count has to go to UnknownName and ParameterName.
void AnswerLine(ReportBuilder& key, const Variant& variant) {
    const Solution& solution = variant.solution;
    const int unknowns = variant.system.Unknowns();
    DisplayBuilder line = key.Display().Text("Варіант " + std::to_string(variant.number) + ":  ");
    if (solution.kind == Solution::Kind::None) {
        line.Text("немає розв'язків");
        return;
    }
    for (int j = 0; j < static_cast<int>(solution.unknowns.size()) && j < unknowns; ++j) {
        line.Text((j > 0 ? ",  " : "") + UnknownName(j, unknowns) + " = ");
        WriteExpression(line, solution.unknowns[j], [unknowns](int k) { return ParameterName(k, unknowns); });
    }
}

std::vector<ReportLine> AnswerKey(const std::vector<Variant>& variants, const SheetLayout& layout) {
    ReportBuilder key;
    key.Caption("Відповіді");
    const std::string title = TitleText(layout);
    if (!title.empty()) key.Sentence(title);
    // The remark about parameters is added once at the end, and only if some variant has
    // infinitely many solutions.
    bool general = false;
    for (const Variant& variant : variants) {
        AnswerLine(key, variant);
        general = general || variant.solution.kind == Solution::Kind::Infinite;
    }
    if (general) key.Sentence("Параметри загального розв'язку — будь-які числа.");
    return key.lines;
}

}  // namespace linalg
