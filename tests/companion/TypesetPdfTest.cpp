// The report saved as PDF keeps every number and stays on its pages: for
// every method over shapes up to 6 x 6 (fractions, 30-digit entries, a
// Sarrus line with fractions wider than a page), each digit run of the plain
// text is in the text poppler's pdftotext extracts, and every word's box
// (pdftotext -bbox) lies inside its page.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "companion/ReportFiles.h"
#include "companion/linalg/Work.h"

namespace {

using linalg::Method;

// The name becomes part of the test's name, where GoogleTest takes only letters, digits and
// underscores.
struct PdfCase {
    const char* name;
    Method method;
    linalg::TypedEntries entries;
};

// n x m entries from a formula, with b when `withB`.
linalg::TypedEntries Entries(int rows, int columns, bool withB, std::string (*entry)(int, int)) {
    linalg::TypedEntries entries;
    for (int i = 0; i < rows; ++i) {
        entries.a.emplace_back();
        for (int j = 0; j < columns; ++j) entries.a.back().push_back(entry(i, j));
        // b is the formula's next column, index `columns`, so it follows the same pattern as A
        // without repeating one of its columns.
        if (withB) entries.b.push_back(entry(i, columns));
    }
    return entries;
}

// The numerator lies in −5 … 5 and the denominator in 2 … 6. Entry (0, 0) is "-5/2", and (2, 1) is
// "5/5", so fractions also come unreduced. Whole diagonal entries get 9 added: (1, 1) is −3 + 9 =
// 6.
std::string SmallFractions(int i, int j) {
    const int numerator = (i * 7 + j * 5 + i * j) % 11 - 5;
    return (i + j) % 3 == 0 ? std::to_string(numerator) + "/" + std::to_string(2 + (i + j) % 5)
                            : std::to_string(numerator + (i == j ? 9 : 0));
}

// The first digit is 1 to 9, so no entry starts with a zero that parsing would drop, and 29 more
// follow. On the diagonal the digits advance by 8 instead of 7: (0, 0) begins 186. A minus, where
// there is one, comes on top of the 30 digits.
std::string ThirtyDigits(int i, int j) {
    std::string entry = std::to_string(1 + (i * 7 + j * 3 + i * j) % 9);
    for (int k = 1; k < 30; ++k) entry += static_cast<char>('0' + (i * 31 + j * 17 + k * 7 + (i == j) * k) % 10);
    return (i + j) % 3 == 1 ? "-" + entry : entry;
}

// The order-3 Cramer system with a12 = -1/2, whose Sarrus line is the widest.
const linalg::TypedEntries kSarrusWithFractions = {{{"2", "-1/2", "3"}, {"1", "4", "-2/3"}, {"3", "1", "1"}},
                                                   {"1", "2", "3"}};

std::vector<PdfCase> Cases() {
    // This case has a name of its own because the list below also makes a 3 × 3 Cramer case, and
    // two tests may not share a name.
    std::vector<PdfCase> cases = {{"CramerSarrusWithFractions", Method::Cramer, kSarrusWithFractions}};
    const std::vector<std::pair<const char*, Method>> methods = {
        {"Determinant", Method::Determinant}, {"Cramer", Method::Cramer},   {"Gauss", Method::Gauss},
        {"GaussJordan", Method::GaussJordan}, {"Inverse", Method::Inverse}, {"MatrixMethod", Method::MatrixMethod},
        {"Rank", Method::Rank},               {"Transpose", Method::Transpose}};
    for (const auto& [name, method] : methods) {
        const bool b = linalg::NeedsRightHandSide(method);
        for (int n : {1, 2, 3, 4, 6})
            cases.push_back({name, method, Entries(n, n, b, SmallFractions)});
        cases.push_back({name, method, Entries(6, 6, b, ThirtyDigits)});
        // The wide 3 × 5 and the tall 5 × 2 go only to methods that accept a matrix that is not
        // square.
        if (!linalg::NeedsSquareMatrix(method)) {
            cases.push_back({name, method, Entries(3, 5, b, SmallFractions)});
            cases.push_back({name, method, Entries(5, 2, b, SmallFractions)});
        }
    }
    return cases;
}

// Needs pdftotext on the PATH. The checks are EXPECT_ because ASSERT_ cannot be used in a function
// that returns a value; after a failure the caller goes on with whatever was printed.
QString PdfToText(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << "pdftotext did not finish";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The digits are in the text in their order: whole, or, for an integer too
// long for a row that the page sets in lines, in parts each found whole.
bool InText(const QString& digits, const QString& text) {
    if (text.contains(digits)) return true;
    for (qsizetype at = 0; at < digits.size();) {
        qsizetype found = 0;
        // Binary search for the longest piece from `at` that the text contains. It works because a
        // text that holds a piece also holds each shorter beginning of it.
        for (qsizetype low = 1, high = digits.size() - at; low <= high;) {
            const qsizetype middle = (low + high) / 2;
            if (text.contains(digits.mid(at, middle)))
                found = middle, low = middle + 1;
            else
                high = middle - 1;
        }
        // A short piece is accepted only as the end of the run: 30 digits may be found as 27 and
        // 3, but not as 3 and 27.
        if (found < 8 && at + found < digits.size()) return false;  // parts of a few digits prove nothing
        if (found == 0) return false;
        at += found;
    }
    return true;
}

class TypesetPdfTest : public ::testing::TestWithParam<PdfCase> {};

TEST_P(TypesetPdfTest, EveryDigitIsInThePdfAndEveryWordInsideItsPage) {
    const PdfCase& c = GetParam();
    const linalg::WorkedReport report = linalg::Work(c.method, c.entries, '.');
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    SaveReport(report, pdf, '.');

    const QString extracted = PdfToText({pdf, QStringLiteral("-")});
    const QString plain = QString::fromStdString(linalg::PlainText(report, linalg::NumberStyle::Whole('.')));
    // Runs are digits only, so "-1/2" is looked up as "1" and "2", and neither the sign nor the
    // way a fraction is set on the page matters.
    auto digitRuns = QRegularExpression(QStringLiteral("[0-9]+")).globalMatch(plain);
    int missing = 0;
    while (digitRuns.hasNext()) {
        const QString run = digitRuns.next().captured();
        // Each missing run is counted but only the first three are reported, which keeps a badly
        // broken page from flooding the output.
        if (!InText(run, extracted) && ++missing <= 3) ADD_FAILURE() << "not in the PDF: " << run.toStdString();
    }

    QXmlStreamReader boxes(PdfToText({QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    int page = 0, words = 0;
    double width = 0, height = 0;
    while (!boxes.atEnd()) {
        if (boxes.readNext() != QXmlStreamReader::StartElement) continue;
        const auto at = [&](const char* name) { return boxes.attributes().value(QString::fromLatin1(name)).toDouble(); };
        // A page element comes before its words and carries the page size, so width and height are
        // those of the page the next words belong to.
        if (boxes.name() == QLatin1String("page")) {
            ++page;
            width = at("width");
            height = at("height");
        } else if (boxes.name() == QLatin1String("word")) {
            ++words;
            const double left = at("xMin"), top = at("yMin"), right = at("xMax"), bottom = at("yMax");
            // The message is built only on failure, so only then does readElementText move the
            // reader on to the end of the word.
            EXPECT_TRUE(left >= 0 && top >= 0 && right <= width && bottom <= height)
                << "page " << page << ": «" << boxes.readElementText().toStdString() << "» at " << left << "," << top
                << "–" << right << "," << bottom << " of " << width << " x " << height;
        }
    }
    // A parse error also ends the loop above, so without this check words after the error would go
    // untested unnoticed.
    EXPECT_FALSE(boxes.hasError()) << boxes.errorString().toStdString();
    EXPECT_GT(words, 0);
}

// The name joins method, shape and, when the first entry is longer than 20 characters, a suffix.
// The suffix keeps the two 6 × 6 cases of a method apart, since GoogleTest requires unique names.
INSTANTIATE_TEST_SUITE_P(EveryMethodAndShape, TypesetPdfTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<PdfCase>& info) {
                             const PdfCase& c = info.param;
                             const int rows = static_cast<int>(c.entries.a.size());
                             const int columns = static_cast<int>(c.entries.a[0].size());
                             const bool long_ = c.entries.a[0][0].size() > 20;
                             return std::string(c.name) + "_" + std::to_string(rows) + "x" + std::to_string(columns) +
                                    (long_ ? "_30digits" : "");
                         });

}  // namespace
