#pragma once
// A window's stored description as data: each control with the field of the
// window it fills (the field's type is the control's kind), and the binding of
// clicks to handlers. Loading it builds every control through its kind's
// factory in creation order, binds the clicks and finishes the window.

#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "ControlDescription.h"
#include "TBitBtn.h"
#include "Win1251.h"

namespace ui {

template <class Form, class... Kinds>
struct StoredControl {
    std::variant<Kinds* Form::*...> field;
    ControlDescription description;
};

template <class Form>
struct ClickBinding {
    TBitBtn* Form::*button;
    void (Form::*handler)(TObject* sender);
};

struct WindowDescription {
    const char* caption;     // UTF-8 as designed
    unsigned color;          // RGB of the client area
    Bounds placement;        // outer frame, on screen
    int designTextHeight;    // of the window font the layout was designed with
};

template <class Form, class... Kinds>
void LoadStoredDescription(Form& form, const WindowDescription& window,
                           const std::vector<StoredControl<Form, Kinds...>>& controls,
                           std::span<const ClickBinding<std::type_identity_t<Form>>> clicks) {
    form.SetCaption(rtl::Win1251FromUtf8(window.caption));
    form.SetColor(window.color);
    form.SetOuterBounds(window.placement);
    for (const auto& stored : controls) {
        std::visit(
            [&](auto field) {
                using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(form.*field)>>;
                form.*field = form.template Create<Kind>(stored.description);
            },
            stored.field);
    }
    for (const auto& click : clicks) {
        const auto handler = click.handler;
        (form.*click.button)->SetOnClick([&form, handler](TObject* sender) { (form.*handler)(sender); });
    }
    form.FinishCreation(window.designTextHeight);
}

}  // namespace ui
