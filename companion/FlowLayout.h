#pragma once
// A layout that sets its widgets in rows of equal cells, as many to a row as
// the width allows, wrapping onto further rows: any number of buttons fits
// any width without overlapping or being cut, and the height follows the
// width. Qt offers no such layout of its own.

#include <QLayout>
#include <QList>

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // The widest and tallest item's size hint: every cell's size at least.
    QSize CellSize() const;
    int Gap() const;
    int Columns(int width) const;
    // Lays the items out in rect, or only measures when apply is false; returns the height used.
    int Arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
};
