#include "components/TRadioGroup.h"

#include <QEvent>
#include <QGroupBox>

#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {
namespace {

// A group box with no check box of its own. Qt's takes the keys that press a
// button even then (Return and Enter too, where the desktop's theme says so),
// and Enter on a radio button inside would never reach the window.
class GroupFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) return QWidget::event(event);
        return QGroupBox::event(event);
    }
};

}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent, const ControlDescription& description)
    : TControl(description, new GroupFrame(parent)) {
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(rtl::Win1251FromUtf8(description.caption)));
}

bool TRadioGroup::Covers(const TControl& control) const {
    return control.Widget()->parentWidget() == Widget()->parentWidget() &&
           Widget()->geometry().contains(control.Widget()->geometry());
}

void TRadioGroup::Hold(TControl& control) {
    QWidget* held = control.Widget();
    const bool shown = !held->isHidden();
    const QPoint place = held->pos() - Widget()->pos();
    held->setParent(Widget());
    held->move(place);
    held->setVisible(shown);
}

}  // namespace ui
