#pragma once
// A single-line entry field.

#include <string>

#include "TControl.h"

class QLineEdit;

namespace ui {

class TEdit : public TControl {
public:
    TEdit(TForm& owner, const ControlDescription& description);

    std::string Text() const;
    void SetText(const std::string& text);

private:
    QLineEdit* edit_;
};

}  // namespace ui
