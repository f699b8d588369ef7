#include "TRadioGroup.h"

#include <QGroupBox>

#include "QtText.h"
#include "TForm.h"
#include "Win1251.h"

namespace ui {

TRadioGroup::TRadioGroup(TForm& owner, const ControlDescription& description)
    : TControl(description, new QGroupBox(owner.Client())) {
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(rtl::Win1251FromUtf8(description.caption)));
}

}  // namespace ui
