/*
 * Draws the text on a sample as wide as its advance and one line high, then tries that sample at
 * each position of the image until all pixels agree.
 */
#include "DrawnText.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

bool TextIn(const QImage& image, const QFont& font, const QString& text, const QColor& ink, const QColor& paper) {
    const QFontMetrics metrics(font);
    QImage sample(metrics.horizontalAdvance(text), metrics.height(), QImage::Format_ARGB32);
    sample.fill(paper);
    {
        // The inner scope ends the painting before the sample is read.
        QPainter painter(&sample);
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QPoint(0, metrics.ascent()), text);
    }
    // One format on both sides lets pixel values be compared directly.
    const QImage picture = image.convertToFormat(QImage::Format_ARGB32);
    for (int top = 0; top + sample.height() <= picture.height(); ++top)
        for (int left = 0; left + sample.width() <= picture.width(); ++left) {
            bool same = true;
            for (int y = 0; y < sample.height() && same; ++y)
                for (int x = 0; x < sample.width() && same; ++x) same = picture.pixel(left + x, top + y) == sample.pixel(x, y);
            if (same) return true;
        }
    return false;
}
