/*
 * Writes a report as an ODT package, a zip of XML parts. OdtWriter turns each line into a
 * paragraph, its prose into text and its formulas into frames that point to embedded formula
 * objects. Those objects gather in objects_ while the body is built, so Package writes the body
 * first and only then the object files and the manifest that lists them. Lines marked to stay with
 * the next are gathered into one table cell. Styles are referred to by name, so the names used in
 * the body must match those defined in the style strings.
 */
#include "companion/markup/OdtReport.h"

#include <algorithm>

#include "companion/markup/Formula.h"
#include "companion/markup/MathMl.h"
#include "companion/markup/Zip.h"

namespace markup {

namespace {

// The text width of A4 with 2 cm margins in em of the formulas' 12 pt, less a
// margin for the estimate.
constexpr double kLineWidthEm = 36;

// Set straight after the root element's name in both content.xml and styles.xml, which is why it
// starts with a space.
constexpr const char* kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " office:version=\"1.3\"";

// Has to be the very first thing in an XML part. MathMl does not write it, so Package puts it
// before each formula object.
constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The page size and margins leave a text width of 21 − 2 − 2 = 17 cm. The card tables repeat that
// width and kLineWidthEm is derived from it, so a change of margins has to reach all three.
std::string Styles() {
    return std::string(kXmlDeclaration) + "<office:document-styles" + kNamespaces +
           "><office:styles>"
           "<style:default-style style:family=\"paragraph\"><style:paragraph-properties fo:margin-top=\"0.1cm\" "
           "fo:margin-bottom=\"0.1cm\"/><style:text-properties fo:font-size=\"12pt\"/></style:default-style>"
           "</office:styles><office:automatic-styles><style:page-layout style:name=\"A4\">"
           "<style:page-layout-properties fo:page-width=\"21cm\" fo:page-height=\"29.7cm\" fo:margin-top=\"2cm\" "
           "fo:margin-bottom=\"2cm\" fo:margin-left=\"2cm\" fo:margin-right=\"2cm\"/></style:page-layout>"
           "</office:automatic-styles><office:master-styles>"
           "<style:master-page style:name=\"Standard\" style:page-layout-name=\"A4\"/>"
           "</office:master-styles></office:document-styles>\n";
}

// A paragraph's style by what it is and how it sits on the page: "Heading",
// "Keep", "HeadingPageKeep", … ("" for a plain one).
std::string ParagraphStyleName(bool heading, bool pageBreakBefore, bool keepWithNext) {
    // The name is composed the same way when the style is defined and when a paragraph uses it, so
    // both sides must go through this function.
    return std::string(heading ? "Heading" : "") + (pageBreakBefore ? "Page" : "") + (keepWithNext ? "Keep" : "");
}

// Defines a style for every combination of the three flags. It starts at 1 because 0 is the plain
// paragraph, which names no style.
std::string ParagraphStyles() {
    std::string styles;
    for (int flags = 1; flags < 8; ++flags) {
        // One bit per property: flags of 3 means heading and page, which gives the style
        // "HeadingPage".
        const bool heading = flags & 1, page = flags & 2, keep = flags & 4;
        styles += "<style:style style:name=\"" + ParagraphStyleName(heading, page, keep) +
                  "\" style:family=\"paragraph\"><style:paragraph-properties" +
                  (heading ? " fo:margin-top=\"0.3cm\"" : "") + (page ? " fo:break-before=\"page\"" : "") +
                  (keep ? " fo:keep-with-next=\"always\"" : "") + "/>" +
                  (heading ? "<style:text-properties fo:font-weight=\"bold\"/>" : "") + "</style:style>";
    }
    return styles;
}

// A run of lines kept together (a task sheet's variant) is one borderless
// table cell whose row may not break: the word processor moves it whole to
// the next page, where a chain of paragraphs kept with the next was broken.
constexpr const char* kCardStyles =
    "<style:style style:name=\"Card\" style:family=\"table\"><style:table-properties style:width=\"17cm\" "
    "table:align=\"left\"/></style:style>"
    "<style:style style:name=\"CardPage\" style:family=\"table\"><style:table-properties style:width=\"17cm\" "
    "table:align=\"left\" fo:break-before=\"page\"/></style:style>"
    "<style:style style:name=\"CardRow\" style:family=\"table-row\"><style:table-row-properties "
    "fo:keep-together=\"always\"/></style:style>";

// Goes into content.xml ahead of the body. Paragraph uses Subscript and Superscript by name and
// FormulaFrame uses Formula. This string is built at program start, from a function and constants
// of this same file, so it does not depend on the start-up order of other files.
const std::string kContentStyles =
    "<office:automatic-styles>" + ParagraphStyles() + kCardStyles +
    "<style:style style:name=\"Subscript\" style:family=\"text\"><style:text-properties "
    "style:text-position=\"sub 58%\"/></style:style>"
    "<style:style style:name=\"Superscript\" style:family=\"text\"><style:text-properties "
    "style:text-position=\"super 58%\"/></style:style>"
    "<style:style style:name=\"Formula\" style:family=\"graphic\"><style:graphic-properties "
    "style:vertical-pos=\"middle\" style:vertical-rel=\"text\" fo:margin-left=\"0.05cm\" "
    "fo:margin-right=\"0.05cm\"/></style:style>"
    "</office:automatic-styles>";

// Serves one document: objects_ is never cleared, so a second call of Package would carry over the
// formulas of the first and go on with their numbers.
class OdtWriter {
public:
    explicit OdtWriter(const linalg::NumberStyle& style) : style_(style) {}

    std::string Package(const std::vector<linalg::ReportLine>& lines) {
        std::string body;
        // The index is advanced inside the body, by one for a plain line and by a whole run for a
        // card.
        for (size_t i = 0; i < lines.size();) {
            if (!lines[i].keepWithNext) {
                body += Paragraph(lines[i++]);
                continue;
            }
            // Read from the first line of the run, because the break has to sit on the table as a
            // whole, through the style CardPage.
            const bool page = lines[i].pageBreakBefore;
            std::string card;
            // The run takes in the first line that is not marked and ends there, since the marked
            // line before it wants to stay with it. Marks of yes, yes, no, no give a card of three
            // lines and then a plain paragraph. The end of the list also closes a card.
            for (bool more = true; i < lines.size() && more; ++i) {
                more = lines[i].keepWithNext;
                linalg::ReportLine inside = lines[i];
                // Cleared on a copy, because the row that may not break already keeps the lines
                // together and the table carries the page break.
                inside.keepWithNext = inside.pageBreakBefore = false;
                card += Paragraph(inside);
            }
            body += std::string("<table:table table:style-name=\"") + (page ? "CardPage" : "Card") +
                    "\"><table:table-column/><table:table-row table:style-name=\"CardRow\"><table:table-cell>\n" +
                    card + "</table:table-cell></table:table-row></table:table>\n";
        }
        // The format wants mimetype to be the first entry of the zip and stored uncompressed, so
        // that the file type can be read at a fixed place. Nothing may be put before it.
        std::vector<ZipEntry> entries = {
            {"mimetype", "application/vnd.oasis.opendocument.text", true},
            {"content.xml", std::string(kXmlDeclaration) + "<office:document-content" + kNamespaces + ">" +
                                kContentStyles + "<office:body><office:text>\n" + body +
                                "</office:text></office:body></office:document-content>\n"},
            {"styles.xml", Styles()},
        };
        // Names the package itself as "/" and then its parts. The loop below extends it, so the
        // closing tag is added only at the end.
        std::string manifest =
            std::string(kXmlDeclaration) +
            "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
            "manifest:version=\"1.3\">\n"
            "<manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.3\" "
            "manifest:media-type=\"application/vnd.oasis.opendocument.text\"/>\n"
            "<manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
            "<manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n";
        for (size_t i = 0; i < objects_.size(); ++i) {
            // Must give the same name as FormulaFrame, which counts from 1: objects_[0] lies in
            // "Object 1/".
            const std::string folder = "Object " + std::to_string(i + 1) + "/";
            entries.push_back({folder + "content.xml", std::string(kXmlDeclaration) + objects_[i]});
            // Each object needs two entries, one for its content.xml and one for the folder. The
            // folder's media type is what declares it a formula document.
            manifest += "<manifest:file-entry manifest:full-path=\"" + folder +
                        "content.xml\" manifest:media-type=\"text/xml\"/>\n<manifest:file-entry "
                        "manifest:full-path=\"" + folder + "\" manifest:version=\"1.3\" "
                        "manifest:media-type=\"application/vnd.oasis.opendocument.formula\"/>\n";
        }
        entries.push_back({"META-INF/manifest.xml", manifest + "</manifest:manifest>\n"});
        return ZipPackage(entries);
    }

private:
    std::string Paragraph(const linalg::ReportLine& line) {
        std::string xml;
        // Prose and formulas are appended to the same paragraph in the order of the segments, so a
        // formula stays inline at its place in the sentence.
        for (const Segment& segment : Segments(line)) {
            if (segment.prose) {
                for (const linalg::ScriptRun& run : ProseRuns(segment.text)) {
                    const char* span = run.position == linalg::ScriptPosition::Subscript     ? "Subscript"
                                       : run.position == linalg::ScriptPosition::Superscript ? "Superscript"
                                                                                             : nullptr;
                    xml += span ? "<text:span text:style-name=\"" + std::string(span) + "\">" + XmlEscaped(run.text) +
                                      "</text:span>"
                                : Text(run.text);
                }
                continue;
            }
            // A formula too wide for the line may come back as several parts. Each becomes a frame
            // of its own, so the line can break between them.
            for (const Part& part : Parts(segment.formula, style_, kLineWidthEm)) xml += FormulaFrame(part);
        }
        const std::string name = ParagraphStyleName(IsHeading(line), line.pageBreakBefore, line.keepWithNext);
        return (name.empty() ? "<text:p>" : "<text:p text:style-name=\"" + name + "\">") + xml + "</text:p>\n";
    }

    // Runs of spaces kept, as the format asks.
    static std::string Text(const std::string& text) {
        // XML readers of this format fold a run of spaces into one and drop those at a paragraph's
        // edges. A space at either end of the text or after another space is therefore written as
        // an element: in "a  b" the first stays a character and the second becomes the element.
        std::string xml;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == ' ' && (i == 0 || text[i - 1] == ' ' || i + 1 == text.size()))
                xml += "<text:s/>";
            else
                xml += XmlEscaped(std::string(1, text[i]));
        }
        return xml;
    }

    // Has a side effect: the formula is stored in objects_ and only a reference to it is returned.
    // It is stored before the name is made, so the size is already its number, 1 for the first.
    std::string FormulaFrame(const Part& part) {
        objects_.push_back(MathMl(part.formula, style_, MathMlFlavour::FormulaEditor, part.scale));
        const std::string name = "Object " + std::to_string(objects_.size());
        // Anchored as a character, so the frame flows with the text around it. The link is
        // relative to the package and leads to the folder, not to the content.xml inside.
        return "<draw:frame draw:style-name=\"Formula\" draw:name=\"" + name +
               "\" text:anchor-type=\"as-char\"><draw:object xlink:href=\"./" + name +
               "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\"/></draw:frame>";
    }

    // A reference, not a copy, so the style must outlive the writer.
    const linalg::NumberStyle& style_;
    // Complete formula documents in order of appearance, without the XML declaration.
    std::vector<std::string> objects_;
};

}  // namespace

std::string OdtReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style) {
    // A new writer for each report, so the numbering of the objects starts at 1 again. It lives
    // only for this call, within the lifetime of the style it refers to.
    return OdtWriter(style).Package(lines);
}

}  // namespace markup
