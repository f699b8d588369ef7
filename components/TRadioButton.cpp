#include "TRadioButton.h"

#include <QRadioButton>

#include "QtText.h"
#include "TForm.h"
#include "Win1251.h"

namespace ui {

TRadioButton::TRadioButton(TForm& owner, const ControlDescription& description)
    : TControl(description, new QRadioButton(owner.Client())),
      radio_(static_cast<QRadioButton*>(Widget())) {
    radio_->setText(ToQString(rtl::Win1251FromUtf8(description.caption)));
    radio_->setChecked(description.checked);
}

bool TRadioButton::Checked() const { return radio_->isChecked(); }

void TRadioButton::SetChecked(bool checked) { radio_->setChecked(checked); }

}  // namespace ui
