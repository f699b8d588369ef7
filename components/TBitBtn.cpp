/*
 * Turns clicks on a Qt push button into guarded calls of one handler. Mouse, keyboard and the
 * form's Enter and Escape, which come through ClickIfUsable, end in the clicked signal and from
 * there in Click.
 */
#include "components/TBitBtn.h"

#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>

#include "components/Dispatch.h"
#include "components/Glyphs.h"
#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {
namespace {

// Enter clicks the focused button only on its own: with Shift, Ctrl or Alt
// held it does nothing, as the window's Enter does.
class BitmapButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier by itself, so that flag is masked out. An
        // ignored key goes on to the parent widget.
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            event->ignore();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

}  // namespace

TBitBtn::TBitBtn(QWidget* parent, const ControlDescription& description)
    : TControl(description, new BitmapButton(parent)),
      button_(static_cast<QPushButton*>(Widget())),
      kind_(description.buttonKind) {
    button_->setText(ToQString(rtl::Win1251FromUtf8(description.caption)));
    button_->setIcon(GlyphIcon(kind_, description.glyphFile));
    button_->setIconSize(QSize(kGlyphSize, kGlyphSize));
    // The focused button takes Enter and shows the default frame, as in a dialog.
    button_->setAutoDefault(true);
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Click(); });
}

bool TBitBtn::Enabled() const { return button_->isEnabled(); }

void TBitBtn::SetEnabled(bool enabled) { button_->setEnabled(enabled); }

std::string TBitBtn::Caption() const { return FromQString(button_->text()); }

bool TBitBtn::HasFocus() const { return QApplication::focusWidget() == button_; }

bool TBitBtn::ClickIfUsable() {
    // Visibility is judged only up to the window, so a hidden window does not count against the
    // button. True means the key was used, even when no handler is bound.
    if (!button_->isVisibleTo(button_->window()) || !button_->isEnabled()) return false;
    button_->click();
    return true;
}

void TBitBtn::Scale(int measured, int designed) {
    // Must come first, as it stores the ratio that Scaled uses for the icon.
    TControl::Scale(measured, designed);
    button_->setIconSize(QSize(Scaled(kGlyphSize), Scaled(kGlyphSize)));
}

void TBitBtn::ShowDefaultFrame(bool shown) { button_->setDefault(shown); }

void TBitBtn::Click() {
    // A button without a handler ignores its clicks; calling an empty std::function would throw.
    if (!onClick_) return;
    RunGuarded([this] { onClick_(this); });
}

}  // namespace ui
