#pragma once
// Kelvano_Act.exe's practice commands, for a teacher's batch work and for
// other tools; no window. Their options are in the table of commands
// (CommandLine.h), their entries read by the one reader (CommandEntries.h).
//
//   Kelvano_Act.exe --generate 10 --size 3x3 --kind unique --seed 7 --format json
//   Kelvano_Act.exe --generate 10 --size 3x4 --kind infinite --format pdf --output sheet.pdf --key key.pdf
//   Kelvano_Act.exe --check --matrix "2 1; 1 3" --rhs "5; 10" --answer "1; 3"
//   Kelvano_Act.exe --method rows --matrix "1 2; 3 4" --rhs "5; 6" --ops "R2 - 3R1 -> R2; -1/2 R2 -> R2"
//
// --generate: the task sheet (standard output, or --output FILE) and the
//   answer key (--key FILE, in the same format; --worked adds each variant's
//   Gauss–Jordan report to it); json, moodle-xml and gift are one document
//   with the answers in it. pdf, odt and docx need --output, and get the
//   format's ending if the name lacks it. A title block (--subject, --topic,
//   --date), --per-page N with cut lines, and the variants' kind, rank and
//   answers (--rank, --denominator with --all-fractional, --distinct-answers,
//   --allow-trivial) are options of the command's row.
// --check: the verdict and its reason; exit 0 right, 1 wrong, 2 a bad entry.
// --method rows: the chain of matrices; as plain text it ends with
//   "echelon: yes|no" and "reduced: yes|no" for scripts. A bad operation is a
//   Ukrainian message and exit 2.

#include "companion/CommandEntries.h"
#include "companion/CommandOptions.h"

namespace companion {

int RunGenerate(const Options& options, CommandContext& context);
int RunCheck(const Options& options, CommandContext& context);
int RunRows(const Options& options, CommandContext& context);

}  // namespace companion
