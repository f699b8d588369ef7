/*
 * Turns the lines of a report into the bytes of a Word package. Each line becomes one w:p
 * paragraph: its prose goes out as text runs, its formulas, cut to the page width, as Office Math.
 * The paragraphs are joined into word/document.xml with the section properties after them. The
 * other four parts are constant strings, and ZipPackage packs all five. Part names recur in the
 * content types, the relations and the package list, so renaming or adding a part means changing
 * each of these places.
 */
#include "companion/markup/DocxReport.h"

#include "companion/markup/Formula.h"
#include "companion/markup/MathMl.h"
#include "companion/markup/Omml.h"
#include "companion/markup/Zip.h"

namespace markup {

namespace {

// The text width of A4 with 2 cm margins in em of 12 pt, less a margin for the estimate.
constexpr double kLineWidthEm = 36;

// Put in front of each part's root element when the package is built; XML allows nothing before
// it, not even a blank.
constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// An Override wins over the Default of its extension: without the two here, document.xml and
// styles.xml would count as plain application/xml.
constexpr const char* kContentTypes =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/word/styles.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
    "</Types>\n";

constexpr const char* kPackageRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/></Relationships>\n";

// A target is resolved from the folder of the part that owns the relations, so "styles.xml" here
// means word/styles.xml, while the package relations above count from the root.
constexpr const char* kDocumentRelations =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" "
    "Target=\"styles.xml\"/></Relationships>\n";

// 12 pt text, a little room between paragraphs.
constexpr const char* kStyles =
    "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val=\"24\"/><w:lang w:val=\"uk-UA\"/></w:rPr></w:rPrDefault>"
    "<w:pPrDefault><w:pPr><w:spacing w:before=\"40\" w:after=\"40\"/></w:pPr></w:pPrDefault></w:docDefaults>"
    "</w:styles>\n";

// A4 with 2 cm margins, in twentieths of a point.
constexpr const char* kSection =
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" "
    "w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/></w:sectPr>";

// Bold stands before vertAlign, the order the schema gives for run properties. Without
// xml:space="preserve" a run would lose its outer blanks: the space before a name cut off at its
// script, or the whole run between two equations.
std::string TextRun(const std::string& text, bool bold, linalg::ScriptPosition position) {
    std::string properties = std::string(bold ? "<w:b/>" : "") +
                             (position == linalg::ScriptPosition::Subscript     ? "<w:vertAlign w:val=\"subscript\"/>"
                              : position == linalg::ScriptPosition::Superscript ? "<w:vertAlign w:val=\"superscript\"/>"
                                                                                : "");
    if (!properties.empty()) properties = "<w:rPr>" + properties + "</w:rPr>";
    return "<w:r>" + properties + "<w:t xml:space=\"preserve\">" + XmlEscaped(text) + "</w:t></w:r>";
}

// Bold is passed to the text runs only; Omml gets no such flag. A line with no pieces still gives
// an empty w:p, which stands as a blank line. A heading's 160 twentieths are 8 pt above it, in
// place of the 2 pt that the styles give.
std::string Paragraph(const linalg::ReportLine& line, const linalg::NumberStyle& style) {
    const bool bold = IsHeading(line);
    std::string xml;
    for (const Segment& segment : Segments(line)) {
        if (segment.prose) {
            for (const linalg::ScriptRun& run : ProseRuns(segment.text)) xml += TextRun(run.text, bold, run.position);
            continue;
        }
        const std::vector<Part> parts = Parts(segment.formula, style, kLineWidthEm);
        for (size_t i = 0; i < parts.size(); ++i) {
            // A space between equations is where the line may wrap.
            if (i > 0) xml += TextRun(" ", bold, linalg::ScriptPosition::Base);
            xml += Omml(parts[i].formula, style, DigitsPerRow(parts[i], style));
        }
    }
    // Properties in the order the schema has them.
    const std::string properties = std::string(line.keepWithNext ? "<w:keepNext/>" : "") +
                                   (line.pageBreakBefore ? "<w:pageBreakBefore/>" : "") +
                                   (bold ? "<w:spacing w:before=\"160\"/>" : "");
    // The paragraph's properties have to be the first child of w:p, hence they go before the runs
    // collected above.
    return "<w:p>" + (properties.empty() ? "" : "<w:pPr>" + properties + "</w:pPr>") + xml + "</w:p>\n";
}

}  // namespace

std::string DocxReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    std::string body;
    for (const linalg::ReportLine& line : lines) body += Paragraph(line, style);
    const std::string document =
        std::string(kXmlDeclaration) +
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\"><w:body>\n" +
        body + kSection + "</w:body></w:document>\n";
    return ZipPackage({
        {"[Content_Types].xml", std::string(kXmlDeclaration) + kContentTypes},
        {"_rels/.rels", std::string(kXmlDeclaration) + kPackageRelations},
        {"word/document.xml", document},
        {"word/_rels/document.xml.rels", std::string(kXmlDeclaration) + kDocumentRelations},
        {"word/styles.xml", std::string(kXmlDeclaration) + kStyles},
    });
}

}  // namespace markup
