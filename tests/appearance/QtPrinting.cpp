/*
 * Turns Qt values into short text for failure messages. GoogleTest finds a PrintTo overload by
 * argument-dependent lookup, so these stay in the global namespace beside the Qt types.
 */
#include "QtPrinting.h"

void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i) *out << ", ";
        *out << texts[i].toStdString();
    }
    *out << '}';
}

void PrintTo(const QSize& size, std::ostream* out) { *out << size.width() << 'x' << size.height(); }

void PrintTo(const QPoint& point, std::ostream* out) { *out << '(' << point.x() << ',' << point.y() << ')'; }

// Corner first, then size: QRect(8, 120, 137, 57) prints as (8,120 137x57).
void PrintTo(const QRect& rect, std::ostream* out) {
    *out << '(' << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height() << ')';
}

std::string RgbAt(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return "rgb(" + std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," +
           std::to_string(qBlue(pixel)) + ")";
}
