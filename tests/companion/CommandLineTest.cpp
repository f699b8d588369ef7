// Kelvano_Act.exe's commands run in-process as a script runs them: what each
// prints, on which stream, and the status it ends with. Mistyped argument
// lists, entries read alike by every command, bad entries named as matrix
// elements, Ukrainian messages, and entries of any length.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "companion/CommandLine.h"
#include "companion/linalg/Methods.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome RunArguments(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = companion::RunCommandLine(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

std::string Shown(const std::vector<std::string>& arguments) {
    std::string shown;
    for (const std::string& argument : arguments) shown += " [" + argument.substr(0, 60) + "]";
    return shown.empty() ? "(none)" : shown;
}

// A folder of files for @FILE, removed at the end.
class CommandFiles : public testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (folder_ / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("kelvano-command-line-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

private:
    std::filesystem::path folder_;
};

// Argument lists that make no task: each refused with status 2, a Ukrainian
// line naming what is wrong, and the hint; nothing on standard output.
TEST(CommandLine, MistypedArgumentListsAreRefusedWithTheReason) {
    const struct {
        std::vector<std::string> arguments;
        std::string reason;
    } kMistyped[] = {
        {{"--metod", "det", "--matrix", "1"}, "невідомий параметр «--metod»."},
        {{"-h"}, "невідомий параметр «-h»: параметри пишуть із двома дефісами"},
        {{"help"}, "зайвий аргумент «help»."},
        {{"--HELP"}, "невідомий параметр «--HELP»."},
        {{""}, "порожній аргумент"},
        {{"--method", "det", "", "--matrix", "1"}, "порожній аргумент"},
        {{"--format", "text"}, "не задано, що робити: потрібен один із параметрів --help, --version, --generate"},
        {{"--matrix", "1 2; 3 4"}, "не задано, що робити"},
        {{"--method"}, "параметр --method потребує значення."},
        {{"--method", "det", "--matrix"}, "параметр --matrix потребує значення."},
        {{"--method", "det"}, "не задано матрицю A (--matrix)."},
        {{"--method", "sideways", "--matrix", "1"}, "невідомий метод «sideways»."},
        {{"--method", "det", "--matrix", "1", "--ops", "R1 <-> R1"}, "невідомий параметр «--ops»."},
        {{"--method", "det", "--matrix", "1", "--format", "rtf"}, "невідомий формат «rtf»: можна text, html"},
        {{"--method", "det", "--matrix", "1", "--format", "pdf"}, "формат pdf потребує --output ФАЙЛ."},
        {{"--generate", "3", "--size", "3x", "--kind", "unique", "--format", "json"}, "--size: потрібен розмір"},
        {{"--generate", "3", "--size", "3x ", "--kind", "unique", "--format", "json"}, "--size: потрібен розмір"},
        {{"--generate", "3", "--size", "x3", "--kind", "unique", "--format", "json"}, "--size: потрібне ціле число."},
        {{"--generate", "99999999999", "--size", "3x3", "--kind", "unique", "--format", "json"},
         "--generate: потрібне ціле число."},
        {{"--generate", "100000", "--size", "3x3", "--kind", "unique", "--format", "json"},
         "--generate: щонайбільше 1000 варіантів"},
        {{"--generate", "2", "--size", "3x3", "--kind", "unique"}, "потрібен параметр --format."},
        {{"--check", "--matrix", "1", "--answer", "1"}, "потрібен параметр --rhs."},
        {{"--check", "--matrix", "1", "--rhs", "1", "--answer", "1", "--check"}, "параметр --check задано двічі"},
        {{"--method", "rows", "--matrix", "1"}, "потрібен параметр --ops."},
        {{"--version", "--matrix", "1"}, "невідомий параметр «--matrix»."},
        {{"x" + std::string(100, 'y')}, "зайвий аргумент «xyyyyyyyyyyyyyyyyyyyyyyy…yyyyyyyy» (усього символів: 101)."},
    };
    for (const auto& row : kMistyped) {
        SCOPED_TRACE(Shown(row.arguments));
        const Outcome run = RunArguments(row.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("Kelvano_Act.exe: " + row.reason, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("\nДовідка: Kelvano_Act.exe --help\n"), std::string::npos) << run.err;
    }
}

// A bad entry is named as the element of A or of b it is, by every command
// that reads entries, quoted as typed; shapes are refused in Ukrainian.
TEST(CommandLine, BadEntriesAreNamedAsMatrixElements) {
    const struct {
        std::vector<std::string> arguments;
        std::string message;  // how standard error begins
    } kBad[] = {
        {{"--method", "det", "--matrix", "1 x; 3 4"}, "Елемент a₁₂ матриці A: «x» не є числом. Число записують"},
        {{"--method", "gauss", "--matrix", "1 2; 3 4", "--rhs", "5; 1/0"},
         "Вільний член b₂: у дробі «1/0» знаменник дорівнює нулю."},
        {{"--check", "--matrix", "2 1; 1 щ", "--rhs", "5; 10", "--answer", "1; 3"}, "Елемент a₂₂ матриці A: «щ» не є числом."},
        {{"--check", "--matrix", "2 1; 1 3", "--rhs", "5; 1,0", "--answer", "1; 3"},
         "Вільний член b₂: «1,0» не є числом: дробову частину тут відділяють крапкою «.»."},
        {{"--method", "rows", "--matrix", "1 2; −3 4,5", "--ops", "R1 <-> R2"},
         "Елемент a₂₂ матриці A: «4,5» не є числом"},
        {{"--method", "rows", "--matrix", "1 2; 3 4", "--rhs", "1; y", "--ops", "R1 <-> R2"},
         "Вільний член b₂: «y» не є числом."},
        {{"--check", "--matrix", "2 1; 1", "--rhs", "5; 10", "--answer", "1; 3"}, "Рядки матриці A мають різну довжину."},
        {{"--method", "rows", "--matrix", "2 1; 1", "--ops", "R1 <-> R2"}, "Рядки матриці A мають різну довжину."},
        {{"--method", "det", "--matrix", "2 1; 1"}, "Рядки матриці A мають різну довжину."},
        {{"--check", "--matrix", "2 1; 1 3", "--rhs", "5", "--answer", "1; 3"},
         "Вільних членів b має бути стільки ж, скільки рядків матриці A (2)."},
        {{"--method", "rows", "--matrix", "1 2 3 4 5 6 7", "--ops", "R1 <-> R1"}, "Матриця A має мати від 1 до 6 рядків"},
        {{"--method", "rows", "--matrix", "1 2; 3 4", "--ops", "R2 - 3R1 -> R2; R1 + R1 -> R1"}, "Крок 2: "},
        {{"--check", "--matrix", "1 2; 2 4", "--rhs", "3; 6", "--answer", "1; 2; 3"}, ""},
    };
    for (const auto& row : kBad) {
        SCOPED_TRACE(Shown(row.arguments));
        const Outcome run = RunArguments(row.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(row.message, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find("Довідка:"), std::string::npos) << "an entry's fault is not a mistyped command";
    }
}

// The words of every message: Ukrainian, but for the options and their
// values as the commands' table names them, the methods, single letters (A,
// b, R, t, E), the parameters t1 … tk, and what the user typed, quoted in «».
TEST(CommandLine, NoMessageHasALatinWordOfItsOwn) {
    std::set<std::string> allowed = {"Kelvano", "Act", "exe", "tk"};  // tk: the parameters t1 … tk
    const std::regex word("[A-Za-z]+");
    const auto allow = [&](const std::string& text) {
        for (std::sregex_iterator it(text.begin(), text.end(), word), end; it != end; ++it) allowed.insert(it->str());
    };
    for (const companion::Command& command : companion::CommandTable())
        for (const companion::OptionUse& option : command.options) {
            allow(option.name);
            if (option.value) allow(option.value);
        }
    for (const linalg::MethodRow& row : linalg::MethodTable()) allow(row.commandName);

    const std::vector<std::vector<std::string>> kFailing = {
        {"--check", "--matrix", "2 1; 1", "--rhs", "5; 10", "--answer", "1; 3"},
        {"--method", "rows", "--matrix", "2 1; 1", "--rhs", "5; 10", "--ops", "R1 <-> R2"},
        {"--method", "rows", "--matrix", "", "--ops", "R1 <-> R2"},
        {"--check", "--matrix", "", "--rhs", "1", "--answer", "1"},
        {"--check", "--matrix", "1 2; 3 4", "--rhs", "1; 2", "--answer", "x + y"},
        {"--check", "--matrix", "1 2; 3 4", "--rhs", "1; 2", "--answer", ""},
        {"--method", "rows", "--matrix", "1 2; 3 4", "--ops", "R9 <-> R1"},
        {"--method", "rows", "--matrix", "1 2; 3 4", "--ops", "swap"},
        {"--method", "rows", "--matrix", "1 2; 3 4", "--ops", "0 R1 -> R1"},
        {"--method", "det", "--matrix", "1 2 3; 4 5 6"},
        {"--method", "cramer", "--matrix", "1 2; 3 4"},
        {"--method", "cramer", "--matrix", "1 2; 3 4", "--rhs", "1 2"},
        {"--method", "det", "--matrix", "1 2; 3 4", "--detail", "long"},
        {"--method", "det", "--matrix", "1E1000000"},
        {"--method", "det", "--matrix", "@/nonexistent/matrix"},
        {"--generate", "2", "--size", "1x3", "--kind", "unique", "--format", "text"},
        {"--generate", "2", "--size", "3x3", "--kind", "rank=9", "--format", "text"},
        {"--generate", "2", "--size", "3x3", "--kind", "unique", "--entries", "5..1", "--format", "text"},
        {"--generate", "2", "--size", "3x3", "--kind", "unique", "--format", "json", "--key", "k"},
        {"--generate", "2", "--size", "3x3", "--kind", "some", "--format", "text"},
        {"--generate", "50", "--size", "1x1", "--kind", "unique", "--entries", "1..1", "--format", "text"},
        {"--method", "det", "--matrix", "1", "--output", "/nonexistent/report.txt"},
        {"-h"},
        {"--format", "text"},
    };
    for (const std::vector<std::string>& arguments : kFailing) {
        SCOPED_TRACE(Shown(arguments));
        const Outcome run = RunArguments(arguments);
        EXPECT_NE(run.status, 0);
        ASSERT_NE(run.err, "");
        const std::string said = std::regex_replace(run.err, std::regex("«[^»]*»"), "«»");
        for (std::sregex_iterator it(said.begin(), said.end(), word), end; it != end; ++it)
            if (it->length() > 1) {
                EXPECT_TRUE(allowed.count(it->str())) << "«" << it->str() << "» in: " << run.err;
            }
    }
}

// --check, --method rows, --method det and --generate read entries alike:
// the variant --generate makes, written into files a row a line, is read
// from @FILE by the others, and by the same rows given inline.
TEST_F(CommandFiles, EveryCommandReadsTheSameEntriesAlike) {
    const Outcome generated = RunArguments({"--generate", "1", "--size", "3x3", "--kind", "unique", "--seed", "5",
                                        "--format", "json"});
    ASSERT_EQ(generated.status, 0) << generated.err;
    // The variant's rows, its b and its answer, out of the JSON.
    const std::regex numbers("\\[(-?[0-9/]+(, -?[0-9/]+)*)\\]");
    const std::string json = std::regex_replace(generated.out, std::regex("\""), "");
    std::vector<std::string> lists;
    for (std::sregex_iterator it(json.begin(), json.end(), numbers), end; it != end; ++it)
        lists.push_back(std::regex_replace((*it)[1].str(), std::regex(", "), " "));
    ASSERT_EQ(lists.size(), 5u) << generated.out;  // three rows, b, the answer
    const std::string matrixLines = lists[0] + "\n" + lists[1] + "\n" + lists[2] + "\n";
    const std::string inlineMatrix = lists[0] + "; " + lists[1] + "; " + lists[2];
    std::string rhsLines, inlineRhs;
    {
        std::istringstream b(lists[3]);
        for (std::string entry; b >> entry;) {
            rhsLines += entry + "\n";
            inlineRhs += (inlineRhs.empty() ? "" : "; ") + entry;
        }
    }
    std::string answer;
    {
        std::istringstream x(lists[4]);
        for (std::string entry; x >> entry;) answer += (answer.empty() ? "" : "; ") + entry;
    }
    const std::string matrixFile = "@" + Write("m.txt", matrixLines), rhsFile = "@" + Write("b.txt", rhsLines);

    for (const auto& [matrix, rhs] : {std::pair{matrixFile, rhsFile}, std::pair{inlineMatrix, inlineRhs}}) {
        SCOPED_TRACE(matrix + " | " + rhs);
        const Outcome check = RunArguments({"--check", "--matrix", matrix, "--rhs", rhs, "--answer", answer});
        EXPECT_EQ(check.status, 0) << check.err << check.out;
        EXPECT_EQ(check.out.rfind("Правильно.", 0), 0u) << check.out;
        const Outcome rows = RunArguments({"--method", "rows", "--matrix", matrix, "--rhs", rhs, "--ops", "R1 <-> R2"});
        EXPECT_EQ(rows.status, 0) << rows.err;
        const Outcome det = RunArguments({"--method", "det", "--matrix", matrix});
        EXPECT_EQ(det.status, 0) << det.err;
        EXPECT_NE(det.out.find("det A = "), std::string::npos);
    }
    // The same matrix from standard input.
    const Outcome fromInput = RunArguments({"--method", "det", "--matrix", "@-"}, matrixLines);
    EXPECT_EQ(fromInput.out, RunArguments({"--method", "det", "--matrix", matrixFile}).out);
}

// Standard input is read by one option at most; a second is refused with
// the option that read it named, not taken for missing.
TEST(CommandLine, StandardInputIsReadOnce) {
    const Outcome run = RunArguments({"--method", "gauss", "--matrix", "@-", "--rhs", "@-"}, "1 2\n3 4\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("Kelvano_Act.exe: стандартний вхід уже прочитано для --matrix, тож --rhs @- не має чого "
                            "читати",
                            0),
              0u)
        << run.err;
    const Outcome rhsOnly = RunArguments({"--method", "gauss", "--matrix", "1 2; 3 4", "--rhs", "@-"}, "5\n6\n");
    EXPECT_EQ(rhsOnly.status, 0) << rhsOnly.err;
}

// The machine-readable ending of a chain of row operations is written on
// the plain text scripts read, never into a document for people.
TEST(CommandLine, RowChainsEndForScriptsOnlyInPlainText) {
    const std::vector<std::string> chain = {"--method", "rows", "--matrix", "1 2; 3 4", "--ops", "R2 - 3R1 -> R2"};
    for (const char* format : {"text", "html", "latex"}) {
        SCOPED_TRACE(format);
        std::vector<std::string> arguments = chain;
        arguments.insert(arguments.end(), {"--format", format});
        const Outcome run = RunArguments(arguments);
        ASSERT_EQ(run.status, 0) << run.err;
        const bool plain = std::string(format) == "text";
        EXPECT_EQ(run.out.find("echelon:") != std::string::npos, plain);
        EXPECT_EQ(run.out.find("reduced:") != std::string::npos, plain);
    }
}

// Long entries are read exactly, and the report quotes a long typing by its
// ends, so that its size follows the work, not the typing.
TEST_F(CommandFiles, LongEntriesAreExactAndTheReportStaysSmall) {
    const Outcome thirds = RunArguments({"--method", "det", "--matrix", "0." + std::string(4935, '3')});
    EXPECT_EQ(thirds.status, 0) << thirds.err;
    EXPECT_NE(thirds.out.find("det A = " + std::string(4935, '3') + "/1" + std::string(4935, '0')), std::string::npos);

    const std::string nearOne = "1." + std::string(70001, '0') + "3";  // 70,003 characters
    const Outcome fromFile = RunArguments({"--method", "det", "--matrix", "@" + Write("long.txt", nearOne + "\n")});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_NE(fromFile.out.find("1" + std::string(70001, '0') + "3/1" + std::string(70002, '0')), std::string::npos);

    // 36 entries of a megabyte each: 2.5 and 0.5 padded with zeros.
    const std::string padding(1 << 20, '0');
    std::string matrix, rhs;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) matrix += (i == j ? "2.5" : "0.5") + padding + (j < 5 ? " " : "\n");
        rhs += std::to_string(i + 1) + "\n";
    }
    const Outcome padded = RunArguments(
        {"--method", "gauss", "--matrix", "@" + Write("padded.txt", matrix), "--rhs", "@" + Write("b.txt", rhs)});
    EXPECT_EQ(padded.status, 0) << padded.err.substr(0, 300);
    EXPECT_LT(padded.out.size(), 100'000u);
    EXPECT_NE(padded.out.find("«2.5000000000000000000000…00000000» (усього символів: 1048579) = 5/2"),
              std::string::npos);
}

// The help is written from the table of commands, and the manual page names
// every option of every command.
TEST(CommandLine, HelpAndManualFollowTheTableOfCommands) {
    const Outcome help = RunArguments({"--help"});
    ASSERT_EQ(help.status, 0);
    EXPECT_EQ(help.out, companion::HelpText());
    std::ifstream file(KELVANO_SOURCE_DIR "/packaging/man/Kelvano_Act.exe.1.in");
    const std::string manual((std::istreambuf_iterator<char>(file)), {});
    ASSERT_FALSE(manual.empty());
    for (const companion::Command& command : companion::CommandTable()) {
        for (const companion::OptionUse& option : command.options) {
            SCOPED_TRACE(option.name);
            EXPECT_NE(help.out.find(option.name), std::string::npos);
            const std::string escaped = std::regex_replace(option.name, std::regex("-"), "\\-");
            EXPECT_NE(manual.find(escaped), std::string::npos) << "the manual page lacks " << escaped;
        }
    }
    for (const linalg::MethodRow& row : linalg::MethodTable())
        EXPECT_NE(help.out.find(std::string("  ") + row.commandName + " "), std::string::npos) << row.commandName;
}

}  // namespace
