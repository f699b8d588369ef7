#pragma once
// A laid-out piece of a page: its size around a baseline and what it draws,
// every position relative to the left end of its baseline. Boxes nest by
// copying what the inner one draws, moved; painting is then one pass over a
// flat list, the same for the screen, a PDF page and a printer.

#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

namespace typeset {

struct Ink {
    enum class Kind { Text, Rule, Stroke };
    Kind kind = Kind::Text;
    QPointF at;          // Text: the left end of its baseline
    QString text;        // Text
    QFont font;          // Text
    QRectF rule;         // Rule: a filled rectangle (fraction bars, determinant bars, frames)
    QPainterPath path;   // Stroke: a drawn bracket
    qreal penWidth = 0;  // Stroke
};

Ink TextInk(const QString& text, const QFont& font);
Ink RuleInk(const QRectF& rule);
Ink StrokeInk(const QPainterPath& path, qreal penWidth);

struct Box {
    qreal width = 0;
    qreal ascent = 0;   // above the baseline
    qreal descent = 0;  // below it
    std::vector<Ink> inks;

    qreal Height() const { return ascent + descent; }
    // Draws another box with its baseline's left end at `origin`; grows
    // this one's ascent and descent to hold it (not its width).
    void Put(const Box& other, QPointF origin);
    // The other box to the right of what this one holds.
    void Append(const Box& other);
    void Paint(QPainter& painter, QPointF origin) const;
};

// A run of text in one face.
Box TextBox(const QString& text, const QFont& font);
// Empty room of a width.
Box Space(qreal width);

}  // namespace typeset
