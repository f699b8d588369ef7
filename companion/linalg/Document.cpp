/*
 * Collects report lines through chainable calls, joins them into plain text, and measures UTF-8
 * text so that callers can align columns.
 */
#include "companion/linalg/Document.h"

namespace linalg {

Document& Document::Caption(std::string text) {
    lines_.push_back({std::move(text), true});
    return *this;
}

Document& Document::Line(std::string text) {
    lines_.push_back({std::move(text), false});
    return *this;
}

Document& Document::Lines(const std::string& text) {
    size_t start = 0;
    // A final "\n" opens no further line: "a\n" adds one line, "a\n\n" two, and an empty text
    // none.
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) return Line(text.substr(start));
        Line(text.substr(start, end - start));
        start = end + 1;
    }
    return *this;
}

Document& Document::Append(const Document& other) {
    lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
    return *this;
}

std::string Document::Text() const {
    std::string text;
    for (const DocumentLine& line : lines_) text += line.text + "\n";
    return text;
}

size_t DisplayWidth(const std::string& utf8) {
    size_t width = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++width;
    return width;
}

}  // namespace linalg
