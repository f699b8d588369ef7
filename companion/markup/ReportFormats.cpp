/*
 * Keeps what differs between the output formats as rows of one constant table and answers lookups
 * by scanning it from the top. Names and endings lead to a ReportFormat, which Written turns back
 * into its row through RowOf to call the writer stored there. An unknown name or ending yields
 * std::nullopt, while a format with no row or no writer throws std::logic_error.
 */
#include "companion/markup/ReportFormats.h"

#include <algorithm>
#include <stdexcept>

#include "companion/linalg/Render.h"
#include "companion/markup/DocxReport.h"
#include "companion/markup/HtmlReport.h"
#include "companion/markup/LatexReport.h"
#include "companion/markup/OdtReport.h"

namespace markup {

const std::vector<FormatRow>& FormatTable() {
    // Built on the first call and kept until the program ends, so the references RowOf returns
    // stay valid.
    static const std::vector<FormatRow> kTable = {
        {ReportFormat::Text, "text", {"txt"}, false, nullptr, 0, "звичайний текст", linalg::RenderPlainText},
        {ReportFormat::Html, "html", {"html", "htm"}, false, "Сторінка HTML", 1, "сторінка для браузера, формули в MathML",
         HtmlReport},
        {ReportFormat::Latex, "latex", {"tex"}, false, "Документ LaTeX", 5, "документ LaTeX (pdflatex)", LatexReport},
        {ReportFormat::Pdf, "pdf", {"pdf"}, true, "Документ PDF", 4, "документ для перегляду і друку", nullptr},
        {ReportFormat::Odt, "odt", {"odt"}, true, "Документ ODT", 2,
         "документ LibreOffice Writer, кожна формула — об’єкт, який можна відкрити й змінити в редакторі формул",
         OdtReport},
        {ReportFormat::Docx, "docx", {"docx"}, true, "Документ Word", 3, "документ Word, кожна формула — рівняння Word, яке можна змінити",
         DocxReport},
    };
    return kTable;
}

const FormatRow& RowOf(ReportFormat format) {
    for (const FormatRow& row : FormatTable())
        if (row.format == format) return row;
    // Reached when an enumerator has no row in the table, which the compiler does not notice.
    throw std::logic_error("a report format without a row");
}

std::vector<std::string> FormatNames() {
    std::vector<std::string> names;
    for (const FormatRow& row : FormatTable()) names.emplace_back(row.name);
    return names;
}

std::optional<ReportFormat> FormatNamed(const std::string& name) {
    for (const FormatRow& row : FormatTable())
        if (name == row.name) return row.format;
    return std::nullopt;
}

std::optional<ReportFormat> FormatOfEnding(const std::string& ending) {
    std::string lower = ending;
    // Only the argument is lowered, so the endings in the table must be lower case: "TEX" matches,
    // ".tex" with its dot does not. The unsigned char keeps bytes above 127 from reaching tolower
    // as negative values.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const FormatRow& row : FormatTable())
        for (const char* each : row.endings)
            if (lower == each) return row.format;
    return std::nullopt;
}

std::string Written(ReportFormat format, const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    const FormatRow& row = RowOf(format);
    if (!row.writer) throw std::logic_error(std::string("the ") + row.name + " format is drawn, not written here");
    return row.writer(lines, style);
}

}  // namespace markup
