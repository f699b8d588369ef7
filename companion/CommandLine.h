#pragma once
// Kelvano_Act.exe as a command for batch use and for other tools: a method
// worked on a matrix given in the arguments, the report on standard output,
// no window and no display.
//
//   Kelvano_Act.exe --method cramer --matrix "2 1; 1 3" --rhs "5; 10"
//   Kelvano_Act.exe --method det --matrix @matrix.txt --format latex --detail full
//   Kelvano_Act.exe --method gauss --matrix "1 2; 3 4" --rhs "5; 6" --format docx --output gauss.docx
//   Kelvano_Act.exe --help | --version
//
// --method one of the command-line names of the table of methods;
// --matrix rows split by ";" (or, from a file, by line ends), entries by
// spaces; --rhs one entry per row; "@FILE" reads either from a file, "@-"
// from standard input; --format text (the default), html, latex, pdf, odt or
// docx; --output FILE writes the report into FILE instead of standard output
// (pdf, odt and docx need it); --detail short (the default) or full. Entries
// are read as the window reads them: the user's decimal separator, "p/q"
// fractions.
// Exit status: 0 with the report printed or written; 1 when --output cannot
// be written (the reason on standard error); 2 for a bad entry (the window's
// Ukrainian message, UTF-8, on standard error) and for arguments that do not
// make a task (what is wrong and the usage, in Ukrainian, on standard error).

#include <optional>

namespace companion {

// The exit status when the arguments ask for the command line (a mode's
// option among them: --method, --help, --version); std::nullopt otherwise,
// for the window to start. Decides before anything of Qt is created.
std::optional<int> RunCommandLine(int argc, char** argv);

}  // namespace companion
