/*
 * Turns each report line into one RTF paragraph and sets them between a fixed head and the brace
 * that closes its group. Paragraph walks the line's segments: prose becomes escaped text with
 * script groups, while a formula is cut into parts for the line width, each written as its own
 * equation.
 */
#include "companion/markup/RtfReport.h"

#include "companion/markup/Formula.h"
#include "companion/markup/Omml.h"

namespace markup {

namespace {

// As the DOCX: A4 with 2 cm margins, 12 pt text.
constexpr double kLineWidthEm = 36;

// Lengths are in twips, 1/20 pt: 11906 − 2 · 1134 = 9638 leaves 481.9 pt, about 40 em of 12 pt
// text, so kLineWidthEm stays a little below the real width.
constexpr const char* kHead =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\froman Cambria Math;}}"
    "{\\*\\mmathPr\\mmathFont1}"
    "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n";

std::string Paragraph(const linalg::ReportLine& line, const linalg::NumberStyle& style) {
    std::string rtf;
    for (const Segment& segment : Segments(line)) {
        if (segment.prose) {
            for (const linalg::ScriptRun& run : ProseRuns(segment.text)) {
                const char* group = run.position == linalg::ScriptPosition::Subscript     ? "{\\sub "
                                    : run.position == linalg::ScriptPosition::Superscript ? "{\\super "
                                                                                          : nullptr;
                rtf += group ? group + RtfEscaped(run.text) + "}" : RtfEscaped(run.text);
            }
            continue;
        }
        const std::vector<Part> parts = Parts(segment.formula, style, kLineWidthEm);
        for (size_t i = 0; i < parts.size(); ++i)
            rtf += (i > 0 ? " " : "") + RtfMath(parts[i].formula, style, DigitsPerRow(parts[i], style));
    }
    // \pard\plain drops the previous paragraph's settings, so a heading's bold does not run on;
    // \sb160 follows \sb40 and so replaces it.
    return std::string("\\pard\\plain\\fs24\\sb40\\sa40") + (IsHeading(line) ? "\\sb160\\b" : "") + " " + rtf +
           "\\par\n";
}

}  // namespace

std::string RtfReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    std::string rtf = kHead;
    for (const linalg::ReportLine& line : lines) rtf += Paragraph(line, style);
    return rtf + "}\n";
}

}  // namespace markup
