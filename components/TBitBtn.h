#pragma once
// A push button with a picture left of its caption. A click runs the bound
// handler inside the dispatch guard. Its kind gives its picture and its role:
// an OK button is a default button (Enter), a No button the cancel button
// (Escape).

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

    bool IsDefault() const { return kind_ == ButtonKind::Ok; }
    bool IsCancel() const { return kind_ == ButtonKind::No; }
    // Clicks the button as the keyboard does: only while it is visible and
    // enabled. Returns whether it was clicked.
    bool ClickIfUsable();
    void ShowDefaultFrame(bool shown);

private:
    void Click();

    QPushButton* button_;
    ButtonKind kind_;
    TNotifyEvent onClick_;
};

}  // namespace ui
