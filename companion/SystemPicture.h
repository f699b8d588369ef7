#pragma once
// A picture of a system in two or three unknowns, drawn from the exact
// values and the verdict of the report on screen (see SystemScene.h): in two
// unknowns each equation's line on numbered axes, in three each equation's
// plane in a box the user turns (drag with the mouse, or the arrow keys;
// Home turns it back), with the common point or line marked. Above it a
// sentence says what it shows, and a legend names each line or plane by its
// equation in its colour; the same words are the widget's accessible
// description.
//
// Drawn with QPainter and a small projection of its own: it starts with the
// window, needs no graphics driver, and draws the same offscreen.
//
//   picture.Show(Work(Method::Cramer, {{{"1", "1"}, {"1", "-1"}}, {"2", "0"}}, '.'), '.');
//     // lines cross at (1; 1)

#include <QString>
#include <QWidget>
#include <vector>

#include "companion/SystemScene.h"

class SystemPicture : public QWidget {
public:
    explicit SystemPicture(QWidget* parent = nullptr);

    void Show(const linalg::WorkedReport& report, char decimalSeparator);
    void Clear();

    // The colour of equation i's line or plane (from 0; six colours).
    static QColor LineColour(int equation);

    const SystemScene& Scene() const { return scene_; }
    // Where a point in the scene's drawing units lands on the widget.
    QPointF OnWidget(const ScenePoint& point) const;
    // Turns the three-unknown view, in degrees: about the vertical axis, and towards the viewer.
    void Turn(double yaw, double pitch);
    // The rectangle the lines or the box are drawn in, below the caption and the legend.
    QRectF PlotArea() const;

    QSize sizeHint() const override;

    // Where the numbers and names of the axes and the common point's
    // coordinates were drawn at the last paint: no two of them meet.
    const std::vector<QRectF>& LabelRects() const { return labels_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int TextHeight() const;
    // Equation i as the legend names it, with a word when it draws nothing of its own.
    QString LegendLine(int equation) const;
    void DrawText(QPainter& painter) const;
    void DrawPlaneAxes(QPainter& painter) const;
    void DrawLines(QPainter& painter) const;
    void DrawSpace(QPainter& painter) const;
    void DrawSpaceAxes(QPainter& painter) const;
    void DrawCommonPoint(QPainter& painter) const;
    // Draws a label with its box's top left at the first of the places given
    // where it meets no label drawn before. With no such place it is drawn at
    // the first when it must be (a name), and left out when it may be (a
    // number among crowded numbers). Returns whether it was drawn.
    enum class Label { Needed, Optional };
    bool DrawLabel(QPainter& painter, const QString& text, const std::vector<QPointF>& topLefts, Label label) const;
    // The scene's point in the turned view: x to the right, y up, z towards the viewer, in drawing units.
    ScenePoint Turned(const ScenePoint& point) const;

    SystemScene scene_;
    char separator_ = '.';
    double yaw_ = 0, pitch_ = 0;
    QPoint dragFrom_;
    mutable std::vector<QRectF> labels_;
};
