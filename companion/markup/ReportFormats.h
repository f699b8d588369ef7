#pragma once
// The report's output formats in one table: the name the command line takes,
// the file endings, whether it is written only into a file, the save
// dialog's name for it, the help line, and its writer. The command line, the
// save dialog, the clipboard and the checks of the help page and manual all
// read it, so a new format is a row here and a writer. (PDF is drawn by the
// window's layer: its row has no writer here.)
//
//   FormatNamed("docx") -> ReportFormat::Docx;  FormatOfEnding("TEX") -> ReportFormat::Latex
//   Written(ReportFormat::Html, lines, NumberStyle::Whole(','))  -> "<!DOCTYPE html>…"
//   FormatNames() -> "text", "html", "latex", "pdf", "odt", "docx"

#include <optional>
#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

enum class ReportFormat { Text, Html, Latex, Pdf, Odt, Docx };

using ReportWriter = std::string (*)(const std::vector<linalg::ReportLine>&, const linalg::NumberStyle&);

struct FormatRow {
    ReportFormat format;
    const char* name;                  // --format NAME
    std::vector<const char*> endings;  // in any case; the first is the one a file gets
    bool needsFile;                    // written only into a file (a package or a PDF)
    const char* dialogName;            // the save dialog's name for it; nullptr where it is not offered
    int dialogOrder;                   // its place in the save dialog's list
    const char* help;                  // what it is, as the help page says it
    ReportWriter writer;               // nullptr for PDF, drawn by the window's layer
};

// Every format, in the command line's order.
const std::vector<FormatRow>& FormatTable();
const FormatRow& RowOf(ReportFormat format);
// The command line's names of the formats, in the table's order.
std::vector<std::string> FormatNames();

// "text", "html", "latex", "pdf", "odt", "docx"; std::nullopt for any other name.
std::optional<ReportFormat> FormatNamed(const std::string& name);
// "txt", "html", "htm", "tex", "pdf", "odt", "docx" in any case; std::nullopt otherwise.
std::optional<ReportFormat> FormatOfEnding(const std::string& ending);

// The report in the format, as the bytes of a file (UTF-8 for the texts);
// not for PDF, which the window's layer draws.
std::string Written(ReportFormat format, const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style);

}  // namespace markup
