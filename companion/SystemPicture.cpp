#include "companion/SystemPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kMargin = 30;
constexpr double kParallelTolerance = 1e-12;
constexpr double kSmallestHalfSpan = 5;

// An entry as a double: an integer, a decimal or a fraction, as typed.
std::optional<double> NumberOf(const std::string& entry, char separator) {
    QString text = QString::fromLatin1(entry.c_str()).trimmed();
    if (separator != '.') text.replace(QLatin1Char(separator), QLatin1Char('.'));
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() > 2) return std::nullopt;
    bool ok = false;
    const double numerator = parts[0].toDouble(&ok);
    if (!ok) return std::nullopt;
    if (parts.size() == 1) return numerator;
    const double denominator = parts[1].toDouble(&ok);
    if (!ok || denominator == 0) return std::nullopt;
    return numerator / denominator;
}

QString CoordinateText(double value) {
    if (std::abs(value) < 1e-12) value = 0;
    return QString::number(value, 'g', 6);
}

}  // namespace

const QColor SystemPicture::kFirstLine = QColor(0x1F, 0x4E, 0xD8);
const QColor SystemPicture::kSecondLine = QColor(0xD8, 0x3A, 0x1F);

SystemPicture::SystemPicture(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    Clear();
}

QSize SystemPicture::sizeHint() const { return {400, 300}; }

void SystemPicture::Clear() {
    first_.reset();
    second_.reset();
    solution_.reset();
    caption_ = QString::fromUtf8("Рисунок будується для системи двох рівнянь з двома невідомими.");
    scene_ = QRectF(-kSmallestHalfSpan, -kSmallestHalfSpan, 2 * kSmallestHalfSpan, 2 * kSmallestHalfSpan);
    update();
}

void SystemPicture::Show(const linalg::TypedEntries& entries, char separator) {
    Clear();
    if (entries.a.size() != 2 || entries.a[0].size() != 2 || entries.b.size() != 2) return;
    Line lines[2];
    for (int row = 0; row < 2; ++row) {
        const auto a = NumberOf(entries.a[row][0], separator), b = NumberOf(entries.a[row][1], separator),
                   c = NumberOf(entries.b[row], separator);
        if (!a || !b || !c) return;
        if (*a == 0 && *b == 0) {
            caption_ = QString::fromUtf8("Рівняння %1 не задає прямої: обидва коефіцієнти нульові.").arg(row + 1);
            return;
        }
        lines[row] = {*a, *b, *c};
    }
    first_ = lines[0];
    second_ = lines[1];
    const double determinant = lines[0].a * lines[1].b - lines[0].b * lines[1].a;
    const double scale = std::max({std::abs(lines[0].a), std::abs(lines[0].b), std::abs(lines[1].a),
                                   std::abs(lines[1].b)});
    if (std::abs(determinant) > kParallelTolerance * scale * scale) {
        const QPointF point((lines[0].c * lines[1].b - lines[0].b * lines[1].c) / determinant,
                            (lines[0].a * lines[1].c - lines[0].c * lines[1].a) / determinant);
        solution_ = point;
        caption_ = QString::fromUtf8("Прямі перетинаються в точці (%1; %2).")
                       .arg(CoordinateText(point.x()), CoordinateText(point.y()));
    } else {
        // Parallel normals: the lines coincide when one equation is a multiple of the other.
        const bool same = std::abs(lines[0].a * lines[1].c - lines[1].a * lines[0].c) +
                              std::abs(lines[0].b * lines[1].c - lines[1].b * lines[0].c) <=
                          kParallelTolerance * scale * std::max({1.0, std::abs(lines[0].c), std::abs(lines[1].c)});
        caption_ = same ? QString::fromUtf8("Прямі збігаються: розв'язків безліч.")
                        : QString::fromUtf8("Прямі паралельні: розв'язків немає.");
    }
    FitScene();
    update();
}

// Centred on the solution, or on the lines' points nearest the origin, wide
// enough to show both lines' intercepts.
void SystemPicture::FitScene() {
    std::vector<QPointF> points;
    if (solution_) points.push_back(*solution_);
    for (const Line& line : {*first_, *second_}) {
        const double norm = line.a * line.a + line.b * line.b;
        points.emplace_back(line.a * line.c / norm, line.b * line.c / norm);
    }
    QPointF centre = solution_ ? *solution_ : (points[0] + points[1]) / 2;
    double halfSpan = kSmallestHalfSpan;
    for (const QPointF& point : points)
        halfSpan = std::max({halfSpan, 1.5 * std::abs(point.x() - centre.x()), 1.5 * std::abs(point.y() - centre.y()),
                             1.2 * std::abs(point.x()), 1.2 * std::abs(point.y())});
    if (solution_) centre = *solution_;
    scene_ = QRectF(centre.x() - halfSpan, centre.y() - halfSpan, 2 * halfSpan, 2 * halfSpan);
}

QPointF SystemPicture::OnWidget(QPointF point) const {
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const double scale = std::min(area.width() / scene_.width(), area.height() / scene_.height());
    const QPointF centre = scene_.center();
    return {area.center().x() + (point.x() - centre.x()) * scale, area.center().y() - (point.y() - centre.y()) * scale};
}

void SystemPicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.drawText(rect().adjusted(8, 4, -8, -4), Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, caption_);
    if (!first_) return;
    DrawAxes(painter);
    DrawLine(painter, *first_, kFirstLine);
    DrawLine(painter, *second_, kSecondLine);
    if (solution_) {
        const QPointF at = OnWidget(*solution_);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, 4, 4);
        painter.drawText(at + QPointF(8, -8), QStringLiteral("(%1; %2)").arg(CoordinateText(solution_->x()),
                                                                           CoordinateText(solution_->y())));
    }
}

void SystemPicture::DrawAxes(QPainter& painter) const {
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    const QPointF left = OnWidget({scene_.left(), 0}), right = OnWidget({scene_.right(), 0});
    const QPointF bottom = OnWidget({0, scene_.top()}), top = OnWidget({0, scene_.bottom()});
    if (scene_.top() <= 0 && scene_.bottom() >= 0) painter.drawLine(left, right);
    if (scene_.left() <= 0 && scene_.right() >= 0) painter.drawLine(bottom, top);
    painter.drawText(right + QPointF(-12, -6), QStringLiteral("x"));
    painter.drawText(top + QPointF(6, 12), QStringLiteral("y"));
    // Ticks at a round step, about five on each side.
    const double step = std::pow(10.0, std::floor(std::log10(scene_.width() / 10)));
    const double niceStep = scene_.width() / step > 40 ? 5 * step : scene_.width() / step > 20 ? 2 * step : step;
    for (double x = std::ceil(scene_.left() / niceStep) * niceStep; x <= scene_.right(); x += niceStep) {
        const QPointF at = OnWidget({x, 0});
        painter.drawLine(at + QPointF(0, -3), at + QPointF(0, 3));
    }
    for (double y = std::ceil(scene_.top() / niceStep) * niceStep; y <= scene_.bottom(); y += niceStep) {
        const QPointF at = OnWidget({0, y});
        painter.drawLine(at + QPointF(-3, 0), at + QPointF(3, 0));
    }
}

// The line across the whole scene: two far points of it, clipped by the painter.
void SystemPicture::DrawLine(QPainter& painter, const Line& line, const QColor& colour) const {
    const double norm = line.a * line.a + line.b * line.b;
    const QPointF nearest(line.a * line.c / norm, line.b * line.c / norm);
    const QPointF direction(-line.b / std::sqrt(norm), line.a / std::sqrt(norm));
    const double reach = 4 * (std::abs(scene_.center().x() - nearest.x()) + std::abs(scene_.center().y() - nearest.y()) +
                              scene_.width());
    painter.save();
    painter.setClipRect(QRectF(OnWidget(scene_.topLeft()), OnWidget(scene_.bottomRight())).normalized());
    painter.setPen(QPen(colour, 2));
    painter.drawLine(OnWidget(nearest - reach * direction), OnWidget(nearest + reach * direction));
    painter.restore();
}
