#pragma once
// Kelvano_Act.exe as a command for batch use and for other tools: a method
// worked on a matrix given in the arguments, the practice commands, help and
// version; no window and no display.
//
//   Kelvano_Act.exe --method cramer --matrix "2 1; 1 3" --rhs "5; 10"
//   Kelvano_Act.exe --method det --matrix @matrix.txt --format latex --detail full
//   Kelvano_Act.exe --method gauss --matrix "1 2; 3 4" --rhs "5; 6" --format docx --output gauss.docx
//   Kelvano_Act.exe --check --matrix @m.txt --rhs @b.txt --answer "1; 3"
//   Kelvano_Act.exe --help | --version
//
// One table of commands (CommandTable) says which option chooses each and
// which options it takes; --help is written from it. Every command reads its
// entries by one reader (CommandEntries.h) and its options by one set of
// rules (CommandOptions.h).
// Exit status: 0 done; 1 an output that could not be written, or a checked
// answer that is wrong; 2 an entry or an argument list that does not make a
// task. Every message is Ukrainian UTF-8 on standard error; a refused
// argument list ends with the hint "Довідка: Kelvano_Act.exe --help".
// Whatever happens inside a command ends in a message and one of these
// statuses: nothing escapes.

#include <iosfwd>
#include <string>
#include <vector>

#include "companion/CommandEntries.h"
#include "companion/CommandOptions.h"

namespace companion {

// One option as a command's usage line shows it.
struct OptionUse {
    const char* name;         // "--matrix"
    const char* value;        // "\"1 2; 3 4\"", or nullptr for a flag
    bool required = false;
};

// A command: the option that chooses it (with the value it needs, or any),
// its options in the order the usage shows them, the chosen one first, what
// it does, and what runs it.
struct Command {
    const char* chosenBy;
    const char* chosenValue;  // nullptr: any value
    std::vector<OptionUse> options;
    const char* purpose;
    int (*run)(const Options& options, CommandContext& context);
};

// Every command, in the order they are tried on the arguments.
const std::vector<Command>& CommandTable();

// The usage written from the table, with the list of methods, for --help.
std::string HelpText();

// The exit status of the command the arguments (those after the program's
// name) ask for; its output on out and its messages on err. Never throws.
int RunCommandLine(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace companion
