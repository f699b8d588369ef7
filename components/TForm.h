#pragma once
// A top-level window and the components on it. A concrete window builds its
// components from its stored description through Create, one factory per
// component kind (the kind's constructor), in creation order: a later control
// lies above an earlier one.

#include <memory>
#include <string>
#include <vector>

#include "ControlDescription.h"
#include "TObject.h"

class QWidget;

namespace ui {

class TControl;

class TForm : public TObject {
public:
    explicit TForm(const char* name);
    ~TForm() override;

    // The window's own widget: the parent of every control and the owner of
    // whatever the desktop opens on the window's behalf.
    QWidget* Window() const { return window_.get(); }

    std::string Caption() const;
    void SetCaption(const std::string& caption);

    void Show();
    // Closes the window; closing the main window ends the program.
    void Close();

    template <class Component>
    Component* Create(const ControlDescription& description) {
        auto component = std::make_unique<Component>(*this, description);
        Component* created = component.get();
        Adopt(std::move(component));
        return created;
    }

    // Chains the tab stops by their tab order; called once all controls exist.
    void ApplyTabOrder();

private:
    void Adopt(std::unique_ptr<TObject> component);

    std::unique_ptr<QWidget> window_;
    std::vector<std::unique_ptr<TObject>> components_;  // destroyed before window_
    std::vector<TControl*> controls_;
};

}  // namespace ui
