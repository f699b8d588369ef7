/*
 * Wraps one Qt widget and keeps the ratio that turns design pixels into drawn ones. The ratio is 1
 * until Scale sets it, and SetWidth and SetHeight apply it from then on.
 */
#include "components/TControl.h"

#include <QWidget>

namespace ui {

TControl::TControl(const ControlDescription& description, QWidget* widget)
    : TObject(description.name), widget_(widget), tabOrder_(description.tabOrder) {
    widget_->setObjectName(QString::fromLatin1(description.name));
    // A negative tab order keeps both Tab and clicks from focusing the control.
    widget_->setFocusPolicy(tabOrder_ >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    SetBounds(description.bounds);
}

bool TControl::Visible() const { return !widget_->isHidden(); }

void TControl::SetVisible(bool visible) { widget_->setVisible(visible); }

int TControl::Left() const { return widget_->x(); }
int TControl::Top() const { return widget_->y(); }
int TControl::Width() const { return widget_->width(); }
int TControl::Height() const { return widget_->height(); }

void TControl::SetWidth(int width) { widget_->resize(Scaled(width), widget_->height()); }

void TControl::SetHeight(int height) { widget_->resize(widget_->width(), Scaled(height)); }

void TControl::SetBounds(const Bounds& bounds) {
    widget_->setGeometry(bounds.left, bounds.top, bounds.width, bounds.height);
}

void TControl::Scale(int measured, int designed) {
    // Stored before the geometry is computed, because Scaled reads them. The current geometry is
    // multiplied, so a second call would scale it again. At 16 over 13 a width of 75 becomes (1200
    // + 6) / 13 = 92.
    measured_ = measured;
    designed_ = designed;
    const QRect r = widget_->geometry();
    widget_->setGeometry(Scaled(r.x()), Scaled(r.y()), Scaled(r.width()), Scaled(r.height()));
}

}  // namespace ui
