#include "companion/typeset/Box.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace typeset {

void Box::Put(const Box& other, QPointF origin) {
    ascent = std::max(ascent, other.ascent - origin.y());
    descent = std::max(descent, other.descent + origin.y());
    inks.reserve(inks.size() + other.inks.size());
    for (Ink ink : other.inks) {
        ink.at += origin;
        ink.rule.translate(origin);
        ink.path.translate(origin);
        inks.push_back(std::move(ink));
    }
}

void Box::Append(const Box& other) {
    Put(other, QPointF(width, 0));
    width += other.width;
}

void Box::Paint(QPainter& painter, QPointF origin) const {
    const QColor ink = painter.pen().color();
    for (const Ink& piece : inks) {
        switch (piece.kind) {
        case Ink::Kind::Text:
            painter.setFont(piece.font);
            painter.drawText(piece.at + origin, piece.text);
            break;
        case Ink::Kind::Rule:
            painter.fillRect(piece.rule.translated(origin), ink);
            break;
        case Ink::Kind::Stroke:
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(ink, piece.penWidth, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(piece.path.translated(origin));
            painter.restore();
            break;
        }
    }
}

Ink TextInk(const QString& text, const QFont& font) {
    Ink ink;
    ink.text = text;
    ink.font = font;
    return ink;
}

Ink RuleInk(const QRectF& rule) {
    Ink ink;
    ink.kind = Ink::Kind::Rule;
    ink.rule = rule;
    return ink;
}

Ink StrokeInk(const QPainterPath& path, qreal penWidth) {
    Ink ink;
    ink.kind = Ink::Kind::Stroke;
    ink.path = path;
    ink.penWidth = penWidth;
    return ink;
}

Box TextBox(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    Box box;
    box.width = metrics.horizontalAdvance(text);
    box.ascent = metrics.ascent();
    box.descent = metrics.descent();
    if (!text.isEmpty()) box.inks.push_back(TextInk(text, font));
    return box;
}

Box Space(qreal width) {
    Box box;
    box.width = width;
    return box;
}

}  // namespace typeset
