#pragma once
// A label sized to its caption (auto size), painted opaque on the window's
// colour beneath every other control.

#include <string>

#include "components/TControl.h"

class QLabel;

namespace ui {

class TLabel : public TControl {
public:
    TLabel(QWidget* parent, const ControlDescription& description);

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    // Tells a screen reader the news (Windows-1251) wherever the focus is; for
    // a label described as reporting results.
    void Announce(const std::string& news);

    void Scale(int measured, int designed) override;

private:
    void FitToCaption();

    QLabel* label_;
    std::string caption_;
};

}  // namespace ui
