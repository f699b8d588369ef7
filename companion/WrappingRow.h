#pragma once
// A row of parts set side by side where the width holds them all at their
// preferred widths, and one above the other where it does not: a window on a
// small screen with large text grows downwards, where it scrolls, and never
// wider than the screen. Each part keeps its own layout either way.

#include <QBoxLayout>

class WrappingRow : public QBoxLayout {
public:
    WrappingRow() : QBoxLayout(QBoxLayout::LeftToRight) {}

    // As narrow as the widest part: stacked, the row needs no more.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int SideBySideWidth() const;
};
