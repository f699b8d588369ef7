#pragma once
// A round choice. Radio buttons with the same window as parent exclude each
// other; checking one runs no handler.

#include "components/TControl.h"

class QRadioButton;

namespace ui {

class TRadioButton : public TControl {
public:
    TRadioButton(QWidget* parent, const ControlDescription& description);

    bool Checked() const;
    void SetChecked(bool checked);

private:
    QRadioButton* radio_;
};

}  // namespace ui
