#pragma once
// A component drawn on the window: one Qt widget, owned by the window's own
// widget, with the state every control shares.

#include "components/ControlDescription.h"
#include "components/TObject.h"

class QWidget;

namespace ui {


class TControl : public TObject {
public:
    // The control's own visibility flag: a control inside a hidden window, or
    // not yet shown, still reads as visible when it would show with it.
    bool Visible() const;
    void SetVisible(bool visible);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    // In the pixels the window was designed in: on a scaled window they are
    // scaled as the control was.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetBounds(const Bounds& bounds);

    // Scales position and size by measured / designed text height.
    virtual void Scale(int measured, int designed);

    int TabOrder() const { return tabOrder_; }
    QWidget* Widget() const { return widget_; }

protected:
    TControl(const ControlDescription& description, QWidget* widget);

    // A length in design pixels as drawn on this control's scale.
    int Scaled(int length) const { return (length * measured_ + designed_ / 2) / designed_; }

private:
    QWidget* widget_;
    int tabOrder_;
    int measured_ = 1, designed_ = 1;
};

}  // namespace ui
