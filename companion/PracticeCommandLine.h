#pragma once
// Kelvano_Act.exe's practice commands, for a teacher's batch work and for
// other tools; no window.
//
//   Kelvano_Act.exe --generate 10 --size 3x3 --kind unique --seed 7 --format json
//   Kelvano_Act.exe --generate 10 --size 3x4 --kind infinite --format pdf --output sheet.pdf --key key.pdf
//   Kelvano_Act.exe --check --matrix "2 1; 1 3" --rhs "5; 10" --answer "1; 3"
//   Kelvano_Act.exe --method rows --matrix "1 2; 3 4" --rhs "5; 6" --ops "R2 - 3R1 -> R2; -1/2 R2 -> R2"
//
// --generate COUNT --size MxN --kind unique|none|infinite|rank=R [--rank R]
//   [--entries -9..9] [--denominator D [--all-fractional]] [--distinct-answers]
//   [--allow-trivial] [--seed S] [--worked] [--subject T] [--topic T]
//   [--date T] [--per-page N]
//   --format text|html|latex|pdf|odt|docx|json|moodle-xml|gift [--output FILE] [--key FILE]:
//   the task sheet (standard output, or FILE) and the answer key (--key FILE,
//   in the same format; --worked adds each variant's Gauss–Jordan report to
//   it); json, moodle-xml and gift are one document with the answers in it.
//   pdf, odt and docx need --output.
// --check --matrix … --rhs … --answer "1; -2; 1/2" | none | "1 - 2*t1; t1; 3":
//   the verdict and its reason; exit 0 right, 1 wrong, 2 a bad entry.
// --method rows --matrix … [--rhs …] --ops "op; op; …" [--format …]: the
//   chain of matrices, ending "echelon: yes|no" and "reduced: yes|no"; a bad
//   operation is a Ukrainian message and exit 2.
// Messages are Ukrainian UTF-8 on standard error; a file that cannot be
// written exits 1, as for a report; other bad arguments exit 2 with a usage
// note.

#include <optional>

namespace companion {

// The exit status when the arguments ask for one of these commands (any of
// --generate, --check, "--method rows"); std::nullopt otherwise.
std::optional<int> RunPracticeCommandLine(int argc, char** argv);

// The usage lines of these commands, each line indented, for --help.
const char* PracticeUsage();

}  // namespace companion
