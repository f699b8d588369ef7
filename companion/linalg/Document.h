#pragma once
// A report as the companion's report area shows it: lines of UTF-8 text in a
// fixed-pitch face, some of them captions set in bold. Matrices and stacked
// fractions are laid out in the lines themselves, so the text keeps its
// columns when copied.

#include <string>
#include <vector>

namespace linalg {

struct DocumentLine {
    std::string text;  // UTF-8, no line break
    bool caption = false;
    friend bool operator==(const DocumentLine&, const DocumentLine&) = default;
};

class Document {
public:
    Document& Caption(std::string text);
    Document& Line(std::string text);
    // Each line of a text, "\n" after each (a last line without it counts too).
    Document& Lines(const std::string& text);
    Document& Blank() { return Line(""); }
    Document& Append(const Document& other);

    const std::vector<DocumentLine>& Content() const { return lines_; }
    bool Empty() const { return lines_.empty(); }

    // The plain text: every line followed by "\n".
    std::string Text() const;

private:
    std::vector<DocumentLine> lines_;
};

// The width of a UTF-8 text in a fixed-pitch face: its code points.
size_t DisplayWidth(const std::string& utf8);

}  // namespace linalg
