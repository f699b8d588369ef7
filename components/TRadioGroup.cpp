#include "components/TRadioGroup.h"

#include <QGroupBox>

#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {

TRadioGroup::TRadioGroup(QWidget* parent, const ControlDescription& description)
    : TControl(description, new QGroupBox(parent)) {
    static_cast<QGroupBox*>(Widget())->setTitle(ToQString(rtl::Win1251FromUtf8(description.caption)));
}

}  // namespace ui
