#include "companion/markup/ReportFormats.h"

#include <algorithm>

#include "companion/linalg/Render.h"
#include "companion/markup/DocxReport.h"
#include "companion/markup/HtmlReport.h"
#include "companion/markup/LatexReport.h"
#include "companion/markup/OdtReport.h"

namespace markup {

std::optional<ReportFormat> FormatNamed(const std::string& name) {
    if (name == "text") return ReportFormat::Text;
    if (name == "html") return ReportFormat::Html;
    if (name == "latex") return ReportFormat::Latex;
    if (name == "odt") return ReportFormat::Odt;
    if (name == "docx") return ReportFormat::Docx;
    return std::nullopt;
}

std::optional<ReportFormat> FormatOfEnding(const std::string& ending) {
    std::string lower = ending;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "txt") return ReportFormat::Text;
    if (lower == "html" || lower == "htm") return ReportFormat::Html;
    if (lower == "tex") return ReportFormat::Latex;
    if (lower == "odt") return ReportFormat::Odt;
    if (lower == "docx") return ReportFormat::Docx;
    return std::nullopt;
}

std::string Written(ReportFormat format, const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    switch (format) {
    case ReportFormat::Text: return linalg::RenderPlainText(lines, style);
    case ReportFormat::Html: return HtmlReport(lines, style);
    case ReportFormat::Latex: return LatexReport(lines, style);
    case ReportFormat::Odt: return OdtReport(lines, style);
    case ReportFormat::Docx: return DocxReport(lines, style);
    }
    return {};
}

}  // namespace markup
