// The reports teach as a teacher works: one small fixture per point, each
// checked on the report's steps and values (its lines, pieces and
// outcome), not on a rendering; the rendering is looked at only where the
// point is the length of what the user reads.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RationalLiteral.h"
#include "companion/linalg/Work.h"
#include "tests/companion/reference/LinalgReference.h"

namespace {

using linalg::Method;
using linalg::Piece;
using linalg::ReportLine;
using linalg::WorkedReport;
using Rows = std::vector<std::vector<std::string>>;

// A line's text pieces joined, numbers as their exact fractions: what the
// line says, before any layout.
std::string Said(const ReportLine& line) {
    std::string said;
    for (const Piece& piece : line.pieces)
        said += piece.kind == Piece::Kind::Text ? piece.text : piece.kind == Piece::Kind::Number ? piece.number.get_str() : "[M]";
    return said;
}

std::vector<std::string> AllSaid(const WorkedReport& report) {
    std::vector<std::string> lines;
    for (const ReportLine& line : report.Lines()) lines.push_back(Said(line));
    return lines;
}

bool AnyLineHas(const WorkedReport& report, const std::string& text) {
    for (const std::string& said : AllSaid(report))
        if (said.find(text) != std::string::npos) return true;
    return false;
}

// The matrices a report shows, in order.
std::vector<const linalg::MatrixBlock*> Blocks(const WorkedReport& report) {
    std::vector<const linalg::MatrixBlock*> blocks;
    for (const ReportLine& line : report.Lines())
        for (const Piece& piece : line.pieces)
            if (piece.matrix) blocks.push_back(&*piece.matrix);
    return blocks;
}

const Rows kSixBySix = {{"1", "2", "3", "4", "5", "6"}, {"2", "1", "0", "1", "2", "3"}, {"3", "0", "1", "1", "0", "2"},
                        {"4", "1", "1", "2", "1", "0"}, {"5", "2", "0", "1", "3", "1"}, {"6", "3", "2", "0", "1", "4"}};

linalg::Matrix Values(const Rows& rows) {
    linalg::Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) m(int(i), int(j)) = Q(rows[i][j].c_str());
    return m;
}

struct TeachingCase {
    const char* point;
    Method method;
    linalg::TypedEntries entries;
    linalg::Detail detail;
    std::function<void(const WorkedReport&)> check;
};

const TeachingCase kTeaching[] = {
    {"the pivot named with its value before it is scaled", Method::GaussJordan, {{{"2", "1"}, {"5", "3"}}, {"1", "2"}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "Опорний елемент 2 у 1-му стовпці: 1/2·R_1 → R_1"));
         EXPECT_TRUE(AnyLineHas(r, "Опорний елемент 1/2 у 2-му стовпці: 2·R_2 → R_2"));
     }},
    {"a 1 lower down is swapped up, the choice said in one line", Method::Gauss, {{{"2", "4"}, {"1", "3"}}, {"2", "2"}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "Опорним беремо 1 з рядка 2 (R_1 ↔ R_2): з одиницею"));
     }},
    {"back substitution puts in the values found, with the arithmetic", Method::Gauss,
     {{{"2", "4", "-2"}, {"1", "3", "1"}, {"3", "1", "2"}}, {"2", "6", "7"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         // z = 29/15 first; then y's row with z's value in it, then x's with both.
         EXPECT_TRUE(AnyLineHas(r, "15z = 29 ⇒ z = 29/15"));
         EXPECT_TRUE(AnyLineHas(r, "−2y − 4z = -10 ⇒ -2y − 4·(29/15) = -10 ⇒ -2y = -34/15 ⇒ y = -34/15 : -2 = 17/15"));
         EXPECT_TRUE(AnyLineHas(r, "x + 3y + z = 6 ⇒ x + 3·(17/15) + (29/15) = 6 ⇒ x = 2/3"));
         EXPECT_EQ(r.Result().solution->unknowns[1].constant, Q("17/15"));
     }},
    {"every pivot marked, the last one too", Method::Gauss,
     {{{"2", "4", "-2"}, {"1", "3", "1"}, {"3", "1", "2"}}, {"2", "6", "7"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         const auto blocks = Blocks(r);
         size_t mostMarked = 0;
         for (const auto* block : blocks) mostMarked = std::max(mostMarked, block->marked.size());
         EXPECT_EQ(mostMarked, 3u);
     }},
    {"the report opens with the system, then its matrix, each once", Method::Gauss,
     {{{"1", "2"}, {"3", "-1"}}, {"5", "6"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         const auto& lines = r.Lines();
         ASSERT_GE(lines.size(), 5u);
         EXPECT_EQ(Said(lines[0]), "Система рівнянь:");
         EXPECT_EQ(Said(lines[3]), "Розширена матриця системи (A | b):");
         const linalg::Matrix augmented{{1, 2, 5}, {3, -1, 6}};
         int shown = 0;
         for (const auto* block : Blocks(r)) shown += block->values == augmented;
         EXPECT_EQ(shown, 1);
     }},
    {"rank with b: both ranks and the Kronecker–Capelli conclusion", Method::Rank,
     {{{"1", "2", "3"}, {"2", "4", "6"}}, {"1", "3"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_EQ(r.Result().rankA, 1);
         EXPECT_EQ(r.Result().rankAugmented, 2);
         EXPECT_TRUE(AnyLineHas(r, "(A | b): 2; з них ненульових у частині A: 1."));
         EXPECT_TRUE(AnyLineHas(r, "система несумісна"));
     }},
    {"a consistent system with one solution is called determinate", Method::Gauss, {{{"1", "1"}, {"1", "-1"}}, {"2", "0"}},
     linalg::Detail::Short, [](const WorkedReport& r) { EXPECT_TRUE(AnyLineHas(r, "система сумісна визначена")); }},
    {"rank 0: all unknowns free, no empty brackets; the checks compare", Method::Gauss,
     {{{"0", "0"}, {"0", "0"}}, {"0", "0"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "система сумісна невизначена"));
         EXPECT_TRUE(AnyLineHas(r, "усі невідомі вільні"));
         EXPECT_FALSE(AnyLineHas(r, "()"));
         EXPECT_TRUE(AnyLineHas(r, "A·X_0 = [M] = b — правильно."));
         EXPECT_TRUE(AnyLineHas(r, "A·v_2 = [M] = 0 — правильно."));
     }},
    {"no solutions said in plain Ukrainian", Method::Gauss, {{{"1", "1"}, {"2", "2"}}, {"1", "3"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "Рядок 2 дає рівняння 0 = 1, хибне за будь-яких значень невідомих."));
         EXPECT_FALSE(AnyLineHas(r, "задовольняє"));
     }},
    {"a cofactor as (−1)^(i+j)·M_ij with its minor's value", Method::Inverse, {{{"2", "1"}, {"5", "3"}}, {}},
     linalg::Detail::Short,
     [](const WorkedReport& r) { EXPECT_TRUE(AnyLineHas(r, "M_12 = [M] = 5, A_12 = (−1)^(1+2)·5 = -5")); }},
    {"order 4: zeros made in one column by named row operations, then one expansion", Method::Determinant,
     {{{"2", "1", "3", "1"}, {"4", "1", "1", "2"}, {"1", "0", "2", "3"}, {"3", "2", "1", "5"}}, {}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "Робимо нулі в 2-му стовпці навколо a_12 = 1: R_2 − R_1 → R_2, R_4 − 2R_1 → R_4 "
                                   "(додавання до рядка кратного іншого рядка визначника не змінює):"));
         EXPECT_TRUE(AnyLineHas(r, "Розкладаємо за 2-м стовпцем: у ньому лише a_12 ≠ 0."));
         EXPECT_FALSE(AnyLineHas(r, "∑"));
         EXPECT_EQ(*r.Result().determinant,
                   reference::Determinant(Values({{"2", "1", "3", "1"}, {"4", "1", "1", "2"}, {"1", "0", "2", "3"}, {"3", "2", "1", "5"}})));
     }},
    {"the full cofactor expansion only when asked", Method::Determinant,
     {{{"2", "1", "3", "1"}, {"4", "1", "1", "2"}, {"1", "0", "2", "3"}, {"3", "2", "1", "5"}}, {}},
     linalg::Detail::Full,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "= ∑ a_ij·A_ij"));
         EXPECT_TRUE(AnyLineHas(r, "A_31 = (−1)^(3+1)·M_31"));
     }},
};

TEST(Teaching, EachPointOnASmallFixture) {
    for (const TeachingCase& c : kTeaching) {
        SCOPED_TRACE(c.point);
        c.check(linalg::Work(c.method, c.entries, '.', c.detail));
    }
}

// What a student reads: the 6 × 6 determinant in at most 120 lines, and the
// full expansion still there when asked, with the same value.
TEST(Teaching, ASixBySixDeterminantShortAndFull) {
    const auto lines = [](const WorkedReport& report) {
        const std::string text = linalg::PlainText(report, '.');
        return std::count(text.begin(), text.end(), '\n');
    };
    const WorkedReport shortReport = linalg::Work(Method::Determinant, {kSixBySix, {}}, '.');
    const WorkedReport fullReport = linalg::Work(Method::Determinant, {kSixBySix, {}}, '.', linalg::Detail::Full);
    EXPECT_LE(lines(shortReport), 120);
    EXPECT_GT(lines(fullReport), lines(shortReport));
    EXPECT_EQ(*shortReport.Result().determinant, reference::Determinant(Values(kSixBySix)));
    EXPECT_EQ(*fullReport.Result().determinant, *shortReport.Result().determinant);
}

}  // namespace
