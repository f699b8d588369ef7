#pragma once
// A captioned frame drawn around controls that lie inside it; it has no
// items of its own. The radio buttons that lie on it are its children, so a
// screen reader finds them in the group, under its caption.

#include "components/TControl.h"

namespace ui {

class TRadioGroup : public TControl {
public:
    TRadioGroup(QWidget* parent, const ControlDescription& description);

    // Whether the control lies wholly on the group's frame.
    bool Covers(const TControl& control) const;
    // Takes the control in where it lies, keeping its place on the window and
    // its visibility; its Left and Top then count from the group's corner.
    void Hold(TControl& control);
};

}  // namespace ui
