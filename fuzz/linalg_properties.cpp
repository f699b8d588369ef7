// The companion's reading of entries and its worked methods, checked by the
// algebra they must obey rather than by stored answers, on random systems of
// up to 6 × 6: Gauss = Gauss–Jordan = Cramer = the matrix method where each
// applies, A·A⁻¹ = E, the worked determinant (short and full) = the
// reference's cofactor expansion = the engine's echelon form, the rank from the echelon form = the rank from minors,
// every general solution satisfying the system for any parameters, and every
// rendering of every report written.
//
// Input: byte 0 picks the number of equations (1 + b % 6), byte 1 the number
// of unknowns (1 + b % 6) and, by its bit 7, the separator (","); the rest
// split at line feeds is one entry text per coefficient, row by row, then the
// right-hand sides. A text the reader rejects must be one the main window
// rejects too, with a message.

#include <cstdint>
#include <string>
#include <vector>

#include "ExactDecimal.h"
#include "FuzzCheck.h"
#include "FuzzInput.h"
#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/RationalText.h"
#include "companion/linalg/RowReduction.h"
#include "companion/linalg/Work.h"
#include "companion/markup/ReportFormats.h"
#include "mainwindow/core/FloatText.h"
#include "rtl/Exceptions.h"
#include "tests/companion/reference/LinalgReference.h"

using namespace linalg;

namespace {

std::vector<Rational> Times(const Matrix& a, const std::vector<Rational>& x) {
    std::vector<Rational> product(a.Rows());
    for (int row = 0; row < a.Rows(); ++row)
        for (int column = 0; column < a.Columns(); ++column) product[row] += a(row, column) * x[column];
    return product;
}

// The rank from minors: the order of the largest square submatrix with a
// nonzero determinant, every choice of rows and columns tried.
int RankFromMinors(const Matrix& a) {
    for (int order = std::min(a.Rows(), a.Columns()); order > 0; --order)
        for (unsigned rows = 0; rows < (1u << a.Rows()); ++rows) {
            if (__builtin_popcount(rows) != order) continue;
            for (unsigned columns = 0; columns < (1u << a.Columns()); ++columns) {
                if (__builtin_popcount(columns) != order) continue;
                Matrix minor(order, order);
                for (int i = 0, mi = 0; i < a.Rows(); ++i) {
                    if (!(rows & (1u << i))) continue;
                    for (int j = 0, mj = 0; j < a.Columns(); ++j)
                        if (columns & (1u << j)) minor(mi, mj++) = a(i, j);
                    ++mi;
                }
                if (reference::Determinant(minor) != 0) return order;
            }
        }
    return 0;
}

std::vector<Rational> Constants(const Solution& solution) {
    std::vector<Rational> values;
    for (const AffineExpression& unknown : solution.unknowns) values.push_back(unknown.constant);
    return values;
}

void CheckSolutionSolves(const Matrix& a, const std::vector<Rational>& b, const Solution& solution) {
    if (solution.kind == Solution::Kind::None) return;
    for (int k = 0; k <= 2; ++k) {
        std::vector<Rational> x;
        for (const AffineExpression& unknown : solution.unknowns) {
            Rational value = unknown.constant;
            for (size_t p = 0; p < unknown.coefficients.size(); ++p) value += unknown.coefficients[p] * (k + int(p));
            x.push_back(value);
        }
        FUZZ_CHECK(Times(a, x) == b, "a solution misses the system");
    }
}

void CheckRenderings(const WorkedReport& report, char separator) {
    const NumberStyle style(separator);
    FUZZ_CHECK(!PlainText(report, style).empty(), "an empty plain text");
    for (const markup::ReportFormat format : {markup::ReportFormat::Html, markup::ReportFormat::Latex,
                                              markup::ReportFormat::Odt, markup::ReportFormat::Docx})
        FUZZ_CHECK(!markup::Written(format, report.Lines(), style).empty(), "an empty report file");
}

void CheckSystem(const TypedEntries& entries, const Matrix& a, const std::vector<Rational>& b, char separator) {
    const TypedEntries withoutB{entries.a, {}};
    const WorkedReport gauss = Work(Method::Gauss, entries, separator);
    const WorkedReport gaussJordan = Work(Method::GaussJordan, entries, separator);
    const WorkedReport ranks = Work(Method::Rank, entries, separator);
    const Outcome& g = gauss.Result();
    FUZZ_CHECK(g.solution->kind == gaussJordan.Result().solution->kind, "Gauss and Gauss–Jordan disagree on the kind");
    FUZZ_CHECK(g.solution->unknowns == gaussJordan.Result().solution->unknowns, "Gauss and Gauss–Jordan differ");
    CheckSolutionSolves(a, b, *g.solution);
    const int rank = RankFromMinors(a);
    FUZZ_CHECK(g.rankA == rank && ranks.Result().rankA == rank, "the echelon form's rank differs from the minors'");
    Matrix augmented(a.Rows(), a.Columns() + 1);
    for (int i = 0; i < a.Rows(); ++i) {
        for (int j = 0; j < a.Columns(); ++j) augmented(i, j) = a(i, j);
        augmented(i, a.Columns()) = b[i];
    }
    FUZZ_CHECK(ranks.Result().rankAugmented == RankFromMinors(augmented), "rank (A | b) differs from the minors'");
    FUZZ_CHECK((g.solution->kind == Solution::Kind::None) == (g.rankAugmented != g.rankA), "Kronecker–Capelli broken");
    FUZZ_CHECK(*Work(Method::Transpose, withoutB, separator).Result().matrix == Transpose(a), "a wrong transpose");
    for (const WorkedReport* report : {&gauss, &gaussJordan, &ranks}) CheckRenderings(*report, separator);

    if (!a.IsSquare()) return;
    const WorkedReport determinant = Work(Method::Determinant, withoutB, separator);
    const Rational det = *determinant.Result().determinant;
    FUZZ_CHECK(det == reference::Determinant(a), "the worked determinant differs from the reference's expansion");
    FUZZ_CHECK(det == DeterminantByElimination(a), "the engine's echelon form gives another determinant");
    const WorkedReport full = Work(Method::Determinant, withoutB, separator, Detail::Full);
    FUZZ_CHECK(*full.Result().determinant == det, "the full expansion differs from the short working");
    const WorkedReport cramer = Work(Method::Cramer, entries, separator);
    const WorkedReport matrix = Work(Method::MatrixMethod, entries, separator);
    const WorkedReport inverse = Work(Method::Inverse, withoutB, separator);
    FUZZ_CHECK(inverse.Result().matrix.has_value() == (det != 0), "an inverse exists exactly when det A is not 0");
    FUZZ_CHECK(cramer.Result().solution->kind == g.solution->kind, "Cramer and Gauss disagree on the kind");
    FUZZ_CHECK(matrix.Result().solution->kind == g.solution->kind, "the matrix method and Gauss disagree");
    if (det != 0) {
        FUZZ_CHECK(a * *inverse.Result().matrix == Matrix::Identity(a.Rows()), "A·A⁻¹ is not E");
        FUZZ_CHECK(Constants(*cramer.Result().solution) == Constants(*g.solution), "Cramer differs from Gauss");
        FUZZ_CHECK(Constants(*matrix.Result().solution) == Constants(*g.solution), "the matrix method differs");
    } else {
        CheckSolutionSolves(a, b, *cramer.Result().solution);
    }
    for (const WorkedReport* report : {&determinant, &full, &cramer, &matrix, &inverse}) CheckRenderings(*report, separator);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int rows = 1 + data[0] % kLargestSize, columns = 1 + (data[1] & 0x7F) % kLargestSize;
    const char separator = data[1] & 0x80 ? ',' : '.';
    const std::vector<std::string> texts = TextsAtLineFeeds(data + 2, size - 2, rows * columns + rows);
    // An entry the main window reads, the companion reads too; it reads more
    // (fractions "p/q") and says, quoting the entry, what it cannot read.
    std::vector<Rational> values;
    for (const std::string& text : texts) {
        bool windowReads = true;
        try {
            core::TextToFloat(text, separator);
        } catch (const EConvertError&) {
            windowReads = false;
        }
        try {
            values.push_back(ExactFromText(text, separator));
        } catch (const EConvertError& e) {
            FUZZ_CHECK(!windowReads, "'" + text + "' rejected, which the main window reads");
            FUZZ_CHECK(!e.Message().empty(), "'" + text + "' rejected without a message");
            return 0;
        }
    }
    TypedEntries entries;
    Matrix a(rows, columns);
    for (int i = 0; i < rows; ++i) {
        entries.a.emplace_back(texts.begin() + i * columns, texts.begin() + (i + 1) * columns);
        for (int j = 0; j < columns; ++j) a(i, j) = values[i * columns + j];
    }
    entries.b.assign(texts.end() - rows, texts.end());
    const std::vector<Rational> b(values.end() - rows, values.end());
    CheckSystem(entries, a, b, separator);
    return 0;
}
