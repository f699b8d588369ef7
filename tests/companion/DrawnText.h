#pragma once
// Pixel checks of drawn text: the text is drawn once more, apart, in the
// same font and colours, and looked for in a grabbed image.

class QColor;
class QFont;
class QImage;
class QString;

// Whether the image holds the text as the painter draws it in this font and
// colour on this background, anywhere in it.
bool TextIn(const QImage& image, const QFont& font, const QString& text, const QColor& ink, const QColor& paper);
