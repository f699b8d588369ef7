#pragma once
// Readable failure messages for the Qt values the tests compare.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QStringList& texts, std::ostream* out);
void PrintTo(const QSize& size, std::ostream* out);
void PrintTo(const QPoint& point, std::ostream* out);
void PrintTo(const QRect& rect, std::ostream* out);

// A pixel's colour as "rgb(r,g,b)", so a failure shows the colour.
std::string RgbAt(const QImage& image, int x, int y);
