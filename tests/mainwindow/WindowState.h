#pragma once
// Everything the user can see of the main window, control by control, so a
// test can say "nothing changed" or "only this changed" and read the
// difference when it fails. The grid's state includes its size and the texts
// of its first three rows and columns, seen or not.

#include <map>
#include <ostream>
#include <set>
#include <string>

#include "mainwindow/Unit1.h"

struct ControlState {
    bool visible = false;
    bool enabled = false;
    int left = 0, top = 0, width = 0, height = 0;
    std::string text;  // caption, field text or grid cells (Windows-1251)
    bool checked = false;

    bool operator==(const ControlState&) const = default;
};
void PrintTo(const ControlState& state, std::ostream* out);

using WindowState = std::map<std::string, ControlState>;  // by control name
WindowState StateOf(const TForm1& form);

// Names of the controls the user can operate now: fields, buttons, radio
// buttons and the grid that are both visible and enabled.
std::set<std::string> UsableControls(const TForm1& form);
// Names of the visible labels.
std::set<std::string> ShownLabels(const TForm1& form);
