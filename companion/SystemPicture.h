#pragma once
// A picture of a system of two equations in two unknowns: each equation's
// line on axes that fit them, the solution point marked with its coordinates,
// or a caption naming parallel or coinciding lines. Any other system, or
// entries that are not numbers, show a short note instead.
//
//   picture.Show({{{"1", "1"}, {"1", "-1"}}, {"2", "0"}}, '.');  // lines cross at (1; 1)

#include <QString>
#include <QWidget>
#include <optional>

#include "companion/linalg/Work.h"

class SystemPicture : public QWidget {
public:
    explicit SystemPicture(QWidget* parent = nullptr);

    void Show(const linalg::TypedEntries& entries, char decimalSeparator);
    void Clear();

    // The colours of the first and second equation's lines.
    static const QColor kFirstLine;
    static const QColor kSecondLine;

    // a x + b y = c.
    struct Line {
        double a, b, c;
    };
    // The scene's rectangle in the system's coordinates (x to the right, y
    // up), and where a point of it lands on the widget.
    QRectF Scene() const { return scene_; }
    QPointF OnWidget(QPointF point) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitScene();
    void DrawAxes(QPainter& painter) const;
    void DrawLine(QPainter& painter, const Line& line, const QColor& colour) const;

    std::optional<Line> first_, second_;
    std::optional<QPointF> solution_;
    QString caption_;
    QRectF scene_;
};
