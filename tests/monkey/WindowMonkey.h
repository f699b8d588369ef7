#pragma once
// A monkey on the main window: each Act is one random thing a user does, sent
// through the real widgets (mouse clicks, key presses on the focused widget)
// or, for long texts, put straight into a field or cell. It never clicks Exit
// or the option button, and never presses a key while a button has the focus,
// so neither can be clicked from the keyboard either; Escape is never pressed
// (it clicks Exit).

#include <array>
#include <cstddef>
#include <random>

#include "mainwindow/Unit1.h"
#include "RandomText.h"

class QWidget;

class WindowMonkey {
public:
    enum class Action {
        ClickAccept,
        ClickSolve,
        ClickClear,
        ClickHelp,
        ClickRadio,
        ClickLabelOrFrame,
        ClickField,
        ClickCell,
        TypeText,
        TypeLongText,
        PressEditingKey,
        SetFieldText,
        SetCellText,
        SetLongText,
        FillWithNumbers,
        SwitchSeparator,
    };
    static constexpr size_t kActionCount = static_cast<size_t>(Action::SwitchSeparator) + 1;

    WindowMonkey(TForm1& form, unsigned seed);

    // The next random action, and doing it: apart, so that a caller can look
    // at the window between the two.
    Action Next();
    void Perform(Action action);

    const std::array<size_t, kActionCount>& Tally() const { return tally_; }
    static const char* Name(Action action);

private:
    void Click(QWidget* widget);
    void ClickRandomCell();
    void TypeIntoFocus(const std::string& win1251);
    void PressRandomEditingKey();
    bool FocusTakesKeys() const;
    void FocusSomeEntry();
    ui::TEdit* RandomField();
    QWidget* RandomLabelOrFrame();
    char Separator() const;

    TForm1& form_;
    std::mt19937 random_;
    RandomText text_;
    std::array<size_t, kActionCount> tally_{};
};
