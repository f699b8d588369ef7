#include "companion/typeset/Box.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

namespace {

// A rule as painted: at least one device pixel across each way, on whole
// pixels where it is thinner, since a thinner rule that falls between the
// pixels' centres would not be drawn at all (the vector painters of PDF
// and print have pixels too fine for this to change anything).
QRectF Visible(const QRectF& rule, const QTransform& toDevice) {
    QRectF device = toDevice.mapRect(rule);
    if (device.width() < 1) device = QRectF(std::floor(device.center().x()), device.top(), 1, device.height());
    if (device.height() < 1) device = QRectF(device.left(), std::floor(device.center().y()), device.width(), 1);
    return toDevice.inverted().mapRect(device);
}

}  // namespace

void Box::Paint(QPainter& painter, QPointF origin) const {
    const QColor ink = painter.pen().color();
    for (const Ink& piece : inks) {
        switch (piece.kind) {
        case Ink::Kind::Text:
            painter.setFont(piece.font);
            painter.drawText(piece.at + origin, piece.text);
            break;
        case Ink::Kind::Rule:
            painter.fillRect(Visible(piece.rule.translated(origin), painter.deviceTransform()), ink);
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

namespace {

// A report repeats its numbers and words line after line, matrix after
// matrix, and shaping a text is most of the time setting it takes: each
// text's width in each face is measured once per thread.
qreal Advance(const QString& text, const QFont& font, const QFontMetricsF& metrics) {
    constexpr qsizetype kLargestCache = 50000;
    // The faces a report uses differ only in these.
    const int face = (font.pixelSize() * 1000 + font.weight()) * 4 + font.hintingPreference();
    thread_local QHash<std::pair<int, QString>, qreal> widths;
    if (widths.size() > kLargestCache) widths.clear();
    const std::pair<int, QString> key{face, text};
    const auto known = widths.constFind(key);
    if (known != widths.constEnd()) return *known;
    return widths.insert(key, metrics.horizontalAdvance(text)).value();
}

}  // namespace

Box TextBox(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    Box box;
    box.width = Advance(text, font, metrics);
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
