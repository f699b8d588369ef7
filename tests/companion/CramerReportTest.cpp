// The Cramer report checked against values the test computes itself: each
// determinant by the permutation (Leibniz) formula, the ranks from the largest
// nonzero minor, the unknowns as quotients of those determinants.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "RationalLiteral.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Report.h"

using linalg::LinearSystem;
using linalg::Rational;

namespace {

using Texts = std::vector<std::string>;
using Values = std::vector<std::vector<Rational>>;

// Sums, over all permutations, the product of one entry per row, with a minus for an odd number of
// inversions. For {{2, 1}, {1, 3}} that is 2·3 - 1·1 = 5. The work grows as the factorial of the
// order, which is fine for the 2 × 2 and 3 × 3 matrices here, and no elimination is shared with
// the code under test.
Rational Leibniz(const Values& m) {
    std::vector<int> permutation(m.size());
    // next_permutation stops after the last ordering, so the start must be the ascending one or
    // some products would be skipped.
    std::iota(permutation.begin(), permutation.end(), 0);
    Rational sum = 0;
    do {
        int inversions = 0;
        for (size_t i = 0; i < permutation.size(); ++i)
            for (size_t j = i + 1; j < permutation.size(); ++j) inversions += permutation[i] > permutation[j];
        // Each inversion is a pair standing out of order; their parity is the sign of the
        // permutation.
        Rational product = inversions % 2 ? -1 : 1;
        for (size_t i = 0; i < m.size(); ++i) product *= m[i][permutation[i]];
        sum += product;
    } while (std::next_permutation(permutation.begin(), permutation.end()));
    return sum;
}

// The largest k with a nonzero k × k minor, rows and columns chosen by bit masks.
int RankByMinors(const Values& m) {
    // Needs at least one row, since the width is taken from the first.
    const int rows = int(m.size()), columns = int(m[0].size());
    int rank = 0;
    // Bit i of a mask selects row or column i. Starting from 1 leaves out the empty selection; a 3
    // × 4 augmented matrix gives 7 · 15 = 105 pairs to look at.
    for (int rowMask = 1; rowMask < (1 << rows); ++rowMask)
        for (int columnMask = 1; columnMask < (1 << columns); ++columnMask) {
            const int k = __builtin_popcount(rowMask);
            // A minor must be square, and one no larger than the rank already found cannot raise
            // it.
            if (k != __builtin_popcount(columnMask) || k <= rank) continue;
            Values minor;
            for (int i = 0; i < rows; ++i) {
                if (!(rowMask >> i & 1)) continue;
                minor.emplace_back();
                for (int j = 0; j < columns; ++j)
                    if (columnMask >> j & 1) minor.back().push_back(m[i][j]);
            }
            // k is above the current rank here, so the rank only grows. For rows (1, 1, 1) and (1,
            // 1, 2), columns 1 and 3 give 1·2 - 1·1 = 1, so the rank is 2.
            if (Leibniz(minor) != 0) rank = k;
        }
    return rank;
}

// Values as the test reads them: decimals and "p/q" by GMP's own parser.
Rational Value(std::string text) {
    // Spaces go first and a comma becomes a point, so the same reader serves both separators
    // without being told which is in use.
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    std::replace(text.begin(), text.end(), ',', '.');
    const size_t slash = text.find('/');
    // Each side is read by the same function, so "-1/7" is -1 divided by 7. The denominator must
    // not be zero.
    if (slash != std::string::npos) return Value(text.substr(0, slash)) / Value(text.substr(slash + 1));
    const size_t point = text.find('.');
    // Base 10 is named because GMP's default base takes a leading zero as octal.
    if (point == std::string::npos) return Rational(mpz_class(text, 10));
    // Dropping the point leaves an integer to be scaled back by the number of decimals: "0.25"
    // becomes "025", read as 25, over 10 to the power 4 - 1 - 1 = 2, which is 1/4.
    const std::string digits = text.substr(0, point) + text.substr(point + 1);
    return Rational(mpz_class(digits, 10)) / PowerOfTen(long(text.size() - point - 1));
}

// None stands for unequal ranks of A and (A | b), Infinite for equal ranks with a zero
// determinant.
enum class Verdict { Unique, None, Infinite };

struct CramerCase {
    const char* name;
    // Square, one inner list per equation; b has one text for each of them.
    std::vector<Texts> a;
    Texts b;
    // Used both to read the entries and to write the report. A row with "," therefore also checks
    // that commas are accepted.
    char separator;
    Verdict verdict;
};

// The system of all ones with b = (1, 2, 3) matters most for the verdict: all four determinants
// are zero, yet the ranks are 1 and 2, so it has no solution. Zero determinants alone must not be
// taken to mean infinitely many.
const CramerCase kCases[] = {
    {"2: regular", {{"2", "1"}, {"1", "3"}}, {"5", "10"}, '.', Verdict::Unique},
    {"2: negative determinant", {{"1", "2"}, {"3", "4"}}, {"1", "1"}, '.', Verdict::Unique},
    {"2: fractions in, fractions out", {{"1/2", "1/3"}, {"1/4", "-1/5"}}, {"1", "2/3"}, '.', Verdict::Unique},
    {"2: decimals with a comma", {{"0,1", "0,2"}, {"0,3", "-0,5"}}, {"1,5", "0,25"}, ',', Verdict::Unique},
    {"2: Δ = 0, inconsistent", {{"1", "1"}, {"1", "1"}}, {"1", "2"}, '.', Verdict::None},
    {"2: Δ = 0, dependent", {{"1", "2"}, {"2", "4"}}, {"3", "6"}, '.', Verdict::Infinite},
    {"2: Δ = 0 with fractions, dependent", {{"1/3", "2/3"}, {"0.5", "1"}}, {"1/6", "0.25"}, '.', Verdict::Infinite},
    {"3: regular", {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}, {"8", "-11", "-3"}, '.', Verdict::Unique},
    {"3: fractional answers", {{"3", "0", "0"}, {"1", "3", "0"}, {"0", "1", "3"}}, {"1", "1", "1"}, '.',
     Verdict::Unique},
    {"3: fractions and decimals in", {{"1/2", "0.25", "-1"}, {"2/3", "1", "0.5"}, {"1", "-1/7", "2"}},
     {"0.1", "-2/9", "3"}, '.', Verdict::Unique},
    {"3: Δ = 0, inconsistent", {{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "0", "1"}}, {"1", "0", "5"}, '.',
     Verdict::None},
    {"3: Δ = 0, every determinant zero, inconsistent", {{"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}},
     {"1", "2", "3"}, '.', Verdict::None},
    {"3: Δ = 0, dependent", {{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "0", "1"}}, {"3", "0", "3"}, '.',
     Verdict::Infinite},
    {"3: Δ = 0, decimals, two free unknowns", {{"0.5", "1", "1.5"}, {"1", "2", "3"}, {"-1/2", "-1", "-3/2"}},
     {"2.5", "5", "-5/2"}, '.', Verdict::Infinite},
};

std::vector<std::string> LinesOf(const linalg::Document& report) {
    std::vector<std::string> lines;
    for (const auto& line : report.Content()) lines.push_back(line.text);
    return lines;
}

// A whole line must match, not a part of one.
bool Contains(const std::vector<std::string>& lines, const std::string& wanted) {
    return std::find(lines.begin(), lines.end(), wanted) != lines.end();
}

// "-4 + (-4) + 3 - (-2)" as signed values; a product "(1/2)·3·(-1)" as its value.
Rational Term(std::string text) {
    Rational value = 1;
    size_t start = 0;
    for (;;) {
        const size_t dot = text.find("·", start);
        std::string factor = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Parentheses only set off negative numbers and fractions, so they go before the factor is
        // read: "(1/2)·3·(-1)" gives 1/2 · 3 · -1 = -3/2.
        factor.erase(std::remove_if(factor.begin(), factor.end(), [](char c) { return c == '(' || c == ')'; }),
                     factor.end());
        value *= Q(factor.c_str());
        if (dot == std::string::npos) return value;
        // The dot takes more than one byte in UTF-8, so the step is its size and not 1.
        start = dot + std::string("·").size();
    }
}

// Splits only at a sign with a space on both sides, so the minus of a negative number stays with
// its term: "-4 + (-4) + 3 - (-2)" gives -4, -4, 3 and 2.
std::vector<Rational> SignedTerms(const std::string& sum) {
    std::vector<Rational> terms;
    size_t start = 0;
    int sign = 1;
    for (;;) {
        const size_t plus = sum.find(" + ", start), minus = sum.find(" - ", start);
        // npos is the largest size_t, so the minimum is the nearer sign, and npos only when
        // neither is left.
        const size_t end = std::min(plus, minus);
        terms.push_back(sign * Term(sum.substr(start, end == std::string::npos ? std::string::npos : end - start)));
        if (end == std::string::npos) return terms;
        // The sign found belongs to the term after it; the one before it has just been stored.
        sign = end == minus ? -1 : 1;
        start = end + 3;
    }
}

// A reduced fraction has a finite decimal exactly when its denominator has no prime factor but 2
// and 5: 20 comes down to 1, while 3 stays. n must be positive, as zero would never leave the
// first loop.
bool HasOnlyTwosAndFives(mpz_class n) {
    while (n % 2 == 0) n /= 2;
    while (n % 5 == 0) n /= 5;
    return n == 1;
}

TEST(CramerReport, EveryDeterminantExpandedAndTheVerdictAsComputedIndependently) {
    const char* const unknowns[] = {"x", "y", "z"};
    for (const CramerCase& row : kCases) {
        SCOPED_TRACE(row.name);
        const size_t order = row.a.size();
        Values a(order), augmented(order);
        for (size_t i = 0; i < order; ++i) {
            for (const auto& text : row.a[i]) a[i].push_back(Value(text));
            // The row of A followed by its free term, which therefore sits at index order.
            augmented[i] = a[i];
            augmented[i].push_back(Value(row.b[i]));
        }
        // Index 0 holds Δ, and index j + 1 the determinant with column j replaced by b. The report
        // is expected to expand them in this same order.
        std::vector<Rational> determinants = {Leibniz(a)};
        for (size_t column = 0; column < order; ++column) {
            // A fresh copy each time, so that just one column is ever replaced.
            Values replaced = a;
            for (size_t i = 0; i < order; ++i) replaced[i][column] = augmented[i][order];
            determinants.push_back(Leibniz(replaced));
        }

        const linalg::Document report =
            linalg::CramerText(LinearSystem::FromTexts(row.a, row.b, row.separator), row.separator);
        const std::vector<std::string> lines = LinesOf(report);

        // Each determinant: its products, their values, their sum.
        std::vector<std::string> steps;
        // rfind with position 0 tests for a prefix, here five bytes long. The stacked quotients
        // start with the unknown's name or with other spacing, so their "=" signs are not
        // collected.
        for (const auto& line : lines)
            if (line.rfind("   = ", 0) == 0) steps.push_back(line.substr(5));
        // Three lines per determinant: 9 for order 2 and 12 for order 3. It must be an ASSERT,
        // because the indexing below relies on the count.
        ASSERT_EQ(steps.size(), 3 * (order + 1)) << report.Text();
        for (size_t d = 0; d <= order; ++d) {
            SCOPED_TRACE("determinant " + std::to_string(d));
            const std::vector<Rational> products = SignedTerms(steps[3 * d]);
            const std::vector<Rational> values = SignedTerms(steps[3 * d + 1]);
            // One product per permutation: 2! or 3!.
            EXPECT_EQ(products.size(), order == 2 ? 2u : 6u);
            // Compared term by term and in order, so two errors that cancel in the sum are still
            // caught.
            EXPECT_EQ(products, values);
            EXPECT_EQ(std::accumulate(values.begin(), values.end(), Rational(0)), determinants[d]);
            // Only the text up to the first space is compared, leaving room for anything written
            // after the exact value.
            EXPECT_EQ(steps[3 * d + 2].substr(0, steps[3 * d + 2].find(' ')), determinants[d].get_str());
        }

        const int rankA = RankByMinors(a), rankAugmented = RankByMinors(augmented);
        switch (row.verdict) {
        case Verdict::Unique: {
            // Ends the test here on a zero Δ, before the quotients below would divide by it.
            ASSERT_NE(determinants[0], 0);
            size_t stacked = 0;
            // Counts lines and not bars: a quotient has all its fraction bars on one line.
            for (const auto& line : lines) stacked += line.find("─") != std::string::npos;
            EXPECT_EQ(stacked, order) << "one stacked quotient per unknown";
            // The answers are the last lines, one per unknown, with this heading directly above
            // them.
            EXPECT_EQ(lines[lines.size() - order - 1], "Єдиний розв'язок:");
            for (size_t j = 0; j < order; ++j) {
                // Cramer's formula on the test's own determinants; GMP keeps the quotient reduced,
                // so its text can be matched as it stands.
                const Rational value = determinants[j + 1] / determinants[0];
                const std::string& line = lines[lines.size() - order + j];
                const std::string exact = std::string(unknowns[j]) + " = " + value.get_str();
                EXPECT_EQ(line.substr(0, exact.size()), exact);
                // The sign must appear exactly when the decimal had to be rounded: 9/5 is 1.8 and
                // goes without it, 2/3 needs it.
                const bool marked = line.find("(≈") != std::string::npos;
                EXPECT_EQ(marked, !HasOnlyTwosAndFives(value.get_den())) << line;
            }
            break;
        }
        case Verdict::None:
        case Verdict::Infinite:
            ASSERT_EQ(determinants[0], 0);
            EXPECT_TRUE(Contains(lines, "Δ = 0: правило Крамера не застосовне")) << report.Text();
            EXPECT_TRUE(Contains(lines, "Відповідь дають ранги: ранг A = " + std::to_string(rankA) +
                                            ", ранг (A | b) = " + std::to_string(rankAugmented) + "."))
                << report.Text();
            // Checks the verdict written in the table against the computed ranks: a system is
            // inconsistent exactly when adding b raises the rank.
            EXPECT_EQ(rankA != rankAugmented, row.verdict == Verdict::None);
            if (row.verdict == Verdict::None)
                EXPECT_EQ(lines.back(), "Система не має розв'язків");
            else
                EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
                    // Only the beginning is fixed, since the free unknowns named after it differ
                    // from row to row.
                    return line.rfind("Загальний розв'язок (вільні невідомі: ", 0) == 0;
                })) << report.Text();
            break;
        }
    }
}

// One report whole: the layout of a determinant and of a stacked quotient.
TEST(CramerReport, ReadsLikeATextbookPage) {
    // Δ = 2·3 - 1·1 = 5, Δx = 5·3 - 1·6 = 9 and Δy = 2·6 - 5·1 = 7. The quotients are already in
    // lowest terms, so no reduced form is drawn between fraction and decimal.
    const LinearSystem system = LinearSystem::FromTexts({{"2", "1"}, {"1", "3"}}, {"5", "6"}, '.');
    EXPECT_EQ(linalg::CramerText(system, '.').Text(),
              "Головний визначник (добуток головної діагоналі мінус добуток побічної):\n"
              "Δ  = │2  1│\n"
              "     │1  3│\n"
              "   = 2·3 - 1·1\n"
              "   = 6 - 1\n"
              "   = 5\n"
              "\n"
              "Визначник Δx: стовпець 1 замінено стовпцем вільних членів b\n"
              "Δx = │5  1│\n"
              "     │6  3│\n"
              "   = 5·3 - 1·6\n"
              "   = 15 - 6\n"
              "   = 9\n"
              "\n"
              "Визначник Δy: стовпець 2 замінено стовпцем вільних членів b\n"
              "Δy = │2  5│\n"
              "     │1  6│\n"
              "   = 2·6 - 5·1\n"
              "   = 12 - 5\n"
              "   = 7\n"
              "\n"
              "Δ ≠ 0, тож розв'язок єдиний і дається формулами Крамера:\n"
              "     Δx     9\n"
              "x = ──── = ─── = 1.8\n"
              "      Δ     5\n"
              "\n"
              "     Δy     7\n"
              "y = ──── = ─── = 1.4\n"
              "      Δ     5\n"
              "\n"
              "Єдиний розв'язок:\n"
              "x = 9/5 (1.8)\n"
              "y = 7/5 (1.4)\n");

    // Reduced when it can be, with "≈" where the decimal is rounded.
    const LinearSystem thirds = LinearSystem::FromTexts({{"3", "0"}, {"0", "-6"}}, {"2", "-4"}, ',');
    // Δ = 3·(-6) = -18 and Δx = 2·(-6) = -12, so both signs cancel and 6 divides out, leaving 2/3.
    const std::string text = linalg::CramerText(thirds, ',').Text();
    EXPECT_NE(text.find("     Δx     -12     2\n"
                        "x = ──── = ───── = ─── ≈ 0,666666666666667\n"
                        "      Δ     -18     3\n"),
              std::string::npos)
        << text;
    EXPECT_TRUE(text.ends_with("x = 2/3 (≈0,666666666666667)\ny = 2/3 (≈0,666666666666667)\n")) << text;

    // Determinants that are fractions: their quotient, then its reduced form.
    const LinearSystem fifths = LinearSystem::FromTexts({{"1/5", "0"}, {"0", "3/5"}}, {"2/5", "2/5"}, '.');
    // Δ = 1/5 · 3/5 = 3/25 and Δx = 2/5 · 3/5 = 6/25, whose quotient is the whole number 2 and
    // needs no decimal. Δy = 2/25 gives 2/3, shown reduced and then rounded.
    const std::string fractions = linalg::CramerText(fifths, '.').Text();
    EXPECT_NE(fractions.find("     Δx     6/25\n"
                             "x = ──── = ────── = 2\n"
                             "      Δ     3/25\n"
                             "\n"
                             "     Δy     2/25     2\n"
                             "y = ──── = ────── = ─── ≈ 0.666666666666667\n"
                             "      Δ     3/25     3\n"),
              std::string::npos)
        << fractions;
}

}  // namespace
