#pragma once
// The report's file formats written here (PDF is drawn by the window's layer),
// by the names the command line takes and the endings files have.
//
//   FormatNamed("docx") -> ReportFormat::Docx;  FormatOfEnding("TEX") -> ReportFormat::Latex
//   Written(ReportFormat::Html, lines, NumberStyle::Whole(','))  -> "<!DOCTYPE html>…"

#include <optional>
#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

enum class ReportFormat { Text, Html, Latex, Odt, Docx };

// "text", "html", "latex", "odt", "docx"; std::nullopt for any other name.
std::optional<ReportFormat> FormatNamed(const std::string& name);
// "txt", "html", "htm", "tex", "odt", "docx" in any case; std::nullopt otherwise.
std::optional<ReportFormat> FormatOfEnding(const std::string& ending);

// The report in the format, as the bytes of a file (UTF-8 for the texts).
std::string Written(ReportFormat format, const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style);

}  // namespace markup
