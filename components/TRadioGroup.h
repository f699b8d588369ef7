#pragma once
// A captioned frame drawn around controls that lie inside it; it holds no
// controls and no items of its own.

#include "components/TControl.h"

namespace ui {

class TRadioGroup : public TControl {
public:
    TRadioGroup(QWidget* parent, const ControlDescription& description);
};

}  // namespace ui
