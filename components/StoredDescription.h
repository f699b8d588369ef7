#pragma once
// What a window's stored description holds besides its controls: the
// window's own settings and the binding of clicks to handlers. A concrete
// window's description is a plain list of statements, one control each in
// creation order,
//   Label1 = Create<ui::TLabel>({.name = "Label1", .bounds = {...}, ...});
// between ApplyWindowDescription and the click bindings, then FinishCreation.

#include <initializer_list>

#include "components/ControlDescription.h"
#include "components/TBitBtn.h"
#include "components/TForm.h"
#include "rtl/Win1251.h"

namespace ui {

struct WindowDescription {
    const char* caption;     // UTF-8 as designed
    unsigned color;          // RGB of the client area
    Bounds placement;        // outer frame, on screen
    int designTextHeight;    // of the window font the layout was designed with
};

inline void ApplyWindowDescription(TForm& form, const WindowDescription& window) {
    form.SetCaption(rtl::Win1251FromUtf8(window.caption));
    form.SetColor(window.color);
    form.SetOuterBounds(window.placement);
}

template <class Form>
struct ClickBinding {
    TBitBtn* button;
    void (Form::*handler)(TObject* sender);
};

template <class Form>
void BindClicks(Form& form, std::initializer_list<ClickBinding<Form>> clicks) {
    for (const ClickBinding<Form>& click : clicks) {
        const auto handler = click.handler;
        click.button->SetOnClick([&form, handler](TObject* sender) { (form.*handler)(sender); });
    }
}

}  // namespace ui
