#pragma once
// The options of Kelvano_Act.exe's commands, read by one set of rules for
// every command: "--name value", "--name=value", or a flag alone, each option
// at most once, every argument an option. What breaks a rule is a UsageError
// whose Ukrainian message (UTF-8) the command prints before its usage:
//
//   ParseOptions({"--method", "det", "--help"}, {.withValue = {"--method"}, .flags = {"--help"}})
//     -> {{"--method", "det"}, {"--help", ""}}
//   ""                    -> "порожній аргумент "": приберіть його або допишіть параметр."
//   "-h"                  -> "невідомий параметр «-h»: параметри пишуть із двома дефісами, як --help."
//   "det"                 -> "зайвий аргумент «det»."
//   "--colour red"        -> "невідомий параметр «--colour»."
//   "--method a --method" -> "параметр --method задано двічі; задайте його один раз."
//   "--method"            -> "параметр --method потребує значення."
//   "--help=yes"          -> "параметр --help не має значення."
//
// The refusals come in that order for each argument, from the first on.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace companion {

// Arguments that do not make a task; what() is Ukrainian, UTF-8.
class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// The options a command knows.
struct OptionSet {
    std::vector<std::string> withValue;
    std::vector<std::string> flags;
};

// Each option given, by its name with the dashes, with its value ("" for a flag).
using Options = std::map<std::string, std::string>;

// The options of the arguments after the program's name. Throws UsageError.
Options ParseOptions(const std::vector<std::string>& arguments, const OptionSet& known);

// The option's value, or otherwise when it is not given.
std::string ValueOr(const Options& options, const std::string& name, const std::string& otherwise);
// The option's value; throws UsageError "потрібен параметр NAME." when it is not given.
std::string Required(const Options& options, const std::string& name);

// True when an argument is the option, alone or as "--name=value": how a
// command is recognised before its options are read.
bool Given(const std::vector<std::string>& arguments, std::string_view option);

// The arguments after the program's name.
std::vector<std::string> ArgumentsOf(int argc, char** argv);

}  // namespace companion
