#pragma once
// What a window's Enter and Escape need of a button: its role, whether it
// holds the focus, a click as the keyboard makes it, and the default frame.
// The window finds these among its components; which component kind plays
// the part is the kind's own business.

namespace ui {

class DialogButton {
public:
    // Enter clicks a default button, Escape a cancel button.
    virtual bool IsDefault() const = 0;
    virtual bool IsCancel() const = 0;
    virtual bool HasFocus() const = 0;
    // Clicks the button only while it is visible and enabled; returns whether
    // it was clicked.
    virtual bool ClickIfUsable() = 0;
    virtual void ShowDefaultFrame(bool shown) = 0;

protected:
    ~DialogButton() = default;
};

}  // namespace ui
