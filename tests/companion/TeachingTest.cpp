// The reports teach as a teacher works: one small fixture per point, each
// checked on the report's steps and values (its lines, pieces and
// outcome), not on a rendering; the rendering is looked at only where the
// point is the length of what the user reads.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "RationalLiteral.h"
#include "companion/linalg/Matrix.h"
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
    // A Number piece prints through get_str, with an ASCII "-" before a negative value, while text
    // pieces may hold the typographic "−". The expected strings below therefore mix the two signs,
    // and the one used tells which kind of piece wrote it. A piece that is neither text nor number
    // becomes "[M]", so a matrix keeps its place in the line without its values.
    for (const Piece& piece : line.pieces)
        said += piece.kind == Piece::Kind::Text ? piece.text : piece.kind == Piece::Kind::Number ? piece.number.get_str() : "[M]";
    return said;
}

// Keeps one string per report line in the report's order, so an index here is also an index into
// Lines(). SaysBefore and the pivot check of the lecturer's point 8 rely on that.
std::vector<std::string> AllSaid(const WorkedReport& report) {
    std::vector<std::string> lines;
    for (const ReportLine& line : report.Lines()) lines.push_back(Said(line));
    return lines;
}

// The text may run across several pieces, since they are joined first, but it has to lie within
// one line: a sentence split over two report lines is not found.
bool AnyLineHas(const WorkedReport& report, const std::string& text) {
    for (const std::string& said : AllSaid(report))
        if (said.find(text) != std::string::npos) return true;
    return false;
}

// The matrices a report shows, in order.
std::vector<const linalg::MatrixBlock*> Blocks(const WorkedReport& report) {
    // The pointers lead into the report's own pieces, so they are good only while the report
    // lives. Nothing is copied.
    std::vector<const linalg::MatrixBlock*> blocks;
    for (const ReportLine& line : report.Lines())
        for (const Piece& piece : line.pieces)
            if (piece.matrix) blocks.push_back(&*piece.matrix);
    return blocks;
}

// A symmetric whole-number matrix. It stands above the tables because kLecturer copies it while
// the file's constants are initialized, which happens in their order of definition.
const Rows kSixBySix = {{"1", "2", "3", "4", "5", "6"}, {"2", "1", "0", "1", "2", "3"}, {"3", "0", "1", "1", "0", "2"},
                        {"4", "1", "1", "2", "1", "0"}, {"5", "2", "0", "1", "3", "1"}, {"6", "3", "2", "0", "1", "4"}};

// The width comes from rows[0], so there must be at least one row, and no row may be longer than
// the first. Q reads each string as an exact fraction, which lets the checks compare with == and
// no tolerance.
linalg::Matrix Values(const Rows& rows) {
    linalg::Matrix m(static_cast<int>(rows.size()), static_cast<int>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = 0; j < rows[i].size(); ++j) m(int(i), int(j)) = Q(rows[i][j].c_str());
    return m;
}

// One row of a test table: method, entries and detail are what Work is given, check judges the
// report it returns, and point is the trace printed with a failure.
struct TeachingCase {
    const char* point;
    Method method;
    linalg::TypedEntries entries;
    linalg::Detail detail;
    // Returns void because the ASSERT_ macros need that. A failed ASSERT_ leaves only this check,
    // and the loop in the test goes on to the next case.
    std::function<void(const WorkedReport&)> check;
};

// Determinant and Inverse take a matrix alone here, so their entries end in an empty b, written
// {}.
const TeachingCase kTeaching[] = {
    {"the pivot named with its value before it is scaled", Method::GaussJordan, {{{"2", "1"}, {"5", "3"}}, {"1", "2"}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         // Halving row 1 gives (1, 1/2 | 1/2). Then R_2 − 5R_1 leaves 3 − 5/2 = 1/2 as the second
         // pivot, which is why the next line expects a factor of 2.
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
         // After the swap the rows are x + 3y + z = 6 and −2y − 4z = −10, and clearing the last
         // one gives 15z = 29. With z = 29/15 the product is 4·29/15 = 116/15, and −10 + 116/15 =
         // −34/15. The first "−2y" is text with the typographic sign, the later "-2y" starts with
         // a number piece, so the signs must stay as they are.
         EXPECT_TRUE(AnyLineHas(
             r, "−2y − 4z = -10 ⇒ -2y − 4·29/15 = -10 ⇒ -2y − 116/15 = -10 ⇒ -2y = −10 + 116/15 = -34/15 ⇒ "
                "y = -34/15 : -2 = 17/15"));
         EXPECT_TRUE(AnyLineHas(r, "x + 3y + z = 6 ⇒ x + 3·17/15 + 29/15 = 6 ⇒ x + 16/3 = 6 ⇒ x = 6 − 16/3 = 2/3"));
         // Unknowns are counted from 0, so index 1 is y. This ties the structured outcome to the
         // value the sentence above writes.
         EXPECT_EQ(r.Result().solution->unknowns[1].constant, Q("17/15"));
     }},
    {"every pivot marked, the last one too", Method::Gauss,
     {{{"2", "4", "-2"}, {"1", "3", "1"}, {"3", "1", "2"}}, {"2", "6", "7"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         // The system has rank 3, so some matrix must carry three marks. The largest count is
         // taken because earlier matrices may show fewer; a last pivot left unmarked, having
         // nothing below it to clear, would give 2.
         const auto blocks = Blocks(r);
         size_t mostMarked = 0;
         for (const auto* block : blocks) mostMarked = std::max(mostMarked, block->marked.size());
         EXPECT_EQ(mostMarked, 3u);
     }},
    {"the report opens with the system, then its matrix, each once", Method::Gauss,
     {{{"1", "2"}, {"3", "-1"}}, {"5", "6"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         const auto& lines = r.Lines();
         // The checks index up to lines[3], so a shorter report has to stop here. The second
         // heading at index 3 leaves room for exactly two lines after the first, as many as the
         // system has equations.
         ASSERT_GE(lines.size(), 5u);
         EXPECT_EQ(Said(lines[0]), "Система рівнянь:");
         EXPECT_EQ(Said(lines[3]), "Розширена матриця системи (A | b):");
         const linalg::Matrix augmented{{1, 2, 5}, {3, -1, 6}};
         // Each comparison adds 0 or 1, so the sum counts how often the untouched (A | b) is
         // shown. Repeating it at the head of the elimination would make it 2.
         int shown = 0;
         for (const auto* block : Blocks(r)) shown += block->values == augmented;
         EXPECT_EQ(shown, 1);
     }},
    {"rank with b: both ranks and the Kronecker–Capelli conclusion", Method::Rank,
     {{{"1", "2", "3"}, {"2", "4", "6"}}, {"1", "3"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         // R_2 − 2R_1 turns the second row into (0 0 0 | 1): it is zero in A's part but not in
         // b's. Hence rank 1 for A, 2 for (A | b), and no solution.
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
         // With rank 0 the list of basic unknowns is empty, and a sentence that put that list in
         // brackets all the same would show "()".
         EXPECT_FALSE(AnyLineHas(r, "()"));
         EXPECT_TRUE(AnyLineHas(r, "A·X_0 = [M]·[M] = [M] = b — правильно."));
         // Two unknowns less rank 0 leave two free ones, so the basis has a second vector v_2 and
         // its check must be written too.
         EXPECT_TRUE(AnyLineHas(r, "A·v_2 = [M]·[M] = [M] = 0 — правильно."));
     }},
    {"no solutions said in plain Ukrainian", Method::Gauss, {{{"1", "1"}, {"2", "2"}}, {"1", "3"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         // R_2 − 2R_1 gives 0 on the left and 3 − 2·1 = 1 on the right.
         EXPECT_TRUE(AnyLineHas(r, "Рядок 2 дає рівняння 0 = 1, хибне за будь-яких значень невідомих."));
         EXPECT_FALSE(AnyLineHas(r, "задовольняє"));
     }},
    {"a cofactor as (−1)^(i+j)·M_ij with its minor's value", Method::Inverse, {{{"2", "1"}, {"5", "3"}}, {}},
     linalg::Detail::Short,
     [](const WorkedReport& r) { EXPECT_TRUE(AnyLineHas(r, "A_12 = (−1)^(1+2)·M_12 = (−1)^(1+2)·5 = -5")); }},
    {"order 4: zeros made in one column by named row operations, then one expansion", Method::Determinant,
     {{{"2", "1", "3", "1"}, {"4", "1", "1", "2"}, {"1", "0", "2", "3"}, {"3", "2", "1", "5"}}, {}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         // Column 2 holds 1, 1, 0, 2. Row 3 already has its zero, so only rows 2 and 4 are named,
         // with the factors 1 and 2.
         EXPECT_TRUE(AnyLineHas(r, "Робимо нулі в 2-му стовпці за допомогою елемента a_12 = 1: R_2 − R_1 → R_2, "
                                   "R_4 − 2R_1 → R_4 (додавання до рядка кратного іншого рядка визначника не змінює):"));
         EXPECT_TRUE(AnyLineHas(r, "Розкладаємо за 2-м стовпцем: у ньому лише один ненульовий елемент, 1 у 1-му рядку"));
         EXPECT_FALSE(AnyLineHas(r, "∑"));
         // The value is compared with one worked out separately by the reference code, so a report
         // whose wording is right but whose arithmetic is not still fails.
         EXPECT_EQ(*r.Result().determinant,
                   reference::Determinant(Values({{"2", "1", "3", "1"}, {"4", "1", "1", "2"}, {"1", "0", "2", "3"}, {"3", "2", "1", "5"}})));
     }},
    {"the full cofactor expansion only when asked", Method::Determinant,
     {{{"2", "1", "3", "1"}, {"4", "1", "1", "2"}, {"1", "0", "2", "3"}, {"3", "2", "1", "5"}}, {}},
     linalg::Detail::Full,
     [](const WorkedReport& r) {
         // In full detail the matrix is expanded as typed, with no row operations first. Row 3
         // holds its only zero, and the cofactor's sign there is (−1)^(3+1) = 1.
         EXPECT_TRUE(AnyLineHas(r, "Розкладаємо Δ за 3-м рядком"));
         EXPECT_TRUE(AnyLineHas(r, "A_31 = (−1)^(3+1)·M_31"));
     }},
};

// The lines from the caption that begins with `caption` up to the next caption.
std::vector<const ReportLine*> Section(const WorkedReport& report, const std::string& caption) {
    // The caption itself is left out, so the first element is the first line under it. The result
    // is empty when no caption begins with the given text, and callers that use front() must check
    // for that.
    std::vector<const ReportLine*> section;
    bool inside = false;
    for (const ReportLine& line : report.Lines()) {
        if (line.kind == ReportLine::Kind::Caption) {
            // The section is closed before the new caption is compared, so a second caption with
            // the same beginning ends it and does not extend it.
            if (inside) break;
            // rfind with position 0 can match only at the start of the string, which makes it a
            // prefix test.
            inside = Said(line).rfind(caption, 0) == 0;
            continue;
        }
        if (inside) section.push_back(&line);
    }
    return section;
}

// The text piece must equal `text` exactly and have the matrix right after it. That keeps "= " and
// "= −" apart, which a prefix or substring test would not. Returns the first such matrix, or
// nullptr.
const linalg::MatrixBlock* BlockAfterText(const ReportLine& line, const std::string& text) {
    for (size_t k = 0; k + 1 < line.pieces.size(); ++k)
        if (line.pieces[k].kind == Piece::Kind::Text && line.pieces[k].text == text && line.pieces[k + 1].matrix)
            return &*line.pieces[k + 1].matrix;
    return nullptr;
}

// Every determinant written under a name, "M_31,_13 = |…|": the name and the matrix.
std::vector<std::pair<std::string, linalg::Matrix>> NamedDeterminants(const WorkedReport& report) {
    std::vector<std::pair<std::string, linalg::Matrix>> named;
    for (const ReportLine& line : report.Lines())
        for (size_t k = 0; k + 1 < line.pieces.size(); ++k) {
            const Piece& text = line.pieces[k];
            const Piece& next = line.pieces[k + 1];
            // Only a matrix between determinant bars counts. The same text before a bracketed
            // matrix names the matrix, not its determinant.
            if (text.kind != Piece::Kind::Text || !next.matrix || next.matrix->frame != linalg::MatrixBlock::Frame::Bars)
                continue;
            const std::string ending = " = ";
            // The text has to be longer than " = ", so that a name is left when its three bytes
            // are cut off. A piece that is only the " = " of a chain is passed over.
            if (text.text.size() <= ending.size() || text.text.compare(text.text.size() - 3, 3, ending) != 0) continue;
            const std::string name = text.text.substr(0, text.text.size() - 3);
            // Drops expressions: "Δ = 2·M_11 = " would leave "Δ = 2·M_11", which is not a name.
            // The search goes byte by byte, so either byte of "·" (C2 B7 in UTF-8) rules a text
            // out; "Δ" (CE 94) has neither and stays.
            if (name.find_first_of(" =·") == std::string::npos) named.emplace_back(name, next.matrix->values);
        }
    return named;
}

// Compares the first line that holds each text. The position lines.size() means not found, so the
// result is false when either text is missing, and also when both first occur on the same line.
bool SaysBefore(const WorkedReport& report, const std::string& first, const std::string& then) {
    const auto lines = AllSaid(report);
    size_t firstAt = lines.size(), thenAt = lines.size();
    for (size_t k = 0; k < lines.size(); ++k) {
        if (firstAt == lines.size() && lines[k].find(first) != std::string::npos) firstAt = k;
        if (thenAt == lines.size() && lines[k].find(then) != std::string::npos) thenAt = k;
    }
    return firstAt < thenAt && thenAt < lines.size();
}

// Its determinant is −51. The tables below copy these entries, and some checks read them again to
// compute the expected values.
const linalg::TypedEntries kFourByFour = {{{"2", "1", "3", "1"}, {"4", "1", "1", "2"}, {"1", "0", "2", "3"}, {"3", "2", "1", "5"}},
                                          {"1", "2", "3", "4"}};
// Row 3 is the sum of rows 1 and 2, in b as well (2 + 1 = 3). The system is therefore consistent
// with rank 2, and 5 − 2 = 3 unknowns are free: t_1, t_2, t_3.
const linalg::TypedEntries kThreeByFive = {{{"1", "2", "-1", "3", "1"}, {"2", "4", "1", "0", "-1"}, {"3", "6", "0", "3", "0"}},
                                           {"2", "1", "3"}};

// What a lecturer reading the reports would correct, one small fixture a point.
const TeachingCase kLecturer[] = {
    {"1: a determinant is reduced with bars and \"=\", every step equal to it, the sign at the swap", Method::Cramer,
     kFourByFour, linalg::Detail::Short,
     [](const WorkedReport& r) {
         const auto section = Section(r, "Головний визначник");
         const linalg::Rational delta = reference::Determinant(Values(kFourByFour.a));
         int chained = 0;
         bool negatedAfterSwap = false;
         for (size_t k = 0; k < section.size(); ++k) {
             const ReportLine& line = *section[k];
             for (const Piece& piece : line.pieces) {
                 EXPECT_EQ(piece.text.find('~'), std::string::npos) << Said(line);
                 if (piece.matrix) EXPECT_EQ(piece.matrix->frame, linalg::MatrixBlock::Frame::Bars) << Said(line);
             }
             // Only lines made of just the sign and a matrix are links of the chain. After "= "
             // the determinant shown must be Δ itself, after "= −" its opposite, so each step is
             // checked by value and not by wording.
             for (const std::string sign : {"= ", "= −"})
                 if (const auto* block = BlockAfterText(line, sign); block && line.pieces.size() == 2) {
                     EXPECT_EQ(sign == "= " ? reference::Determinant(block->values) : -reference::Determinant(block->values),
                               delta)
                         << Said(line);
                     ++chained;
                     // The sign must turn in the line right after the one that names the swap. A
                     // minus brought in later would leave an untrue equality in between.
                     if (sign == "= −" && k > 0 && Said(*section[k - 1]).find("↔") != std::string::npos)
                         negatedAfterSwap = true;
                 }
         }
         // Without a minimum count the loop would pass on a section in which no line had the
         // expected form.
         EXPECT_GE(chained, 3);
         EXPECT_TRUE(negatedAfterSwap);
         // One swap brings the 1 of row 3 up. Elimination then leaves the diagonal 1, 1, 6, 17/2,
         // whose product is 51, and the swap's minus makes it −51.
         EXPECT_EQ(Said(*section.back()), "Δ = −(1·1·6·17/2) = -51");
     }},
    {"2: no name stands for two determinants in a 6 × 6 --detail full report", Method::Determinant, {kSixBySix, {}},
     linalg::Detail::Full,
     [](const WorkedReport& r) {
         std::map<std::string, linalg::Matrix> meaning;
         const auto named = NamedDeterminants(r);
         // Makes sure the loop below has enough names to compare; with none it would pass without
         // testing anything.
         EXPECT_GT(named.size(), 20u);
         for (const auto& [name, matrix] : named) {
             // emplace keeps the first matrix stored under a name and reports whether the name was
             // new. A name may come back, but only with the same matrix.
             const auto [at, fresh] = meaning.emplace(name, matrix);
             EXPECT_TRUE(fresh || at->second == matrix) << name << " names two determinants";
         }
         EXPECT_EQ(meaning.count("M_31,_13"), 1u);  // a minor of a minor by what it deletes from A
     }},
    {"2: the short method names nothing but Δ and no entry of a minor as an entry of A", Method::Determinant,
     {kSixBySix, {}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         for (const auto& [name, matrix] : NamedDeterminants(r)) EXPECT_EQ(name, "Δ");
         EXPECT_FALSE(SaysBefore(r, "Розкладаємо за", "a_"));
     }},
    {"3: an order-1 determinant or minor is its entry, without bars", Method::Inverse, {{{"2", "-5"}, {"1", "3"}}, {}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         for (const auto* block : Blocks(r)) EXPECT_FALSE(block->values.Rows() == 1 && block->values.Columns() == 1);
         // Deleting row 2 and column 1 of the 2 × 2 matrix leaves the single entry −5.
         EXPECT_TRUE(AnyLineHas(r, "M_21 = -5"));
         const WorkedReport cramer = linalg::Work(Method::Cramer, {{{"3"}}, {"6"}}, '.');
         // The system 3x = 6 has only determinants of order 1, so no matrix in its report may
         // stand between bars.
         for (const auto* block : Blocks(cramer)) EXPECT_NE(block->frame, linalg::MatrixBlock::Frame::Bars);
         EXPECT_TRUE(AnyLineHas(cramer, "Δ = 3"));
     }},
    {"4: X_0 and v_1 … v_k defined before the check, which multiplies", Method::Gauss, kThreeByFive,
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_TRUE(SaysBefore(r, "X_0 = [M], v_1 = [M], v_2 = [M], v_3 = [M]", "A·X_0"));
         const auto& lines = r.Lines();
         const auto check = std::find_if(lines.begin(), lines.end(), [](const ReportLine& l) { return Said(l).rfind("A·X_0", 0) == 0; });
         ASSERT_NE(check, lines.end());
         // The pieces are "A·X_0 = ", A, "·", X_0, " = ", the product and the closing words. The
         // indices 1, 3, 5 and 6 used below depend on that layout, so the count is asserted first.
         ASSERT_EQ(check->pieces.size(), 7u);
         const linalg::Matrix a = Values(kThreeByFive.a);
         EXPECT_EQ(check->pieces[1].matrix->values, a);
         // The product is worked out again here from the matrices shown, so the printed result has
         // to be the real one.
         EXPECT_EQ(check->pieces[5].matrix->values, a * check->pieces[3].matrix->values);
         EXPECT_EQ(check->pieces[6].text, " = b — правильно.");
     }},
    {"5: back substitution collects the terms; brackets only around sums and negatives", Method::Gauss, kThreeByFive,
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         // The second row gives x_3 = −1 + 2·t_2 + t_3. Put into the first, it is a sum with a
         // minus before it and keeps its brackets; then −2·t_2 + 3·t_2 = t_2 and the t_3 terms
         // cancel.
         EXPECT_TRUE(AnyLineHas(r, "x_1 + 2·t_1 − (−1 + 2·t_2 + t_3) + 3·t_2 + t_3 = 2 ⇒ x_1 + 1 + 2·t_1 + t_2 = 2 ⇒ "
                                   "x_1 = 2 − 1 − 2·t_1 − t_2 = 1 − 2·t_1 − t_2"));
         for (const std::string& said : AllSaid(r))
             for (const char* lone : {"(t_1)", "(t_2)", "(t_3)"}) EXPECT_EQ(said.find(lone), std::string::npos) << said;
     }},
    {"6: the expansion names its row and writes every term, a zero one struck with a word", Method::Determinant,
     kFourByFour, linalg::Detail::Full,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "Розкладаємо Δ за 3-м рядком, бо в ньому найбільше нулів: "
                                   "Δ = a_31·A_31 + a_32·A_32 + a_33·A_33 + a_34·A_34"));
         EXPECT_TRUE(AnyLineHas(r, "Δ = 1·A_31 + 0·A_32 + 2·A_33 + 3·A_34"));
         EXPECT_TRUE(AnyLineHas(r, "Доданок 0·A_32 дорівнює нулю, тож викреслюємо його із суми"));
         // The factor a_32 is 0, so its minor adds nothing and must not be worked out.
         EXPECT_FALSE(AnyLineHas(r, "M_32 = "));
         // No entry is zero here, so the reason "most zeros" would be false and the word must not
         // appear.
         const WorkedReport noZeros = linalg::Work(
             Method::Determinant, {{{"1", "2", "3", "4"}, {"2", "3", "4", "1"}, {"3", "4", "1", "2"}, {"4", "1", "2", "5"}}, {}},
             '.', linalg::Detail::Full);
         EXPECT_FALSE(AnyLineHas(noZeros, "нулів"));
     }},
    {"7: every minor of the adjugate with its working", Method::Inverse, {kFourByFour.a, {}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         // An order-4 matrix has 4 × 4 = 16 minors of order 3. Each product of three factors has
         // two dots, so six products give at least 12.
         int worked = 0;
         for (const ReportLine& line : r.Lines()) {
             const std::string said = Said(line);
             if (said.rfind("M_", 0) != 0) continue;
             // "M_ij = |…| = six products of three = sum = value"
             EXPECT_GE(std::count(said.begin(), said.end(), '\xB7' /* second byte of "·" */), 12) << said;
             ++worked;
         }
         EXPECT_EQ(worked, 16);
     }},
    {"8: every pivot explained, in place or not", Method::Gauss, {{{"2", "3", "1"}, {"3", "-1", "2"}, {"4", "1", "-3"}}, {"1", "2", "3"}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         const auto lines = AllSaid(r);
         int pivots = 0;
         for (size_t k = 0; k < lines.size(); ++k) {
             // A pivot that calls for no operation needs no reason, so those lines are left out of
             // the count.
             if (lines[k].rfind("Опорний елемент", 0) != 0 || lines[k].find("перетворень не потрібно") != std::string::npos) continue;
             ++pivots;
             ASSERT_GT(k, 0u);
             // The sentence before it says why this pivot: a sentence, not a matrix or another step.
             EXPECT_TRUE(lines[k - 1].find("[M]") == std::string::npos && lines[k - 1].rfind("Опорний", 0) != 0 &&
                         lines[k - 1].back() == '.')
                 << lines[k];
         }
         // R_1 − R_2 makes the first pivot −1, and clearing column 1 leaves 11 and 17 below it, so
         // 11 is the second. The third has no row under it and is not counted.
         EXPECT_EQ(pivots, 2);
         EXPECT_TRUE(AnyLineHas(r, "У 1-му стовпці немає ні одиниці, ні дільника решти елементів, тож робимо −1 на місці "
                                   "опорного без дробів: R_1 − R_2 → R_1."));
         EXPECT_TRUE(AnyLineHas(r, "Опорним беремо 11 на своєму місці: ні одиниці, ні дільника"));
     }},
    {"8: with nothing whole to use, the pivot of the smallest absolute value, said why", Method::GaussJordan,
     {{{"2", "3", "-1", "4"}, {"3", "-1", "2", "1/3"}, {"1", "5", "-4", "2"}, {"4", "1", "1", "-3"}}, {"1", "-2", "3", "1/2"}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         // After the 1 of row 3 is swapped up and column 1 is cleared, column 2 holds −16, −7 and
         // −19 in rows 2 to 4. None is a unit or divides the others, so −7 is taken.
         EXPECT_TRUE(AnyLineHas(r, "Опорним беремо −7 з рядка 3 (R_2 ↔ R_3): у стовпці немає ні одиниці, ні дільника решти "
                                   "елементів, тож беремо найменший за модулем, а не −16."));
         // The " у" at the end matters: without it the text would also match the later pivot
         // −16/3.
         EXPECT_FALSE(AnyLineHas(r, "Опорний елемент −16 у"));
         // Rows 3 and 4 reach (0 0 −2 −17/3) and (0 0 −2 −11) before the last step, and −11 + 17/3
         // = −16/3.
         EXPECT_TRUE(AnyLineHas(r, "Опорним беремо −16/3 на своєму місці: ні одиниці, ні дільника решти елементів у "
                                   "стовпці нижче немає, а за модулем він найменший, тож множники дробові."));
     }},
    {"9: the fall-back to Gauss shows (A | b) above its first step", Method::MatrixMethod,
     {{{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "0", "1"}}, {"1", "0", "5"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         // Row 3 of A is the sum of rows 1 and 2, so A has no inverse and the matrix method has to
         // go over to elimination.
         const auto section = Section(r, "Прямий хід");
         ASSERT_FALSE(section.empty());
         ASSERT_TRUE(section.front()->pieces.front().matrix);
         EXPECT_EQ(section.front()->pieces.front().matrix->values, (linalg::Matrix{{1, 1, 1, 1}, {1, -1, 0, 0}, {2, 0, 1, 5}}));
         // Counted from 0, column 3 is b's, so the bar stands between A and b.
         EXPECT_EQ(section.front()->pieces.front().matrix->barBeforeColumn, 3);
     }},
    {"10: a zero row ends the determinant at once", Method::Cramer,
     {{{"0", "12/5", "-6", "9"}, {"0", "0", "1", "0"}, {"0", "0", "0", "0"}, {"0", "0", "0", "18/5"}}, {"99/5", "7", "0", "162/5"}},
     linalg::Detail::Short,
     [](const WorkedReport& r) {
         const auto section = Section(r, "Головний визначник");
         ASSERT_EQ(section.size(), 1u);
         EXPECT_EQ(Said(*section[0]), "Δ = [M] = 0 (3-й рядок нульовий)");
         // The matrix is already upper triangular, so the product of the diagonal would also give
         // 0. The report has to use the zero row and not that rule.
         EXPECT_FALSE(AnyLineHas(r, "трикутного"));
     }},
    {"11: the words: basic unknowns, the entry used, rows listed, b's column, the zero in place", Method::GaussJordan,
     {{{"1", "2", "1"}, {"2", "4", "3"}}, {"1", "2"}}, linalg::Detail::Short,
     [](const WorkedReport& r) {
         EXPECT_TRUE(AnyLineHas(r, "базисне невідоме"));
         EXPECT_FALSE(AnyLineHas(r, "опорне невідоме"));
         // R_2 − 2R_1 is (0 0 0 | 1), so column 4 gets a pivot. For A itself rows 1 and 3 with
         // columns 1 and 2 give 1·0 − 2·1 = −2, a non-zero minor of order 2.
         const WorkedReport rank = linalg::Work(Method::Rank, {{{"1", "2", "3"}, {"2", "4", "6"}, {"1", "0", "1"}}, {"1", "3", "1"}}, '.');
         EXPECT_TRUE(AnyLineHas(rank, "у 4-му стовпці — стовпці вільних членів b"));
         EXPECT_TRUE(AnyLineHas(rank, "(рядки 1 і 3, стовпці 1 і 2)"));
         const WorkedReport swap = linalg::Work(Method::Gauss, {{{"0", "2"}, {"1", "3"}}, {"1", "1"}}, '.');
         EXPECT_TRUE(AnyLineHas(swap, "На місці опорного, у 1-му рядку, стоїть 0, тож опорним беремо 1 з рядка 2"));
     }},
};

TEST(Teaching, WhatALecturerWouldCorrect) {
    for (const TeachingCase& c : kLecturer) {
        SCOPED_TRACE(c.point);
        // The report is a temporary that lives until check returns, so the pointers that Blocks
        // and Section hand out inside a check stay valid there, but must not be kept after it.
        c.check(linalg::Work(c.method, c.entries, '.', c.detail));
    }
}

TEST(Teaching, EachPointOnASmallFixture) {
    for (const TeachingCase& c : kTeaching) {
        // The trace lasts for one turn of the loop and adds the case's point to each failure
        // inside it, which is how one case is told from another in this single test.
        SCOPED_TRACE(c.point);
        c.check(linalg::Work(c.method, c.entries, '.', c.detail));
    }
}

// What a student reads: the 6 × 6 determinant in at most 120 lines, and the
// full expansion still there when asked, with the same value.
TEST(Teaching, ASixBySixDeterminantShortAndFull) {
    // Counts line breaks in the rendered text, so a matrix counts with every row it takes and not
    // as one report line.
    const auto lines = [](const WorkedReport& report) {
        const std::string text = linalg::PlainText(report, '.');
        return std::count(text.begin(), text.end(), '\n');
    };
    const WorkedReport shortReport = linalg::Work(Method::Determinant, {kSixBySix, {}}, '.');
    const WorkedReport fullReport = linalg::Work(Method::Determinant, {kSixBySix, {}}, '.', linalg::Detail::Full);
    EXPECT_LE(lines(shortReport), 120);
    EXPECT_GT(lines(fullReport), lines(shortReport));
    // The short report is held to the reference value and the full one to the short, so both ways
    // of working must reach the same determinant.
    EXPECT_EQ(*shortReport.Result().determinant, reference::Determinant(Values(kSixBySix)));
    EXPECT_EQ(*fullReport.Result().determinant, *shortReport.Result().determinant);
}

}  // namespace
