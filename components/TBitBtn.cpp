#include "TBitBtn.h"

#include <QPushButton>

#include "Dispatch.h"
#include "QtText.h"
#include "TForm.h"
#include "Win1251.h"

namespace ui {

TBitBtn::TBitBtn(TForm& owner, const ControlDescription& description)
    : TControl(description, new QPushButton(owner.Window())),
      button_(static_cast<QPushButton*>(Widget())),
      kind_(description.buttonKind) {
    button_->setText(ToQString(rtl::Win1251FromUtf8(description.caption)));
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { Click(); });
}

bool TBitBtn::Enabled() const { return button_->isEnabled(); }

void TBitBtn::SetEnabled(bool enabled) { button_->setEnabled(enabled); }

std::string TBitBtn::Caption() const { return FromQString(button_->text()); }

void TBitBtn::Click() {
    if (!onClick_) return;
    RunGuarded([this] { onClick_(this); });
}

}  // namespace ui
