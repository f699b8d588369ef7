#pragma once
// Kelvano_Act.exe as a command for batch use and for other tools: a method
// worked on a matrix given in the arguments, the report on standard output,
// no window.
//
//   Kelvano_Act.exe --method cramer --matrix "2 1; 1 3" --rhs "5; 10"
//   Kelvano_Act.exe --method det --matrix "1 2; 3 4" --format latex
//
// --method det|cramer|gauss|gauss-jordan|inverse|matrix|rank|transpose
// --matrix rows split by ";", entries by spaces; --rhs one entry per row;
// --format text (the default), html or latex. Entries are read as the window
// reads them: the user's decimal separator, "p/q" fractions.
// Exit status: 0 with the report printed; 2 for a bad entry (the window's
// Ukrainian message, UTF-8, on standard error) and for arguments that do not
// make a task (a usage note on standard error).

#include <optional>

namespace companion {

// The exit status when the arguments ask for the command line (any argument
// beginning "--method"); std::nullopt otherwise, for the window to start.
std::optional<int> RunCommandLine(int argc, char** argv);

}  // namespace companion
