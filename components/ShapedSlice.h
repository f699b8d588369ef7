#pragma once
// A stretch of a single line's Windows-1251 text shaped once by QTextLayout,
// as it is drawn: the caret's x, the position a click hits and the drawing
// all come from the same glyphs, so the caret sits on glyph boundaries and a
// tab is as wide where it is drawn as where the caret is put, its stops
// counted from the start of the text as if it were shaped whole. Only a slice
// is shaped, however long the text, so a megabyte costs what its slice costs.
//
//   ShapedSlice slice;
//   slice.Shape(text, 100, 160, font);   // characters 100..159
//   slice.XOf(100) == 0;  slice.XOf(101) == the width of text[100]
//   slice.PositionAt(slice.XOf(130) + 1) == 130

#include <QFont>
#include <QTextLayout>
#include <cstddef>
#include <string_view>

class QPainter;
class QPalette;

namespace ui {

class ShapedSlice {
public:
    // Shapes text[from, to) in the font.
    void Shape(std::string_view text, size_t from, size_t to, const QFont& font);
    bool Holds(size_t from, size_t to, const QFont& font) const {
        return shaped_ && from == from_ && to == to_ && font == layout_.font();
    }
    void Forget() { shaped_ = false; }

    size_t From() const { return from_; }
    size_t To() const { return to_; }
    // The x of a caret position in [From(), To()], from the slice's left edge.
    qreal XOf(size_t position) const;
    // The caret position nearest to x.
    size_t PositionAt(qreal x) const;
    // One past the last character that starts left of x.
    size_t EndBefore(qreal x) const;

    // Draws the slice with its top left at `at`, the characters from
    // selectedFrom to selectedTo highlighted.
    void Draw(QPainter& painter, QPointF at, size_t selectedFrom, size_t selectedTo, const QPalette& palette) const;

private:
    QTextLayout layout_;
    size_t from_ = 0;
    size_t to_ = 0;
    bool shaped_ = false;
};

}  // namespace ui
