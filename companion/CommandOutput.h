#pragma once
// The one door every command's document goes out through: a report, a task
// sheet or a chain of row operations, in a format the command line names,
// onto standard output or into a file.
//
//   WriteDocument(lines, "text", "", context)            -> the plain text on context.out
//   WriteDocument(lines, "pdf", "r.data", context)       -> a PDF in r.data
//   WriteDocument(lines, "odt", "sheet", context, Ending::Added) -> sheet.odt

#include <string>
#include <vector>

#include "companion/CommandEntries.h"
#include "companion/linalg/ReportModel.h"

namespace companion {

// Whether a file name of a pdf, odt or docx document without the format's
// ending gets it.
enum class Ending { AsGiven, Added };

// Throws UsageError for a format not in the table of formats
// (markup/ReportFormats.h), or for one that needs a file without a path; CommandError with status 1 (the message naming
// the file, in Ukrainian) when the file cannot be written.
void WriteDocument(const std::vector<linalg::ReportLine>& lines, const std::string& format, std::string path,
                   CommandContext& context, Ending ending = Ending::AsGiven);

// The format named, if the table of formats has it; a UsageError otherwise.
std::string DocumentFormat(const std::string& name);

}  // namespace companion
