/*
 * Sets numbers, fractions, brackets, matrices and scripted words as boxes of ink around a
 * baseline, with y growing downwards, so that raising something means a negative y. Small boxes
 * are measured first, then placed in larger ones: integers go into fractions, and numbers into
 * matrix cells. Put and Append carry the size of what they place, but Put leaves the width alone
 * and ink pushed directly changes no size, so the functions here set those measures themselves.
 * Gaps, pads and rule thicknesses follow from the face's em.
 */
#include "companion/typeset/MathBoxes.h"

#include <QFontMetricsF>
#include <algorithm>

#include "companion/linalg/Notation.h"

namespace typeset {
namespace {

// The measures of a face, in its own units: the em, the height of the math
// axis over the baseline, and the thickness of rules.
struct Measures {
    explicit Measures(const QFont& font) {
        const QFontMetricsF metrics(font);
        em = metrics.height() / 1.17;  // DejaVu's line is about 1.17 em
        axis = metrics.xHeight() * 0.55;
        // The floor takes over in faces whose em is below about 10.9, where 0.055 em would be
        // thinner than 0.6.
        rule = std::max(em * 0.055, 0.6);
    }
    qreal em = 0;
    qreal axis = 0;
    qreal rule = 0;
};

QString Utf8(const std::string& text) { return QString::fromStdString(text); }

// Sets digits only; the sign is NumberBox's. A number that fits within `widest` stays on one line.
Box IntegerBox(const mpz_class& magnitude, const linalg::NumberStyle& style, const QFont& font, qreal widest) {
    const QString digits = Utf8(linalg::IntegerText(magnitude, style));
    Box whole = TextBox(digits, font);
    if (whole.width <= widest) return whole;
    // Lines of as many digits as fit, their middle on the baseline.
    const QFontMetricsF metrics(font);
    // At least one digit a line, even when the room left is zero or negative; otherwise the
    // division below would have no valid divisor.
    const int perLine = std::max(1, static_cast<int>(widest / metrics.horizontalAdvance(QLatin1Char('0'))));
    // Rounded up: 10 characters at 4 a line give (10 + 3) / 4 = 3 lines.
    const int lines = (static_cast<int>(digits.size()) + perLine - 1) / perLine;
    const qreal spacing = metrics.lineSpacing();
    Box box;
    for (int i = 0; i < lines; ++i) {
        const Box part = TextBox(digits.mid(i * perLine, perLine), font);
        // Three lines lie at -1, 0 and 1 spacings from the baseline, two at -0.5 and 0.5.
        box.Put(part, QPointF(0, (i - (lines - 1) / 2.0) * spacing));
        box.width = std::max(box.width, part.width);
    }
    return box;
}

// A rule from the left end of the baseline, raised by `rise`.
Ink Rule(qreal left, qreal rise, qreal width, qreal thickness) {
    return RuleInk(QRectF(left, -rise - thickness / 2, width, thickness));
}

// A round bracket of a height, its inside facing right (opening) or left.
Ink Bracket(qreal left, qreal top, qreal width, qreal height, bool opening, qreal pen) {
    const qreal outer = opening ? left + width * 0.1 : left + width * 0.9;
    const qreal inner = opening ? left + width * 0.9 : left + width * 0.1;
    // Both control points at `bend` put the curve's far point a quarter of
    // the way back from it towards the ends: on `outer`, inside the box.
    const qreal bend = (4 * outer - inner) / 3;
    QPainterPath path(QPointF(inner, top));
    path.cubicTo(QPointF(bend, top + height * 0.22), QPointF(bend, top + height * 0.78), QPointF(inner, top + height));
    return StrokeInk(path, pen);
}

}  // namespace

// Keeps the unit the font was set in: pixelSize() is not positive for a font sized in points. A
// pixel size never drops below 1, as Qt takes no smaller one.
QFont Scaled(const QFont& font, qreal factor) {
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, qRound(font.pixelSize() * factor)));
    else
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

// Expects lowest terms and a positive denominator: 4/2 would be stacked as a fraction, since only
// a denominator of 1 makes an integer.
Box NumberBox(const linalg::Rational& value, const linalg::NumberStyle& style, const QFont& font, qreal widest) {
    Box box;
    if (sgn(value) < 0) box.Append(TextBox(QStringLiteral("−"), font));
    const mpz_class magnitude = abs(value.get_num());
    // The half em covers what a simple fraction adds to its digits: 0.1 em of bar at each end and
    // 0.08 em of space on each side, 0.36 em in all.
    const qreal room = widest - box.width - Measures(font).em * 0.5;
    if (value.get_den() == 1) {
        box.Append(IntegerBox(magnitude, style, font, room));
        return box;
    }
    box.Append(FractionBox(IntegerBox(magnitude, style, font, room), IntegerBox(value.get_den(), style, font, room),
                           font, false));
    return box;
}

Box FractionBox(const Box& numerator, const Box& denominator, const QFont& font, bool compound) {
    const Measures m(font);
    const qreal thickness = compound ? m.rule * 1.8 : m.rule;
    const qreal overhang = compound ? m.em * 0.3 : m.em * 0.1;
    const qreal gap = compound ? m.em * 0.25 : m.em * 0.12;
    Box box;
    box.width = std::max(numerator.width, denominator.width) + 2 * overhang;
    // The numerator's bottom ends one gap above the bar. With axis 3, thickness 1, gap 1 and
    // descent 2 its baseline is at -6.5 and its bottom at -4.5, while the bar's top is at -3.5.
    // The denominator mirrors this below the bar.
    box.Put(numerator, QPointF((box.width - numerator.width) / 2,
                               -(m.axis + thickness / 2 + gap + numerator.descent)));
    box.Put(denominator, QPointF((box.width - denominator.width) / 2,
                                 -m.axis + thickness / 2 + gap + denominator.ascent));
    box.inks.push_back(Rule(0, m.axis, box.width, thickness));
    // Room on both sides, so a bar never runs into its neighbour.
    Box spaced = Space(m.em * 0.08);
    spaced.Append(box);
    spaced.Append(Space(m.em * 0.08));
    return spaced;
}

Box Parenthesized(const Box& inner, const QFont& font) {
    const Measures m(font);
    const QFontMetricsF metrics(font);
    if (inner.ascent <= metrics.ascent() && inner.descent <= metrics.descent()) {
        // No taller than the text: the face's own brackets.
        Box box = TextBox(QStringLiteral("("), font);
        box.Append(inner);
        box.Append(TextBox(QStringLiteral(")"), font));
        return box;
    }
    // The bracket widens with its height between two limits: contents up to 2.5 em tall get 0.3
    // em, those from 5 em get 0.6 em.
    const qreal width = std::clamp(inner.Height() * 0.12, m.em * 0.3, m.em * 0.6);
    const qreal pad = m.em * 0.06;
    const qreal top = -inner.ascent - pad, height = inner.Height() + 2 * pad;
    Box box;
    box.inks.push_back(Bracket(0, top, width, height, true, m.rule * 1.2));
    box.Put(inner, QPointF(width + pad, 0));
    box.width = width + 2 * pad + inner.width;
    // The width so far is the left edge of the closing bracket, so the bracket's own width is
    // added only afterwards.
    box.inks.push_back(Bracket(box.width, top, width, height, false, m.rule * 1.2));
    box.width += width;
    box.ascent = std::max(box.ascent, -top);
    box.descent = std::max(box.descent, top + height);
    return box;
}

// Works in two passes: every cell is built and measured first, because a column's width and a
// row's height depend on all their cells, and then the cells are placed. Only the chosen columns
// are measured, so parts of a split matrix can differ in height.
Box MatrixBox(const linalg::MatrixBlock& block, const linalg::NumberStyle& style, const QFont& font,
              ColumnRange columns, qreal widestEntry) {
    const Measures m(font);
    const linalg::Matrix& values = block.values;
    const int rows = values.Rows();
    const int count = columns.last - columns.first;
    std::vector<std::vector<Box>> cells(rows);
    std::vector<qreal> widths(count, 0), ascents(rows, 0), descents(rows, 0);
    const qreal framePad = m.em * 0.15;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < count; ++j) {
            // The column within the whole block, which values and marks use; `j` counts within
            // this part and indexes the widths and cells.
            const int column = columns.first + j;
            Box cell = NumberBox(values(i, column), style, font, widestEntry);
            if (std::find(block.marked.begin(), block.marked.end(), std::pair{i, column}) != block.marked.end()) {
                // A pivot in a frame, as the report's caption says.
                Box framed;
                framed.Put(cell, QPointF(framePad, 0));
                framed.width = cell.width + 2 * framePad;
                const QRectF frame(0, -cell.ascent - framePad * 0.5, framed.width, cell.Height() + framePad);
                const qreal t = m.rule;
                for (const QRectF side : {QRectF(frame.left(), frame.top(), frame.width(), t),
                                          QRectF(frame.left(), frame.bottom() - t, frame.width(), t),
                                          QRectF(frame.left(), frame.top(), t, frame.height()),
                                          QRectF(frame.right() - t, frame.top(), t, frame.height())})
                    framed.inks.push_back(RuleInk(side));
                // The sides are pushed as bare ink, so the box is grown here to take in the frame;
                // the row then leaves room for it.
                framed.ascent = std::max(framed.ascent, -frame.top());
                framed.descent = std::max(framed.descent, frame.bottom());
                cell = std::move(framed);
            }
            widths[j] = std::max(widths[j], cell.width);
            ascents[i] = std::max(ascents[i], cell.ascent);
            descents[i] = std::max(descents[i], cell.descent);
            cells[i].push_back(std::move(cell));
        }
    // Rows of stacked fractions keep room between them.
    const qreal rowGap = m.em * 0.3, columnGap = m.em * 1.0;
    std::vector<qreal> baselines(rows);
    qreal y = 0;
    for (int i = 0; i < rows; ++i) {
        // With ascents of 8, descents of 2 and a gap of 3, two rows have baselines at 8 and 21 and
        // a height of 23.
        y += (i > 0 ? rowGap : 0) + ascents[i];
        baselines[i] = y;
        y += descents[i];
    }
    const qreal height = y, pad = m.em * 0.12;
    // Centred on the axis: the top of the contents lies at -(height/2 + axis).
    const qreal top = -height / 2 - m.axis;
    const bool bars = block.frame == linalg::MatrixBlock::Frame::Bars;
    // A middle part, such as columns 2 to 4 of 6, gets neither fence.
    const bool opens = columns.first == 0, closes = columns.last == values.Columns();
    const qreal fenceWidth = bars ? m.em * 0.25 : std::clamp(height * 0.1, m.em * 0.35, m.em * 0.6);
    const qreal fenceTop = top - pad, fenceHeight = height + 2 * pad;
    Box box;
    // Draws at the current width and then moves past the fence, so it must be called in
    // left-to-right order with the columns. A bar stands at the outer edge of its room, away from
    // the entries.
    auto fence = [&](bool opening) {
        if (bars)
            box.inks.push_back(RuleInk(QRectF(box.width + (opening ? 0 : fenceWidth - m.rule * 1.2), fenceTop,
                                               m.rule * 1.2, fenceHeight)));
        else
            box.inks.push_back(Bracket(box.width, fenceTop, fenceWidth, fenceHeight, opening, m.rule * 1.3));
        box.width += fenceWidth;
    };
    if (opens) fence(true);
    box.width += m.em * 0.25;
    for (int j = 0; j < count; ++j) {
        if (j > 0) {
            // The augmented bar stands in the middle of a column gap, so it is not drawn when its
            // column is the first of this part.
            if (columns.first + j == block.barBeforeColumn)
                box.inks.push_back(RuleInk(QRectF(box.width + columnGap / 2 - m.rule / 2, fenceTop, m.rule, fenceHeight)));
            box.width += columnGap;
        }
        for (int i = 0; i < rows; ++i)
            box.Put(cells[i][j], QPointF(box.width + (widths[j] - cells[i][j].width) / 2, top + baselines[i]));
        box.width += widths[j];
    }
    box.width += m.em * 0.25;
    if (closes) fence(false);
    box.ascent = std::max(box.ascent, -fenceTop);
    box.descent = std::max(box.descent, fenceTop + fenceHeight);
    return box;
}

Box WordBox(const std::string& word, const QFont& font) {
    const Measures m(font);
    const QFont small = Scaled(font, 0.7);
    Box box;
    for (const linalg::ScriptRun& run : linalg::ScriptRuns(word)) {
        if (run.position == linalg::ScriptPosition::Base) {
            box.Append(TextBox(Utf8(run.text), font));
            continue;
        }
        Box script = TextBox(Utf8(run.text), small);
        // Positive lowers a subscript, negative raises a superscript. Consecutive scripts stand
        // side by side, each advancing the width.
        const qreal shift = run.position == linalg::ScriptPosition::Subscript ? m.em * 0.22 : -m.em * 0.38;
        box.Put(script, QPointF(box.width, shift));
        box.width += script.width;
    }
    // A word that draws nothing still gets the height of a line of text.
    if (box.inks.empty()) {
        const QFontMetricsF metrics(font);
        box.ascent = metrics.ascent();
        box.descent = metrics.descent();
    }
    return box;
}

}  // namespace typeset
