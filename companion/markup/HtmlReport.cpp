/*
 * Writes a report as one HTML page: a fixed head with its style sheet, a p element for each line,
 * then the closing tags. In a paragraph, prose goes through HtmlProse, and each formula is cut by
 * Parts and given to MathMl part by part. The classes that Paragraph sets are defined in kHead, so
 * the two have to change together.
 */
#include "companion/markup/HtmlReport.h"

#include "companion/markup/Formula.h"
#include "companion/markup/MathMl.h"

namespace markup {

namespace {

// The text width of A4 with 2 cm margins, in em of the 12 pt body font,
// less a margin for the estimate.
constexpr double kLineWidthEm = 36;

constexpr const char* kHead =
    "<!DOCTYPE html>\n"
    "<html lang=\"uk\">\n<head>\n<meta charset=\"utf-8\">\n<title>Kelvano</title>\n"
    "<style>\n"
    "@page { size: A4; margin: 2cm; }\n"
    "body { font-family: serif; font-size: 12pt; max-width: 17cm; }\n"
    "p { margin: 0.3em 0; line-height: 1.6; }\n"
    "p.heading { font-weight: bold; margin-top: 0.9em; }\n"
    "p.keep { break-after: avoid; page-break-after: avoid; }\n"
    "p.page { break-before: page; page-break-before: always; }\n"
    "math { margin: 0 0.15em; font-family: 'DejaVu Math TeX Gyre', math; }\n"
    "mtd { padding: 0.3em 0.4em; }\n"
    "</style>\n</head>\n<body>\n";

std::string Paragraph(const linalg::ReportLine& line, const linalg::NumberStyle& style) {
    std::string html;
    for (const Segment& segment : Segments(line)) {
        if (segment.prose) {
            html += HtmlProse(segment.text);
            continue;
        }
        // The newline after each math element is white space between inline elements, where the
        // browser may wrap the line.
        for (const Part& part : Parts(segment.formula, style, kLineWidthEm))
            html += MathMl(part.formula, style, MathMlFlavour::Browser, part.scale) + "\n";
    }
    // A paragraph without content would have no height; the no-break space keeps the blank line.
    if (html.empty()) html = "&nbsp;";
    std::string classes = std::string(IsHeading(line) ? " heading" : "") + (line.keepWithNext ? " keep" : "") +
                          (line.pageBreakBefore ? " page" : "");
    // Each class name brings its own leading blank, so cutting one character turns " heading keep"
    // into "heading keep".
    return (classes.empty() ? "<p>" : "<p class=\"" + classes.substr(1) + "\">") + html + "</p>\n";
}

}  // namespace

std::string HtmlProse(const std::string& text) {
    std::string html;
    for (const linalg::ScriptRun& run : ProseRuns(text)) {
        // Escaping comes before the tags are added, or the tags themselves would be escaped.
        const std::string escaped = XmlEscaped(run.text);
        switch (run.position) {
        case linalg::ScriptPosition::Base: html += escaped; break;
        case linalg::ScriptPosition::Subscript: html += "<sub>" + escaped + "</sub>"; break;
        case linalg::ScriptPosition::Superscript: html += "<sup>" + escaped + "</sup>"; break;
        }
    }
    return html;
}

std::string HtmlReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    std::string html = kHead;
    for (const linalg::ReportLine& line : lines) html += Paragraph(line, style);
    return html + "</body>\n</html>\n";
}

}  // namespace markup
