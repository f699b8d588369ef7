#include "companion/CommandLine.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/ReportFiles.h"
#include "companion/linalg/Work.h"
#include "companion/markup/ReportFormats.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Win1251.h"

namespace companion {

namespace {

constexpr int kBadInput = 2;
constexpr int kNotWritten = 1;

constexpr const char* kUsage =
    "Використання: Kelvano_Act.exe --method det|cramer|gauss|gauss-jordan|inverse|matrix|rank|transpose "
    "--matrix \"1 2; 3 4\" [--rhs \"5; 6\"] [--format text|html|latex|pdf|odt|docx] [--output FILE]\n"
    "(--output потрібен для pdf, odt і docx; без нього звіт виводиться у стандартний вивід)\n";

const std::map<std::string, linalg::Method> kMethods = {
    {"det", linalg::Method::Determinant}, {"cramer", linalg::Method::Cramer},
    {"gauss", linalg::Method::Gauss},     {"gauss-jordan", linalg::Method::GaussJordan},
    {"inverse", linalg::Method::Inverse}, {"matrix", linalg::Method::MatrixMethod},
    {"rank", linalg::Method::Rank},       {"transpose", linalg::Method::Transpose},
};

struct Task {
    linalg::Method method;
    std::string matrix;
    std::string rhs;
    std::string format = "text";
    std::string output;  // "" for standard output
};

constexpr const char* kPdf = "pdf";

void CheckFormat(const std::string& format, const std::string& output) {
    const auto known = markup::FormatNamed(format);
    if (!known && format != kPdf) throw std::invalid_argument("unknown format");
    const bool binary = format == kPdf || known == markup::ReportFormat::Odt || known == markup::ReportFormat::Docx;
    if (binary && output.empty()) throw std::invalid_argument("--format " + format + " needs --output FILE");
}

// "--name value" or "--name=value" pairs; throws std::invalid_argument otherwise.
Task ParseArguments(int argc, char** argv) {
    std::map<std::string, std::string> values;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        if (name.rfind("--", 0) != 0) throw std::invalid_argument("unexpected argument " + name);
        std::string value;
        if (const size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            throw std::invalid_argument(name + " needs a value");
        }
        values[name] = value;
    }
    Task task;
    const auto method = kMethods.find(values["--method"]);
    if (method == kMethods.end()) throw std::invalid_argument("unknown method");
    task.method = method->second;
    task.matrix = values["--matrix"];
    task.rhs = values["--rhs"];
    if (values.count("--format")) task.format = values["--format"];
    task.output = values["--output"];
    for (const auto& [name, value] : values)
        if (name != "--method" && name != "--matrix" && name != "--rhs" && name != "--format" && name != "--output")
            throw std::invalid_argument("unknown option " + name);
    CheckFormat(task.format, task.output);
    return task;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

linalg::TypedEntries Entries(const Task& task) {
    linalg::TypedEntries entries;
    for (const std::string& row : Split(task.matrix, ';')) entries.a.push_back(Words(row));
    for (const std::string& entry : Split(task.rhs, ';')) {
        const std::vector<std::string> words = Words(entry);
        if (words.size() > 1) throw std::invalid_argument("--rhs takes one entry per row");
        entries.b.push_back(words.empty() ? "" : words[0]);
    }
    if (task.rhs.empty()) entries.b.clear();
    return entries;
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
    if (!QFile::copy(drawn, path)) throw std::runtime_error("cannot write " + output);
}

// The report in the task's format, onto standard output or into --output.
int WriteReport(const linalg::WorkedReport& report, const Task& task, char separator) {
    if (task.format == kPdf) {
        WritePdf(report, task.output, separator);
        return 0;
    }
    const std::string bytes =
        markup::Written(*markup::FormatNamed(task.format), report.Lines(), linalg::NumberStyle::Whole(separator));
    if (task.output.empty()) {
        std::cout << bytes;
        return std::cout.flush() ? 0 : 1;
    }
    std::ofstream file(task.output, std::ios::binary | std::ios::trunc);
    file << bytes;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + task.output);
    return 0;
}

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    bool asked = false;
    for (int i = 1; i < argc; ++i) asked = asked || std::strncmp(argv[i], "--method", 8) == 0;
    if (!asked) return std::nullopt;

    const char separator = rtl::UserDecimalSeparator();
    try {
        const Task task = ParseArguments(argc, argv);
        const linalg::WorkedReport report = linalg::Work(task.method, Entries(task), separator);
        return WriteReport(report, task, separator);
    } catch (const EConvertError& error) {
        std::cerr << rtl::Utf8FromWin1251(error.Message()) << "\n";
    } catch (const std::invalid_argument& error) {
        std::cerr << "Kelvano_Act.exe: " << error.what() << "\n" << kUsage;
    } catch (const Exception& error) {  // the output file could not be written
        std::cerr << rtl::Utf8FromWin1251(error.Message()) << "\n";
        return kNotWritten;
    } catch (const std::runtime_error& error) {
        std::cerr << "Kelvano_Act.exe: " << error.what() << "\n";
        return kNotWritten;
    }
    return kBadInput;
}

}  // namespace companion
