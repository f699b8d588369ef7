// The picture of a system in three unknowns: each plane cut to a box around
// the part of space shown, drawn see-through from the back to the front, the
// box's three near edges numbered as axes, and the common line in black.

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

#include "companion/AxisTicks.h"
#include "companion/SystemPicture.h"

namespace {

constexpr int kPlaneFillAlpha = 70;

ScenePoint Plus(const ScenePoint& a, const ScenePoint& b, double times = 1) {
    return {a[0] + times * b[0], a[1] + times * b[1], a[2] + times * b[2]};
}

double Dot(const ScenePoint& a, const ScenePoint& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

ScenePoint Cross(const ScenePoint& a, const ScenePoint& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

struct Box {
    ScenePoint low, high;
    ScenePoint Corner(int bits) const {
        return {bits & 1 ? high[0] : low[0], bits & 2 ? high[1] : low[1], bits & 4 ? high[2] : low[2]};
    }
};

// The 12 edges as pairs of corners that differ in one coordinate.
std::vector<std::pair<int, int>> Edges() {
    std::vector<std::pair<int, int>> edges;
    for (int corner = 0; corner < 8; ++corner)
        for (int axis = 1; axis < 8; axis <<= 1)
            if (!(corner & axis)) edges.emplace_back(corner, corner | axis);
    return edges;
}

// The plane normal · p = constant cut to the box: the polygon of its
// crossings with the box's edges, in order around it.
std::vector<ScenePoint> PlaneInBox(const SceneEquation& plane, const Box& box) {
    std::vector<ScenePoint> points;
    for (const auto& [from, to] : Edges()) {
        const ScenePoint a = box.Corner(from), b = box.Corner(to);
        const double fa = Dot(plane.normal, a) - plane.constant, fb = Dot(plane.normal, b) - plane.constant;
        if ((fa > 0 && fb > 0) || (fa < 0 && fb < 0) || fa == fb) continue;
        points.push_back(Plus(a, Plus(b, a, -1), fa / (fa - fb)));
    }
    if (points.size() < 3) return {};
    ScenePoint centre{};
    for (const ScenePoint& point : points) centre = Plus(centre, point, 1.0 / double(points.size()));
    const ScenePoint u = Plus(points[0], centre, -1);
    const ScenePoint v = Cross(plane.normal, u);
    std::sort(points.begin(), points.end(), [&](const ScenePoint& p, const ScenePoint& q) {
        const ScenePoint dp = Plus(p, centre, -1), dq = Plus(q, centre, -1);
        return std::atan2(Dot(dp, v), Dot(dp, u)) < std::atan2(Dot(dq, v), Dot(dq, u));
    });
    return points;
}

// The part of point + t·direction inside the box, or nothing.
std::optional<std::pair<ScenePoint, ScenePoint>> LineInBox(const ScenePoint& point, const ScenePoint& direction,
                                                           const Box& box) {
    double first = -INFINITY, last = INFINITY;
    for (int j = 0; j < 3; ++j) {
        if (direction[j] == 0) {
            if (point[j] < box.low[j] || point[j] > box.high[j]) return std::nullopt;
            continue;
        }
        const double t1 = (box.low[j] - point[j]) / direction[j], t2 = (box.high[j] - point[j]) / direction[j];
        first = std::max(first, std::min(t1, t2));
        last = std::min(last, std::max(t1, t2));
    }
    if (first > last) return std::nullopt;
    return std::pair{Plus(point, direction, first), Plus(point, direction, last)};
}

}  // namespace

void SystemPicture::DrawSpace(QPainter& painter) const {
    const ScenePoint reach{scene_.halfSpan, scene_.halfSpan, scene_.halfSpan};
    const Box box{Plus(scene_.centre, reach, -1), Plus(scene_.centre, reach)};
    painter.setPen(QPen(QColor(0xC0, 0xC0, 0xC0), 1));
    for (const auto& [from, to] : Edges()) painter.drawLine(OnWidget(box.Corner(from)), OnWidget(box.Corner(to)));

    struct Face {
        int equation;
        double depth;
        QPolygonF outline;
    };
    std::vector<Face> faces;
    for (int i = 0; i < int(scene_.equations.size()); ++i) {
        const SceneEquation& plane = scene_.equations[i];
        if (!plane.drawable) continue;
        const std::vector<ScenePoint> corners = PlaneInBox(plane, box);
        if (corners.empty()) continue;
        Face face{i, 0, {}};
        for (const ScenePoint& corner : corners) {
            face.outline << OnWidget(corner);
            face.depth += Turned(corner)[2] / double(corners.size());
        }
        faces.push_back(std::move(face));
    }
    std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
    for (const Face& face : faces) {
        QColor fill = LineColour(face.equation);
        fill.setAlpha(kPlaneFillAlpha);
        QPen outline(LineColour(face.equation), 1.5);
        if (scene_.equations[face.equation].sameAs >= 0) outline.setStyle(Qt::DashLine);
        painter.setPen(outline);
        painter.setBrush(fill);
        painter.drawPolygon(face.outline);
    }
    painter.setBrush(Qt::NoBrush);

    if (scene_.point && scene_.direction)
        if (const auto segment = LineInBox(*scene_.point, *scene_.direction, box)) {
            painter.setPen(QPen(Qt::black, 3));
            painter.drawLine(OnWidget(segment->first), OnWidget(segment->second));
        }
    DrawSpaceAxes(painter);
}

// One edge along each axis numbered: for x and y the lowest on screen, for
// z the leftmost, each number set outside the box. The numbers at an edge's
// ends are left out, where they would meet another edge's.
void SystemPicture::DrawSpaceAxes(QPainter& painter) const {
    const QFontMetrics metrics(font());
    const QPointF middle = OnWidget(scene_.centre);
    const QString names[] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    const double span = 2 * scene_.halfSpan;
    ScenePoint from[3]{}, to[3]{};
    for (int axis = 0; axis < 3; ++axis) {
        double best = -INFINITY;
        for (int sides = 0; sides < 4; ++sides) {
            ScenePoint start{scene_.centre[0] - scene_.halfSpan, scene_.centre[1] - scene_.halfSpan,
                             scene_.centre[2] - scene_.halfSpan};
            int bit = 0;
            for (int other = 0; other < 3; ++other)
                if (other != axis && (sides >> bit++ & 1)) start[other] += span;
            ScenePoint end = start;
            end[axis] += span;
            const QPointF halfway = (OnWidget(start) + OnWidget(end)) / 2;
            const double score = axis == 2 ? -halfway.x() : halfway.y();
            if (score > best) best = score, from[axis] = start, to[axis] = end;
        }
        painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 1));
        painter.drawLine(OnWidget(from[axis]), OnWidget(to[axis]));
    }
    // The names first, each beyond its edge's end and moved on along it or
    // aside until it meets no other label; then the numbers, each left out
    // where it would meet a name or another number.
    painter.setPen(Qt::black);
    for (int axis = 0; axis < 3; ++axis) {
        const QString name = AxisName(names[axis], scene_.exponent);
        const QPointF start = OnWidget(from[axis]), stop = OnWidget(to[axis]);
        const QSizeF size(metrics.horizontalAdvance(name), metrics.height());
        std::vector<QPointF> places;
        for (const double beyond : {0.08, 0.16, 0.26, 0.38})
            for (const double aside : {0.0, -1.0, 1.0}) {
                const QPointF centre = stop + (stop - start) * beyond + QPointF(0, aside * size.height());
                places.push_back(centre - QPointF(size.width() / 2, size.height() / 2));
            }
        DrawLabel(painter, name, places, Label::Needed);
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const AxisTick& tick : AxisTicks(from[axis][axis], to[axis][axis], separator_)) {
            if (tick.at - from[axis][axis] < 0.05 * span || to[axis][axis] - tick.at < 0.05 * span) continue;
            ScenePoint at = from[axis];
            at[axis] = tick.at;
            const QPointF onWidget = OnWidget(at);
            QPointF outward = onWidget - middle;
            outward /= std::max(1.0, std::hypot(outward.x(), outward.y()));
            const double width = metrics.horizontalAdvance(tick.label);
            const QPointF labelCentre = onWidget + outward * (width / 2 + 8);
            painter.drawLine(onWidget, onWidget + outward * 4);
            DrawLabel(painter, tick.label, {QPointF(labelCentre.x() - width / 2, labelCentre.y() - metrics.height() / 2.0)},
                      Label::Optional);
        }
    }
}
