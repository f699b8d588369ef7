// The companion window's own keys: F1 for help from anywhere in the window,
// and Enter in the right-hand-side fields, which must never reach the default
// button «Прийняти» (that would wipe the report).

#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QWidget>

#include "companion/MatrixForm.h"
#include "components/Dispatch.h"

namespace {

class FieldEnterFilter : public QObject {
public:
    FieldEnterFilter(TMatrixForm& form, ui::TEdit* field) : QObject(field->Widget()), form_(form), field_(field) {
        field->Widget()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (!plain || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)) return false;
        ui::RunGuarded([this] { form_.FieldEnter(field_); });
        return true;
    }

private:
    TMatrixForm& form_;
    ui::TEdit* field_;
};

}  // namespace

void TMatrixForm::InstallKeys() {
    for (ui::TEdit* field : {RightHandSide1, RightHandSide2, RightHandSide3}) new FieldEnterFilter(*this, field);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), Window());
    QObject::connect(help, &QShortcut::activated, [this] { ui::RunGuarded([this] { HelpClick(this); }); });
}

void TMatrixForm::FieldEnter(ui::TEdit* field) {
    ui::TEdit* const last = Order() == 3 ? RightHandSide3 : RightHandSide2;
    if (field == last) {
        if (lastOperation_) (this->*lastOperation_)(this);
        return;
    }
    QWidget* next = field->Widget()->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
}
