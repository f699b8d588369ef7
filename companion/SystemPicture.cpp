/*
 * Draws a system of two or three unknowns under a caption and a legend. Show turns a report into a
 * scene and sets the starting view; each paint then works from that scene, the two angles and the
 * widget's size, so a change needs only a new value and update(). OnWidget is the one way from the
 * scene's coordinates to pixels, and it stands on PlotArea, which in turn leaves room for the text
 * measured by TextHeight. Labels drawn in a paint are remembered in labels_, so what is drawn
 * earlier has the first claim to a place.
 */
#include "companion/SystemPicture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

#include "companion/AxisTicks.h"

namespace {

// The space around the text, and between a legend's coloured stroke and its words.
constexpr int kMargin = 8;
constexpr int kLegendSwatch = 18;
// Seen from the side of positive x, y and z, as textbooks draw space: x
// towards the viewer and to the left, y to the right, z up.
constexpr double kDefaultYaw = -125, kDefaultPitch = 22;
constexpr double kKeyTurn = 5;         // degrees a key turns the view
constexpr double kDragTurn = 0.5;      // degrees per pixel dragged

const QColor kColours[] = {QColor(0x1F, 0x4E, 0xD8), QColor(0xD8, 0x3A, 0x1F), QColor(0x1B, 0x9E, 0x3E),
                           QColor(0xA3, 0x2C, 0xC4), QColor(0xE0, 0x8A, 0x00), QColor(0x00, 0x9C, 0xA6)};

}  // namespace

SystemPicture::SystemPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    // The picture's colours are fixed, so its ground is white and its text black under a dark
    // desktop theme too.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAccessibleName(QString::fromUtf8("Рисунок системи"));
    // The window's face has no "−" or "×": here other faces may lend theirs.
    QFont merging = font();
    merging.setStyleStrategy(QFont::PreferDefault);
    setFont(merging);
    Clear();
}

QSize SystemPicture::sizeHint() const { return {400, 300}; }

// Colours repeat after the last one: with six of them, equation 6 looks like equation 0.
QColor SystemPicture::LineColour(int equation) { return kColours[equation % std::size(kColours)]; }

// Goes back to a scene with no equations, whose caption says when a picture appears. There is
// nothing to turn, so the keyboard passes the widget by.
void SystemPicture::Clear() {
    scene_ = SystemScene{};
    scene_.caption = QString::fromUtf8("Рисунок з'являється разом зі звітом методу, що розв'язує систему з двома або "
                                       "трьома невідомими.");
    setAccessibleDescription(scene_.caption);
    setFocusPolicy(Qt::NoFocus);
    update();
}

void SystemPicture::Show(const linalg::WorkedReport& report, char separator) {
    scene_ = SceneOf(report, separator);
    // Kept for the axis numbers, which are made anew in each paint.
    separator_ = separator;
    yaw_ = kDefaultYaw;
    pitch_ = kDefaultPitch;
    QStringList words{scene_.caption};
    // The two texts go into one arg() call, which fills both places at once, so a percent sign in
    // an equation's text cannot be taken for a place to fill.
    for (size_t i = 0; i < scene_.equations.size(); ++i)
        words << QString::fromUtf8("Рівняння %1, %2: %3.")
                     .arg(i + 1)
                     .arg(scene_.unknowns == 3 ? QString::fromUtf8("площина") : QString::fromUtf8("пряма"),
                          LegendLine(int(i)));
    if (scene_.unknowns == 3)
        words << QString::fromUtf8("Рисунок повертають мишею або клавішами зі стрілками; Home — початковий вигляд.");
    setAccessibleDescription(words.join(QLatin1Char(' ')));
    // Only a picture in space answers to keys, so only then does the widget take a stop in the Tab
    // order.
    setFocusPolicy(scene_.unknowns == 3 ? Qt::StrongFocus : Qt::NoFocus);
    update();
}

void SystemPicture::Turn(double yaw, double pitch) {
    // The yaw wraps and keeps its sign, so -125 less 240 becomes -5. The pitch stops at straight
    // up and straight down, as going past them would turn the picture upside down.
    yaw_ = std::fmod(yaw_ + yaw, 360.0);
    pitch_ = std::clamp(pitch_ + pitch, -90.0, 90.0);
    update();
}

QString SystemPicture::LegendLine(int equation) const {
    const SceneEquation& shown = scene_.equations[equation];
    if (!shown.drawable)
        return shown.text + (scene_.unknowns == 3 ? QString::fromUtf8(" (не задає площини)")
                                                  : QString::fromUtf8(" (не задає прямої)"));
    // sameAs counts from 0 and is negative for an equation that repeats none; the reader sees
    // numbers from 1.
    if (shown.sameAs >= 0) return shown.text + QString::fromUtf8(" (збігається з рівнянням %1)").arg(shown.sameAs + 1);
    return shown.text;
}

// Must agree with DrawText, which uses the same wrapping width, font and line step; otherwise the
// plot would run into the legend. A caption 40 high and three equations at 20 each take 8 + 40 +
// 60 + 8 = 116.
int SystemPicture::TextHeight() const {
    const QFontMetrics metrics(font());
    const QRect caption = metrics.boundingRect(rect().adjusted(kMargin, 0, -kMargin, 0), Qt::TextWordWrap,
                                               scene_.caption);
    return kMargin + caption.height() + int(scene_.equations.size()) * metrics.lineSpacing() + kMargin;
}

QRectF SystemPicture::PlotArea() const {
    const QFontMetrics metrics(font());
    // Room on the left for a long axis number. Above the plot one line is left for the name of y,
    // and below it two, for the numbers and the name of x.
    const int left = metrics.horizontalAdvance(QStringLiteral("−0000,00")) + kMargin;
    return QRectF(rect()).adjusted(left, TextHeight() + metrics.lineSpacing(), -2 * kMargin,
                                   -2 * metrics.lineSpacing() - kMargin);
}

// Turns a point about the scene's centre, by the yaw around the z axis and then by the pitch. The
// result is the distance to the right, the distance up, and the nearness to the viewer, larger
// being nearer.
ScenePoint SystemPicture::Turned(const ScenePoint& point) const {
    const double yaw = yaw_ * M_PI / 180, pitch = pitch_ * M_PI / 180;
    const double x = point[0] - scene_.centre[0], y = point[1] - scene_.centre[1], z = point[2] - scene_.centre[2];
    // At the starting angles a step of 1 along x gives about -0.57 to the right and -0.82 away, so
    // x points left and towards the viewer; the pitch then makes that 0.31 down and 0.76 nearer.
    const double right = x * std::cos(yaw) - y * std::sin(yaw);
    const double away = x * std::sin(yaw) + y * std::cos(yaw);
    return {right, z * std::cos(pitch) + away * std::sin(pitch), z * std::sin(pitch) - away * std::cos(pitch)};
}

QPointF SystemPicture::OnWidget(const ScenePoint& point) const {
    const QRectF area = PlotArea();
    // A corner of the cube lies halfSpan times the root of 3 from its centre, and no turn takes it
    // further. With 300 pixels and a halfSpan of 5 that is about 17 pixels to a unit, against 30
    // in the plane, where nothing turns.
    if (scene_.unknowns == 3) {
        // The box fits however it is turned.
        const double scale = std::min(area.width(), area.height()) / (2 * scene_.halfSpan * std::sqrt(3.0));
        const ScenePoint turned = Turned(point);
        return {area.center().x() + turned[0] * scale, area.center().y() - turned[1] * scale};
    }
    const double scale = std::min(area.width(), area.height()) / (2 * scene_.halfSpan);
    // One scale serves both axes, so right angles stay right. The widget's y grows downwards,
    // hence the minus.
    return {area.center().x() + (point[0] - scene_.centre[0]) * scale,
            area.center().y() - (point[1] - scene_.centre[1]) * scale};
}

// Tries the places in order and takes the first that meets no label drawn before it in this paint.
// Returns whether the text was drawn.
bool SystemPicture::DrawLabel(QPainter& painter, const QString& text, const std::vector<QPointF>& topLefts,
                              Label label) const {
    const QFontMetricsF metrics(font());
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    const auto free = [&](const QRectF& box) {
        return std::none_of(labels_.begin(), labels_.end(), [&](const QRectF& drawn) { return drawn.intersects(box); });
    };
    std::optional<QRectF> place;
    for (const QPointF& topLeft : topLefts)
        if (free(QRectF(topLeft, size))) {
            place = QRectF(topLeft, size);
            break;
        }
    if (!place) {
        // With no free place an Optional label is left out, while a Needed one takes its first
        // place even over another.
        if (label == Label::Optional || topLefts.empty()) return false;
        place = QRectF(topLefts.front(), size);
    }
    // Places are top left corners, but drawText wants the baseline, one ascent lower.
    painter.drawText(QPointF(place->left(), place->top() + metrics.ascent()), text);
    labels_.push_back(*place);
    return true;
}

void SystemPicture::paintEvent(QPaintEvent*) {
    // Without this the labels of the last paint would keep their own places taken, and the numbers
    // would vanish.
    labels_.clear();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawText(painter);
    if (scene_.unknowns == 2) {
        DrawPlaneAxes(painter);
        DrawLines(painter);
    } else if (scene_.unknowns == 3) {
        DrawSpace(painter);
    }
    // Drawn last, so that the dot lies over the lines and its label can avoid the numbers already
    // there.
    if (scene_.point && scene_.verdict == SystemScene::Verdict::Unique) DrawCommonPoint(painter);
}

void SystemPicture::DrawText(QPainter& painter) const {
    const QFontMetrics metrics(font());
    painter.setPen(Qt::black);
    QRect caption;
    painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, 0), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                     scene_.caption, &caption);
    // bottom() is the caption's last row of pixels, so the legend starts one below it.
    int y = caption.bottom() + 1;
    for (size_t i = 0; i < scene_.equations.size(); ++i) {
        const SceneEquation& equation = scene_.equations[i];
        const int middle = y + metrics.lineSpacing() / 2;
        painter.setPen(QPen(LineColour(int(i)), 3));
        // An equation with nothing to draw gets no coloured stroke and a grey text, but keeps its
        // row, as TextHeight counts it.
        if (equation.drawable) painter.drawLine(kMargin, middle, kMargin + kLegendSwatch, middle);
        painter.setPen(equation.drawable ? Qt::black : Qt::gray);
        painter.drawText(kMargin + kLegendSwatch + kMargin, y + metrics.ascent(), LegendLine(int(i)));
        y += metrics.lineSpacing();
    }
}

void SystemPicture::DrawPlaneAxes(QPainter& painter) const {
    const QFontMetrics metrics(font());
    const double low[] = {scene_.centre[0] - scene_.halfSpan, scene_.centre[1] - scene_.halfSpan};
    const double high[] = {scene_.centre[0] + scene_.halfSpan, scene_.centre[1] + scene_.halfSpan};
    const QPointF bottomLeft = OnWidget({low[0], low[1], 0}), topRight = OnWidget({high[0], high[1], 0});
    // The first corner lies lower on the widget than the second, so the height comes out negative
    // until normalized.
    const QRectF frame = QRectF(bottomLeft, topRight).normalized();
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    painter.drawRect(frame);
    // The axes themselves where the origin's lines cross the frame.
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
    // The x axis is where y is 0, so it shows only if the range of y holds 0, and the y axis
    // likewise: with x from 2 to 8 there is no y axis in view.
    if (low[1] <= 0 && 0 <= high[1]) painter.drawLine(OnWidget({low[0], 0, 0}), OnWidget({high[0], 0, 0}));
    if (low[0] <= 0 && 0 <= high[0]) painter.drawLine(OnWidget({0, low[1], 0}), OnWidget({0, high[1], 0}));
    // The names first, each where no number is, then the numbers along the
    // bottom and the left edge, all at whole pixels so that they draw crisp; a
    // number that would meet a name is left out.
    painter.setPen(Qt::black);
    const QString x = AxisName(QStringLiteral("x"), scene_.exponent), y = AxisName(QStringLiteral("y"), scene_.exponent);
    const double line = metrics.lineSpacing();
    const double xWidth = metrics.horizontalAdvance(x);
    const auto whole = [](double x, double y) { return QPointF(std::round(x), std::round(y)); };
    DrawLabel(painter, x,
              {whole(frame.right() - xWidth, frame.bottom() + 4 + line), whole(frame.right() - xWidth, frame.bottom() + 4 + 2 * line)},
              Label::Needed);
    DrawLabel(painter, y, {whole(frame.left() + 4, frame.top() - line - 2)}, Label::Needed);
    for (const AxisTick& tick : AxisTicks(low[0], high[0], separator_)) {
        // Each mark runs 4 pixels out of the frame, and its number is centred below it. The mark
        // stays even when the number finds no room.
        const QPointF at = OnWidget({tick.at, low[1], 0});
        painter.drawLine(at, at + QPointF(0, 4));
        const int width = metrics.horizontalAdvance(tick.label);
        DrawLabel(painter, tick.label, {QPointF(int(std::lround(at.x())) - width / 2, int(frame.bottom()) + 4)}, Label::Optional);
    }
    for (const AxisTick& tick : AxisTicks(low[1], high[1], separator_)) {
        const QPointF at = OnWidget({low[0], tick.at, 0});
        painter.drawLine(at, at - QPointF(4, 0));
        const int width = metrics.horizontalAdvance(tick.label);
        // Numbers end 6 pixels left of the frame, clear of the 4 pixel marks. Their baseline is
        // half an ascent below the mark: with an ascent of 14 the top is 7 above it and the
        // baseline 7 below.
        DrawLabel(painter, tick.label,
                  {QPointF(int(frame.left()) - 6 - width, int(std::lround(at.y())) + metrics.ascent() / 2 - metrics.ascent())},
                  Label::Optional);
    }
}

// Each line across the frame: two far points of it, clipped. A line that is
// an earlier one again is dashed over it, so that both colours show.
void SystemPicture::DrawLines(QPainter& painter) const {
    const QPointF corner = OnWidget({scene_.centre[0] - scene_.halfSpan, scene_.centre[1] - scene_.halfSpan, 0});
    const QPointF opposite = OnWidget({scene_.centre[0] + scene_.halfSpan, scene_.centre[1] + scene_.halfSpan, 0});
    // Saved for the sake of the clip, which would otherwise cut the common point and its label at
    // the frame.
    painter.save();
    painter.setClipRect(QRectF(corner, opposite).normalized());
    const int count = int(scene_.equations.size());
    for (int i = 0; i < count; ++i) {
        const SceneEquation& line = scene_.equations[i];
        // Left out before the division by the normal's length, which needs a normal that is not
        // zero.
        if (!line.drawable) continue;
        // The point of the line nearest the origin, found along its normal. For normal (3, 4) and
        // constant 10 the length is 5 and the point (1.2, 1.6), since 3.6 + 6.4 = 10.
        const double norm = std::hypot(line.normal[0], line.normal[1]);
        const ScenePoint nearest{line.normal[0] * line.constant / (norm * norm),
                                 line.normal[1] * line.constant / (norm * norm), 0};
        // Long enough from that point to pass the frame on both sides, however far off the point
        // lies. With the centre at 0 and a halfSpan of 5 the same line reaches 4 * (2.8 + 10) =
        // 51.2 each way, while a corner is about 7 from the centre.
        const double reach = 4 * (std::abs(scene_.centre[0] - nearest[0]) + std::abs(scene_.centre[1] - nearest[1]) +
                                  2 * scene_.halfSpan);
        const double along[] = {-line.normal[1] / norm * reach, line.normal[0] / norm * reach};
        QPen pen(LineColour(i), 2);
        if (line.sameAs >= 0) {
            // The group is named by its first equation, which is drawn solid; members counts that
            // one too, and place is this copy's number, from 1.
            const int group = line.sameAs;
            int members = 1, place = 0;
            for (int k = group + 1; k < count; ++k)
                if (scene_.equations[k].sameAs == group) {
                    ++members;
                    if (k == i) place = members - 1;
                }
            // Dashes of 4 pen widths, each copy in its own slot of the pattern.
            pen.setDashPattern({4, 4.0 * (members - 1)});
            // With three equal lines the pattern is 4 on and 8 off, 12 in all. Copy 1 gets offset
            // 0 and fills 0 to 4, copy 2 gets offset 8 and fills 4 to 8, and from 8 to 12 the
            // solid first line shows.
            pen.setDashOffset(std::fmod(4.0 * members - 4.0 * (place - 1), 4.0 * members));
        }
        painter.setPen(pen);
        painter.drawLine(OnWidget({nearest[0] - along[0], nearest[1] - along[1], 0}),
                         OnWidget({nearest[0] + along[0], nearest[1] + along[1], 0}));
    }
    painter.restore();
}

// Needs scene_.point to be set, which paintEvent checks. The label tries above right, below right,
// above left and below left, 8 pixels off the dot's centre, and falls back on the first.
void SystemPicture::DrawCommonPoint(QPainter& painter) const {
    const QPointF at = OnWidget(*scene_.point);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::black);
    painter.drawEllipse(at, 4, 4);
    painter.setBrush(Qt::NoBrush);
    const QFontMetricsF metrics(font());
    const QSizeF size(metrics.horizontalAdvance(scene_.pointText), metrics.height());
    DrawLabel(painter, scene_.pointText,
              {at + QPointF(8, -8 - size.height()), at + QPointF(8, 8), at + QPointF(-8 - size.width(), -8 - size.height()),
               at + QPointF(-8 - size.width(), 8)},
              Label::Needed);
}

void SystemPicture::mousePressEvent(QMouseEvent* event) {
    // Where the next move is measured from.
    dragFrom_ = event->position().toPoint();
    QWidget::mousePressEvent(event);
}

void SystemPicture::mouseMoveEvent(QMouseEvent* event) {
    if (scene_.unknowns != 3 || !(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    const QPoint moved = event->position().toPoint() - dragFrom_;
    // The start moves along with the mouse, so each event turns the view by its own small step and
    // not by the whole drag again.
    dragFrom_ = event->position().toPoint();
    // A drag of 10 pixels to the right changes the yaw by -5 degrees, the same as one press of the
    // Right key.
    Turn(-moved.x() * kDragTurn, moved.y() * kDragTurn);
}

void SystemPicture::keyPressEvent(QKeyEvent* event) {
    // A picture in the plane does not turn, so its keys go on to the base class, as do keys
    // without a meaning here.
    if (scene_.unknowns != 3) return QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left: Turn(kKeyTurn, 0); break;
    case Qt::Key_Right: Turn(-kKeyTurn, 0); break;
    case Qt::Key_Up: Turn(0, kKeyTurn); break;
    case Qt::Key_Down: Turn(0, -kKeyTurn); break;
    // Turn adds to the angles, so the difference is passed to land on the starting view.
    case Qt::Key_Home: Turn(kDefaultYaw - yaw_, kDefaultPitch - pitch_); break;
    default: QWidget::keyPressEvent(event);
    }
}
