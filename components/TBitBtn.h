#pragma once
// A push button with a picture left of its caption. A click runs the bound
// handler inside the dispatch guard.

#include <functional>
#include <string>

#include "TControl.h"

class QPushButton;

namespace ui {

using TNotifyEvent = std::function<void(TObject* sender)>;

class TBitBtn : public TControl {
public:
    TBitBtn(TForm& owner, const ControlDescription& description);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string Caption() const;
    ButtonKind Kind() const { return kind_; }

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
    // What a click does: the bound handler, guarded. For tests and the keyboard.
    void Click();

private:
    QPushButton* button_;
    ButtonKind kind_;
    TNotifyEvent onClick_;
};

}  // namespace ui
