#pragma once
// Driving the companion's window as its user does: mouse clicks on the real
// buttons and radio buttons, keystrokes into the real fields and grid cells.
// Shared by the window tests and the screenshot driver.

#include <string>
#include <vector>

#include "MatrixForm.h"

// A system as typed: rows[i][j] is coefficient a(i+1, j+1), b[i] the
// right-hand side of equation i+1 (ASCII texts).
struct SystemTexts {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> b;
};

// A left click in the middle of a button.
void Click(const ui::TBitBtn* button);
// A click on a radio button's round mark.
void Choose(const ui::TRadioButton* radio);
// Replaces a field's text by typing.
void Type(const ui::TEdit* field, const std::string& text);
// Clicks the cell, which opens its editor, and replaces its text by typing;
// the editor is left open. Throws std::logic_error when no editor opened.
void TypeIntoCell(const ui::TStringGrid* grid, int col, int row, const std::string& text);

// Chooses the order's radio button and clicks Accept.
void AcceptOrderByClicks(TMatrixForm& form, int order);
// Types every entry of the system into its cell or field.
void EnterByTyping(TMatrixForm& form, const SystemTexts& system);
