#include "companion/CommandLine.h"

#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "companion/PracticeCommandLine.h"
#include "companion/linalg/Work.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Win1251.h"

namespace companion {

namespace {

constexpr int kBadInput = 2;

constexpr const char* kUsage =
    "Використання: Kelvano_Act.exe --method det|cramer|gauss|gauss-jordan|inverse|matrix|rank|transpose "
    "--matrix \"1 2; 3 4\" [--rhs \"5; 6\"] [--format text|html|latex]\n";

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
};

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
    for (const auto& [name, value] : values)
        if (name != "--method" && name != "--matrix" && name != "--rhs" && name != "--format")
            throw std::invalid_argument("unknown option " + name);
    if (task.format != "text" && task.format != "html" && task.format != "latex")
        throw std::invalid_argument("unknown format");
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

}  // namespace

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (const auto status = RunPracticeCommandLine(argc, argv)) return status;
    bool asked = false;
    for (int i = 1; i < argc; ++i) asked = asked || std::strncmp(argv[i], "--method", 8) == 0;
    if (!asked) return std::nullopt;

    const char separator = rtl::UserDecimalSeparator();
    try {
        const Task task = ParseArguments(argc, argv);
        const linalg::WorkedReport report = linalg::Work(task.method, Entries(task), separator);
        const linalg::NumberStyle style = linalg::NumberStyle::Whole(separator);
        std::cout << (task.format == "html"    ? linalg::Html(report, style)
                      : task.format == "latex" ? linalg::Latex(report, style)
                                               : linalg::PlainText(report, style));
        return std::cout.flush() ? 0 : 1;
    } catch (const EConvertError& error) {
        std::cerr << rtl::Utf8FromWin1251(error.Message()) << "\n";
    } catch (const std::invalid_argument& error) {
        std::cerr << "Kelvano_Act.exe: " << error.what() << "\n" << kUsage;
    }
    return kBadInput;
}

}  // namespace companion
