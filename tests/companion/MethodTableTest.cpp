// The table of methods, walked row by row: a row left half-filled fails
// here. Every method has a command-line name of its own, a caption, a help
// line that the help page and the manual page carry, and works through Work
// on a shape its row accepts.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "companion/linalg/Work.h"
#include "companion/linalg/Worked.h"
#include "companion/markup/HtmlReport.h"
#include "companion/markup/ReportFormats.h"

namespace {

using linalg::MethodRow;

std::string SourceFile(const std::string& path) {
    std::ifstream file(std::string(KELVANO_SOURCE_DIR) + "/" + path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// A shape the row accepts: 2 × 2 with b where b is read, 2 × 3 where any shape will do.
linalg::TypedEntries EntriesFor(const MethodRow& row) {
    linalg::TypedEntries entries;
    entries.a = row.shape == linalg::Shape::Square ? std::vector<std::vector<std::string>>{{"2", "1"}, {"1", "3"}}
                                                   : std::vector<std::vector<std::string>>{{"2", "1", "0"}, {"1", "3", "1"}};
    if (row.rightHandSide != linalg::RightHandSide::Never) entries.b = {"5", "10"};
    return entries;
}

TEST(MethodTable, EveryRowIsWholeAndWorks) {
    std::set<std::string> names, captions;
    for (const MethodRow& row : linalg::MethodTable()) {
        SCOPED_TRACE(row.commandName ? row.commandName : "(no name)");
        ASSERT_NE(row.commandName, nullptr);
        ASSERT_NE(row.caption, nullptr);
        ASSERT_NE(row.help, nullptr);
        ASSERT_NE(row.work, nullptr);
        EXPECT_TRUE(names.insert(row.commandName).second) << "a command-line name twice";
        EXPECT_TRUE(captions.insert(row.caption).second) << "a caption twice";
        EXPECT_NE(std::string(row.help), "");
        EXPECT_EQ(&linalg::RowOf(row.method), &row);
        EXPECT_EQ(linalg::RowNamed(row.commandName), &row);
        const linalg::WorkedReport report = linalg::Work(row.method, EntriesFor(row), '.');
        EXPECT_FALSE(report.Lines().empty());
        EXPECT_NE(linalg::PlainText(report, '.'), "");
    }
    EXPECT_EQ(linalg::RowNamed("no-such-method"), nullptr);
}

// The help page and the manual page name every method of the table, and the
// help page writes row operations as the reports write them.
TEST(MethodTable, TheHelpPagesFollowTheTableAndTheReportsNotation) {
    const std::string page = SourceFile("resources/Page/companion.htm");
    const std::string manual = SourceFile("packaging/man/Kelvano_Act.exe.1.in");
    ASSERT_FALSE(page.empty());
    ASSERT_FALSE(manual.empty());
    for (const MethodRow& row : linalg::MethodTable()) {
        SCOPED_TRACE(row.commandName);
        const size_t entry = page.find("<tr id=\"method-" + std::string(row.commandName) + "\">");
        ASSERT_NE(entry, std::string::npos) << "no row for the method in the help page's table";
        const std::string pageRow = page.substr(entry, page.find("</tr>", entry) - entry);
        EXPECT_NE(pageRow.find(std::string("<span class=\"ui\">") + row.caption + "</span>"), std::string::npos);
        EXPECT_NE(pageRow.find(std::string("<code>") + row.commandName + "</code>"), std::string::npos);
        EXPECT_NE(manual.find(std::string(".B ") + row.commandName + "\n" + row.help + "\n"), std::string::npos)
            << "the manual page's line differs from the table's help line";
    }
    // The notation of the reports, its subscripts spelled as the HTML report spells them in prose.
    for (const std::string& notation : {linalg::OperationText(linalg::RowOperation::AddMultiple(1, -3, 0)),
                                        linalg::OperationText(linalg::RowOperation::Swap(0, 2)),
                                        linalg::OperationText(linalg::RowOperation::Scale(0, linalg::Rational(1, 2))),
                                        linalg::UnknownName(0, 4)}) {
        const std::string html = markup::HtmlProse(notation);
        EXPECT_NE(page.find(html), std::string::npos) << html;
    }
    for (const char* word : {"опорний", "сумісна визначена", "невизначена", "несумісна"})
        EXPECT_NE(page.find(word), std::string::npos) << word;
    // The formats: the manual's --format list is the table's, and every format
    // the save dialog offers is on the help page with its ending and its line.
    std::string names, needFile;
    for (const markup::FormatRow& row : markup::FormatTable()) {
        names += (names.empty() ? "" : "|") + std::string(row.name);
        if (row.needsFile) needFile += (needFile.empty() ? "" : ", ") + std::string(row.name);
        if (!row.dialogName) continue;
        std::string line = std::string("<li><code>.") + row.endings[0] + "</code> — " + row.help;
        std::string flowing;  // the page's line with its breaks and indents as single spaces
        const size_t at = page.find(std::string("<li><code>.") + row.endings[0] + "</code>");
        ASSERT_NE(at, std::string::npos) << row.name;
        for (size_t k = at; k < page.find("</li>", at); ++k)
            if (page[k] != ' ' && page[k] != '\n') flowing += page[k];
            else if (flowing.back() != ' ') flowing += ' ';
        std::erase(line, '\n');
        EXPECT_EQ(flowing.rfind(line, 0), 0u) << flowing;
    }
    EXPECT_NE(manual.find(".BR \\-\\-format \" " + names + "\""), std::string::npos) << names;
    const size_t lastComma = needFile.rfind(", ");
    EXPECT_NE(manual.find(needFile.replace(lastComma, 2, " and ") + " need it"), std::string::npos) << needFile;
    // The old assignment notation "R2 ← R2 − 3·R1"; an arrow key such as "Alt+←" is another thing.
    for (const char* old : {"ведуч", "← R"}) EXPECT_EQ(page.find(old), std::string::npos) << old;
}

}  // namespace
