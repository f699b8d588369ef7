#pragma once
// A single-line entry field; its height follows its font.

#include <functional>
#include <string>

#include "components/TControl.h"


namespace ui {

class LineEditor;

class TEdit : public TControl {
public:
    TEdit(QWidget* parent, const ControlDescription& description);

    std::string Text() const;
    void SetText(const std::string& text);
    // Runs after each change the user makes to the text (typing, pasting, undo),
    // not after SetText.
    void OnChange(std::function<void()> changed);
    // Selects the whole text, so that typing replaces it.
    void SelectAll();

    // Position and width scale; the height follows the font.
    void Scale(int measured, int designed) override;

private:
    LineEditor* edit_;
};

}  // namespace ui
