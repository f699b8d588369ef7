#pragma once
// A label sized to its caption, painted opaque on the window's colour.

#include <string>

#include "TControl.h"

class QLabel;

namespace ui {

class TLabel : public TControl {
public:
    TLabel(TForm& owner, const ControlDescription& description);

    std::string Caption() const;
    void SetCaption(const std::string& caption);

private:
    QLabel* label_;
    std::string caption_;
};

}  // namespace ui
