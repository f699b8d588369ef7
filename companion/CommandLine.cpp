#include "companion/CommandLine.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "companion/CommandOptions.h"
#include "companion/PracticeCommandLine.h"
#include "companion/ReportFiles.h"
#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/Work.h"
#include "companion/markup/ReportFormats.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Win1251.h"

namespace companion {

namespace {

constexpr int kBadInput = 2;
constexpr int kNotWritten = 1;
constexpr const char* kProgram = "Kelvano_Act.exe";

const OptionSet kOptions{
    .withValue = {"--method", "--matrix", "--rhs", "--format", "--output", "--detail"},
    .flags = {"--help", "--version"},
};

std::string Usage() {
    std::string usage = std::string("Використання: ") + kProgram +
                        " --method МЕТОД --matrix \"1 2; 3 4\" [--rhs \"5; 6\"]"
                        " [--format text|html|latex|pdf|odt|docx] [--output ФАЙЛ] [--detail short|full]\n"
                        "  --output ФАЙЛ — звіт у файл (для pdf, odt і docx обов'язково), інакше на стандартний вихід;\n"
                        "  --matrix @ФАЙЛ, --rhs @ФАЙЛ — записи з файлу, рядки на окремих рядках (@- — зі стандартного входу);\n"
                        "  --detail full — визначники порядку 4 і більше повним розкладанням;\n"
                        "  --help — ця довідка; --version — версія.\n"
                        "Методи:\n";
    for (const linalg::MethodRow& row : linalg::MethodTable()) {
        std::string name = row.commandName;
        name.resize(std::max<size_t>(name.size() + 2, 14), ' ');
        usage += "  " + name + row.help + "\n";
    }
    return usage + "Вправи:\n" + PracticeUsage();
}

// An option's text, or the file or standard input it names with "@".
std::string ValueOrFile(const std::string& value) {
    if (value.empty() || value[0] != '@') return value;
    const std::string path = value.substr(1);
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError("не вдалося прочитати файл «" + path + "».");
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Rows split at ";" and line ends; blank rows (a file's last line end) dropped.
std::vector<std::string> Rows(const std::string& text) {
    std::vector<std::string> rows;
    std::string row;
    const auto finish = [&] {
        if (row.find_first_not_of(" \t\r") != std::string::npos) rows.push_back(row);
        row.clear();
    };
    for (char c : text) {
        if (c == ';' || c == '\n')
            finish();
        else
            row += c;
    }
    finish();
    return rows;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

// An entry as the window passes one, in Windows-1251, so that a message
// quoting it reads back as typed; one with a character Windows-1251 lacks
// (the minus "−") stays UTF-8, which the reader takes too.
std::string AsTheWindowPassesIt(const std::string& utf8) {
    const std::string text = rtl::Win1251FromUtf8(utf8);
    return rtl::Utf8FromWin1251(text) == utf8 ? text : utf8;
}

// The message of a bad entry in UTF-8. One passed on in Windows-1251 reads
// back as typed; one that stayed UTF-8 is quoted from the arguments.
std::string Utf8Message(const linalg::PlacedEntryError& error, const linalg::TypedEntries& typed,
                        const linalg::TypedEntries& passed) {
    const linalg::EntryPlace& place = error.Place();
    const auto at = [&](const linalg::TypedEntries& entries) -> const std::string& {
        return place.rightHandSide ? entries.b[place.row] : entries.a[place.row][place.column];
    };
    const std::string& entry = at(typed);
    const std::string quoted = linalg::QuotedEntry(entry);
    const size_t found = error.Message().find(quoted);
    if (at(passed) != entry || found == std::string::npos) return rtl::Utf8FromWin1251(error.Message());
    return rtl::Utf8FromWin1251(error.Message().substr(0, found)) + linalg::QuotedUtf8Entry(entry) +
           rtl::Utf8FromWin1251(error.Message().substr(found + quoted.size()));
}

linalg::TypedEntries AsTheWindowPassesThem(linalg::TypedEntries entries) {
    for (auto& row : entries.a)
        for (std::string& entry : row) entry = AsTheWindowPassesIt(entry);
    for (std::string& entry : entries.b) entry = AsTheWindowPassesIt(entry);
    return entries;
}

// The entries of --matrix and --rhs, UTF-8 as typed.
linalg::TypedEntries Entries(const Options& options) {
    linalg::TypedEntries entries;
    const auto matrix = options.find("--matrix");
    if (matrix == options.end()) throw UsageError("не задано матрицю (--matrix).");
    for (const std::string& row : Rows(ValueOrFile(matrix->second))) {
        entries.a.emplace_back();
        for (const std::string& word : Words(row)) entries.a.back().push_back(word);
    }
    if (const auto rhs = options.find("--rhs"); rhs != options.end())
        for (const std::string& row : Rows(ValueOrFile(rhs->second))) {
            const std::vector<std::string> words = Words(row);
            if (words.size() != 1) throw UsageError("--rhs: у кожному рядку має бути одне число.");
            entries.b.push_back(words[0]);
        }
    return entries;
}

std::string Choice(const Options& options, const std::string& name, const std::vector<std::string>& allowed) {
    const auto found = options.find(name);
    if (found == options.end()) return allowed.front();
    std::string list;
    for (const std::string& value : allowed) {
        if (found->second == value) return value;
        list += (list.empty() ? "" : ", ") + value;
    }
    throw UsageError("невідоме значення «" + found->second + "» параметра " + name + ": можна " + list + ".");
}

[[noreturn]] void CannotWrite(const std::string& path) {
    throw Exception(rtl::Win1251FromUtf8("Не вдалося записати файл «" + path + "»."));
}

// The PDF is drawn with Qt's painter, which needs an application of its own
// (offscreen: the command line needs no display) and a name ending ".pdf".
void WritePdf(const linalg::WorkedReport& report, const std::string& output, char separator) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "Kelvano_Act.exe";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    const QString path = QString::fromStdString(output);
    if (path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        SaveReport(report, path, separator);
        return;
    }
    const QTemporaryDir folder;
    const QString drawn = folder.filePath(QStringLiteral("report.pdf"));
    SaveReport(report, drawn, separator);
    QFile::remove(path);
    if (!QFile::copy(drawn, path)) CannotWrite(output);
}

// The report in the chosen format, onto standard output or into the file.
int WriteReport(const linalg::WorkedReport& report, const std::string& format, const std::string& output,
                char separator) {
    if (format == "pdf") {
        WritePdf(report, output, separator);
        return 0;
    }
    const std::string bytes =
        markup::Written(*markup::FormatNamed(format), report.Lines(), linalg::NumberStyle::Whole(separator));
    if (output.empty()) {
        std::cout << bytes;
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file(output, std::ios::binary | std::ios::trunc);
    file << bytes;
    file.close();
    if (!file) CannotWrite(output);
    return 0;
}

int RunMethod(const Options& options) {
    const linalg::MethodRow* method = linalg::RowNamed(options.at("--method"));
    if (!method) throw UsageError("невідомий метод «" + options.at("--method") + "».");
    const std::string format = Choice(options, "--format", markup::FormatNames());
    const std::string output = ValueOr(options, "--output", "");
    const bool binary = markup::RowOf(*markup::FormatNamed(format)).needsFile;
    if (binary && output.empty()) throw UsageError("формат " + format + " потребує --output ФАЙЛ.");
    const auto detail = Choice(options, "--detail", {"short", "full"}) == "full" ? linalg::Detail::Full : linalg::Detail::Short;
    const char separator = rtl::UserDecimalSeparator();
    const linalg::TypedEntries typed = Entries(options), passed = AsTheWindowPassesThem(typed);
    std::optional<linalg::WorkedReport> worked;
    try {
        worked.emplace(linalg::Work(method->method, passed, separator, detail));
    } catch (const linalg::PlacedEntryError& error) {
        std::cerr << Utf8Message(error, typed, passed) << "\n";
        return kBadInput;
    }
    return WriteReport(*worked, format, output, separator);
}

int RunHelp(const Options&) {
    std::cout << Usage();
    return std::cout.flush() ? 0 : 1;
}

int RunVersion(const Options&) {
    std::cout << kProgram << " (Kelvano) " << KELVANO_VERSION << "\n";
    return std::cout.flush() ? 0 : 1;
}

// The modes of the command line, each chosen by its option; the first whose
// option is given runs. Any other argument leaves the window to start.
struct Mode {
    const char* option;
    int (*run)(const Options& options);
};
constexpr Mode kModes[] = {
    {"--help", RunHelp},
    {"--version", RunVersion},
    {"--method", RunMethod},
};

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (const auto status = RunPracticeCommandLine(argc, argv)) return status;
    const std::vector<std::string> arguments = ArgumentsOf(argc, argv);
    const Mode* chosen = nullptr;
    for (const Mode& mode : kModes)
        if (!chosen && Given(arguments, mode.option)) chosen = &mode;
    if (!chosen) return std::nullopt;
    try {
        return chosen->run(ParseOptions(arguments, kOptions));
    } catch (const UsageError& error) {
        std::cerr << kProgram << ": " << error.what() << "\n" << Usage();
    } catch (const EConvertError& error) {
        // Bad entries and shapes that do not suit the method, in the window's words.
        std::cerr << rtl::Utf8FromWin1251(error.Message()) << "\n";
    } catch (const Exception& error) {  // the output file could not be written
        std::cerr << rtl::Utf8FromWin1251(error.Message()) << "\n";
        return kNotWritten;
    }
    return kBadInput;
}

}  // namespace companion
