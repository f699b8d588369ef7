#pragma once
// The one reader of the entries every Kelvano_Act.exe command takes: the
// matrix A of --matrix and the column b of --rhs, read alike by --method
// (any method, rows too) and --check.
//
//   --matrix "1 2; 3 4"      rows split by ";" or line ends, entries by spaces or tabs
//   --matrix @m.txt          the file's text, read by the same rule ("1 2\n3 4\n")
//   --rhs @-                 standard input, which one option at most may read
//   --rhs "5; 6"             one entry a row
//
// A bad entry is named as the matrix's element it is, in UTF-8:
//   "Елемент a₁₂ матриці A: «x» не є числом. Число записують …"
//   "Вільний член b₂: у дробі «1/0» знаменник дорівнює нулю. …"

#include <functional>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>

#include "companion/CommandOptions.h"
#include "companion/linalg/Work.h"

namespace companion {

// A command's failure with its message ready to print (UTF-8) and the exit
// status it ends with.
class CommandError : public std::runtime_error {
public:
    CommandError(const std::string& message, int status) : std::runtime_error(message), status_(status) {}
    int Status() const { return status_; }

private:
    int status_;
};

// The exit statuses of every command.
inline constexpr int kDone = 0;
inline constexpr int kNotWrittenOrWrong = 1;  // an output not written, or a checked answer wrong
inline constexpr int kBadInput = 2;           // an entry or an argument that does not make a task

// What a command reads and writes besides its options, and the decimal
// separator its entries are read with.
struct CommandContext {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    char separator;
    std::optional<std::string> standardInputReadBy{};  // the option that took "@-"
};

// An entry option's text: the value itself, the file "@FILE" names, or
// standard input for "@-", which only one option may read (a second is a
// UsageError that says which option read it). An unreadable file is a
// UsageError.
std::string OptionText(const std::string& option, const std::string& value, CommandContext& context);

// A's rows and b's entries as typed (UTF-8), from --matrix and --rhs (b
// empty without --rhs). Throws UsageError without --matrix, or for a row of
// --rhs that is not one entry.
linalg::TypedEntries ReadEntries(const Options& options, CommandContext& context);

// Runs read(), which reads the typed entries into numbers; a bad entry
// (PlacedEntryError) becomes a CommandError whose message names it as an
// element of A or of b, quoting it as typed.
void NamingElements(const linalg::TypedEntries& typed, const std::function<void()>& read);

// "a₁₂", "b₃": an element's name with its indices as subscripts.
std::string ElementName(char matrix, int row, int column = -1);

}  // namespace companion
