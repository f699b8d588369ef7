#pragma once
// A captioned frame drawn around controls that lie inside it; it holds no
// controls and no items of its own.

#include "TControl.h"

namespace ui {

class TRadioGroup : public TControl {
public:
    TRadioGroup(TForm& owner, const ControlDescription& description);
};

}  // namespace ui
