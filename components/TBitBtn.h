#pragma once
// A push button with a picture left of its caption. A click runs the bound
// handler inside the dispatch guard. Its kind gives its picture and its role:
// an OK button is a default button (Enter), a No button the cancel button
// (Escape).

#include <functional>
#include <string>

#include "components/DialogButton.h"
#include "components/TControl.h"

class QPushButton;

namespace ui {

using TNotifyEvent = std::function<void(TObject* sender)>;

class TBitBtn : public TControl, public DialogButton {
public:
    TBitBtn(QWidget* parent, const ControlDescription& description);

    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string Caption() const;

    void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }

    bool IsDefault() const override { return kind_ == ButtonKind::Ok; }
    bool IsCancel() const override { return kind_ == ButtonKind::No; }
    bool HasFocus() const override;
    bool ClickIfUsable() override;
    void ShowDefaultFrame(bool shown) override;

    // The button and its picture, which is drawn anew at the scale.
    void Scale(int measured, int designed) override;

private:
    void Click();

    QPushButton* button_;
    ButtonKind kind_;
    TNotifyEvent onClick_;
};

}  // namespace ui
