/*
 * Turns a command's argument list into a map from option name to value, judged against the two
 * lists of names the command accepts. ParseOptions makes one pass from left to right and throws a
 * UsageError at the first argument that breaks a rule, so a map it returns holds only known names,
 * each given once. ValueOr and Required then read that map, while Given looks at the raw arguments
 * and so works before any parsing.
 */
#include "companion/CommandOptions.h"

#include <algorithm>
#include <optional>

#include "companion/linalg/ExactNumber.h"

namespace companion {

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// An argument as a message quotes it: a long one by its ends.
std::string Quoted(const std::string& argument) { return linalg::QuotedUtf8Entry(argument); }

}  // namespace

Options ParseOptions(const std::vector<std::string>& arguments, const OptionSet& known) {
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i];
        if (name.empty()) throw UsageError("порожній аргумент \"\": приберіть його або допишіть параметр.");
        if (name.rfind("--", 0) != 0 && name[0] == '-')
            throw UsageError("невідомий параметр " + Quoted(name) + ": параметри пишуть із двома дефісами, як --help.");
        if (name.rfind("--", 0) != 0) throw UsageError("зайвий аргумент " + Quoted(name) + ".");
        std::optional<std::string> value;
        // Only the first '=' splits, so "--rhs=a=b" gives the value "a=b". "--rhs=" gives an empty
        // value that still counts as given, and the next argument is not taken for it.
        if (const size_t equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
        }
        const bool takesValue = Contains(known.withValue, name);
        if (!takesValue && !Contains(known.flags, name)) throw UsageError("невідомий параметр " + Quoted(name) + ".");
        if (options.count(name)) throw UsageError("параметр " + name + " задано двічі; задайте його один раз.");
        if (takesValue && !value) {
            if (i + 1 == arguments.size()) throw UsageError("параметр " + name + " потребує значення.");
            // The next argument is taken as it stands, dashes and all, so a matrix such as "-1 2;
            // 3 4" can be a value.
            value = arguments[++i];
        }
        if (!takesValue && value) throw UsageError("параметр " + name + " не має значення.");
        options[name] = value.value_or("");
    }
    return options;
}

std::string ValueOr(const Options& options, const std::string& name, const std::string& otherwise) {
    const auto found = options.find(name);
    return found == options.end() ? otherwise : found->second;
}

std::string Required(const Options& options, const std::string& name) {
    const auto found = options.find(name);
    if (found == options.end()) throw UsageError("потрібен параметр " + name + ".");
    return found->second;
}

bool Given(const std::vector<std::string>& arguments, std::string_view option) {
    return std::any_of(arguments.begin(), arguments.end(), [option](std::string_view argument) {
        // The character after the name must be '=' or nothing, so "--matrixes" does not count as
        // "--matrix".
        return argument.starts_with(option) &&
               (argument.size() == option.size() || argument[option.size()] == '=');
    });
}

std::vector<std::string> ArgumentsOf(int argc, char** argv) {
    // With argc 0 the range from argv + 1 to argv + argc would run backwards.
    if (argc < 2) return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace companion
