#pragma once
// Variants of one task for a class: different systems A x = b of one size and
// kind, each with its answer, from a seed. The same seed gives the same
// variants on every machine and with every compiler: the numbers come from
// the program's own generator (SplitMix64) and its own mapping onto a range,
// never from the standard library's distributions, whose output each library
// defines its own way.
//
//   VariantRequest request;  // 10 unique 3 × 3, entries −9..9, integer answers
//   request.count = 10; request.rows = request.columns = 3;
//   const std::vector<Variant> variants = GenerateVariants(request);
//   VariantsJson(request.seed, variants);  // {"seed": 1, "variants": [...]}
//
// How a system is made: the answer's shape is chosen first (the rank r and
// the pivot columns, the first always the first column), a reduced row
// echelon form E with those pivots and small integers beside them, and r
// values over one denominator from 1 to the bound; then P, m × r with entries
// in the range, each row's entry at one value drawn so that the row times the
// values is whole; A = P·E (column by column, retried until A's entries are
// in the range and none is a column of zeros) and b = P·values, whole as the
// entries are, plus one nudge outside the column space for a system with no
// solutions. Every variant is then solved by Gauss–Jordan and kept only when
// it is exactly of the kind asked, with answers within the bound, with an
// unknown in every equation and no equation twice, and unlike every variant
// before it up to the order of its equations and a factor on any of them
// (2x₁ + 2x₂ = 4 is the same task as x₁ + x₂ = 2).
//
// A fair task is not one that solves itself: unless `allowTrivial` is set,
// a variant is dropped when b is all zeros, when its answer is all zeros,
// or when (with two unknowns or more) an equation holds a single unknown
// (3x₁ = −9 hands over x₁). The rank of a system with no solutions or with
// infinitely many is the largest the kind allows, so that every student
// works through as many pivots; `rank` chooses another.

#include <cstdint>
#include <string>
#include <vector>

#include "companion/linalg/Solution.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/ReportModel.h"

namespace linalg {

enum class VariantKind {
    Unique,    // rank A = n ≤ m
    None,      // rank A < rank (A | b)
    Infinite,  // consistent, rank A < n
    Rank,      // consistent with rank A = the given rank
};

struct VariantRequest {
    int count = 1;
    int rows = 3;
    int columns = 3;
    VariantKind kind = VariantKind::Unique;
    int rank = 0;  // for VariantKind::Rank; for None and Infinite 0 is the largest rank the kind allows
    int lowestEntry = -9;
    int highestEntry = 9;
    int denominator = 1;  // the largest denominator of an answer, 1 (integers) to 100
    // Every answer over exactly `denominator` (≥ 2): the least common
    // denominator of its values is the one asked, so no answer is whole.
    bool allFractional = false;
    // No two variants with the same answer (not for VariantKind::None, whose answer is always "none").
    bool distinctAnswers = false;
    bool allowTrivial = false;  // b = 0, answer 0 and one-unknown equations allowed
    std::uint64_t seed = 1;
};

struct Variant {
    int number;  // from 1
    LinearSystem system;
    int rank;
    Solution solution;
};

// Throws std::invalid_argument with a Ukrainian reason when the request
// cannot be met: a size outside 1…6, a kind the size does not allow (one
// solution needs m ≥ n, none needs m ≥ 2, infinitely many n ≥ 2), a rank
// outside 1…min(m, n) (for none below min(m − 1, n), for infinitely many
// below min(m, n − 1)), an empty range, a bound below 1, all fractional with
// a bound of 1, distinct answers for systems with none, or fewer different
// systems than asked within a fixed number of tries (a very narrow range).
std::vector<Variant> GenerateVariants(const VariantRequest& request);

// {"seed": S, "variants": [{"number": 1, "matrix": [["2", "-1"], …], "rhs":
// ["3", …], "kind": "unique", "rank": 2, "answer": {"x": ["1", "2"]}}, …]}
// where a general solution's answer is {"constant": […], "directions":
// [[…], …]} and no solution's is "none"; every number an exact text "-1/2".
std::string VariantsJson(std::uint64_t seed, const std::vector<Variant>& variants);

// How a task sheet is laid out on paper.
struct SheetLayout {
    // The title block on every variant, each part left out when empty.
    std::string subject, topic, date;
    // Variants on a page, with a cut line between them; 0: as many as fit.
    int perPage = 0;
};

// The task sheet. Each variant is a card kept on one page: "Варіант k", the
// title block, the line for the student's name and group, the system (its
// unknowns named as the worked reports name them: x, y, z up to three, then
// x₁ … x₆), and room to write the solution.
std::vector<ReportLine> TaskSheet(const std::vector<Variant>& variants, const SheetLayout& layout = {});
// The compact key: a heading, then one line per variant with its answer,
// "Варіант 3: x = 2, y = −1/2" (a general solution in t, s, u or t₁ …,
// or "немає розв'язків").
std::vector<ReportLine> AnswerKey(const std::vector<Variant>& variants, const SheetLayout& layout = {});
// That key line of one variant, for a key that goes on to work it.
void AnswerLine(ReportBuilder& key, const Variant& variant);

}  // namespace linalg
