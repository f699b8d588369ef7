#include "components/TRadioButton.h"

#include <QKeyEvent>
#include <QRadioButton>
#include <algorithm>

#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {
namespace {

// Of the radio buttons that exclude each other on one window, Tab stops only
// at the checked one (at the first while none is checked). Qt on its own
// makes the last focused one the stop, which differs once a button is
// checked from code, or when the window first takes the focus.
void UpdateTabStops(QWidget* parent) {
    QList<QRadioButton*> radios = parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    radios.removeIf([](const QRadioButton* r) { return !r->autoExclusive() || r->focusPolicy() == Qt::NoFocus; });
    const bool anyChecked = std::any_of(radios.begin(), radios.end(), [](const QRadioButton* r) { return r->isChecked(); });
    for (QRadioButton* radio : radios) {
        const bool stop = anyChecked ? radio->isChecked() : radio == radios.front();
        radio->setFocusPolicy(stop ? Qt::FocusPolicy(radio->focusPolicy() | Qt::TabFocus)
                                   : Qt::FocusPolicy(radio->focusPolicy() & ~Qt::TabFocus));
    }
}

// Up on the first radio button and Down on the last go on to the previous
// and next control in tab order, as arrow keys do elsewhere on the window;
// between the radio buttons they move the check.
// Enter is the window's (its default button's): some desktops' platform
// themes (Qt's GNOME theme among them) make Enter press a focused button as
// Space does, which would keep it from the window.
class RadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsEnter(event)) return event->ignore();
        QRadioButton::keyPressEvent(event);
        const int key = event->key();
        const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
        if (!arrow || event->isAccepted()) return;
        focusNextPrevChild(key == Qt::Key_Down || key == Qt::Key_Right);
        event->accept();
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (IsEnter(event)) return event->ignore();
        QRadioButton::keyReleaseEvent(event);
    }

private:
    static bool IsEnter(const QKeyEvent* event) {
        return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    }
};

}  // namespace

TRadioButton::TRadioButton(QWidget* parent, const ControlDescription& description)
    : TControl(description, new RadioButton(parent)),
      radio_(static_cast<QRadioButton*>(Widget())) {
    radio_->setText(ToQString(rtl::Win1251FromUtf8(description.caption)));
    radio_->setChecked(description.checked);
    // The parent read at each toggle: a radio group may take the button in.
    QObject::connect(radio_, &QRadioButton::toggled, radio_, [this] { UpdateTabStops(radio_->parentWidget()); });
    UpdateTabStops(parent);
}

bool TRadioButton::Checked() const { return radio_->isChecked(); }

void TRadioButton::SetChecked(bool checked) { radio_->setChecked(checked); }

}  // namespace ui
