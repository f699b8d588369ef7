#pragma once
// A top-level window and the components on it. A concrete window builds its
// components from its stored description through Create, one factory per
// component kind (the kind's constructor), in creation order: a later control
// lies above an earlier one.
//
// The window owns the keyboard rules of a classic dialog-like window: Enter
// clicks the focused bitmap button, or else the first default button that is
// visible and enabled; Escape clicks the first such cancel button; a control
// that uses the key itself (the grid) keeps it.

#include <memory>
#include <string>
#include <vector>

#include "components/ControlDescription.h"
#include "components/TObject.h"

class QIcon;
class QWidget;

namespace ui {

class TControl;
class DialogButton;
class FormWindow;

class TForm : public TObject {
public:
    explicit TForm(const char* name);
    ~TForm() override;

    // The window's own top-level widget: the owner of whatever the desktop
    // opens on the window's behalf.
    QWidget* Window() const;
    // The client area the controls lie on; it scrolls inside the window when
    // the window is smaller than the controls' extent.
    QWidget* Client() const { return client_; }

    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetColor(unsigned rgb);
    void SetIcon(const QIcon& icon);
    // Place and size of the window's outer frame, title bar included.
    void SetOuterBounds(const Bounds& outer);

    // Shows the window and puts the focus on the active control, or on the
    // first tab stop when there is none.
    void Show();
    // The control Show focuses, as a form's ActiveControl.
    void SetActiveControl(QWidget* control) { activeControl_ = control; }
    // Closes the window; closing the main window ends the program.
    void Close();

    // Builds a component on the client area; the window owns it.
    template <class Component>
    Component* Create(const ControlDescription& description) {
        auto component = std::make_unique<Component>(client_, description);
        Component* created = component.get();
        Adopt(std::move(component));
        return created;
    }

    // Once all controls exist: scales them when the window font's text height
    // differs from the one they were designed for, sizes the scrollable client
    // area to their extent, puts the radio buttons lying on a radio group into
    // it, and chains the tab stops by tab order.
    void FinishCreation(int designTextHeight);

    // What Enter and Escape do when the focused control leaves them unused.
    // Returns whether a button took the key.
    bool DispatchEnter();
    bool DispatchEscape();

private:
    QWidget* activeControl_ = nullptr;
    void Adopt(std::unique_ptr<TObject> component);
    void ScaleControls(int measured, int designed);
    void PutRadioButtonsInGroups();
    void ApplyTabOrder();
    void ShowDefaultFrames();

    FormWindow* window_;  // owns every widget of the form
    QWidget* client_;
    std::vector<std::unique_ptr<TObject>> components_;
    std::vector<TControl*> controls_;  // creation order
    std::vector<DialogButton*> buttons_;  // creation order
};

}  // namespace ui
