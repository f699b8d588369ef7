#pragma once
// Systems as the user enters them, and the two ways of entering them: through
// the components' own setters (for tables of cases) and by typing and clicking
// on the real widgets.

#include <string>
#include <vector>

#include "Unit1.h"

// Right-hand sides b1..bn go to Edit1..Edit<n>; coefficient a(i,j), row i and
// column j counted from 1, goes to cell (j-1, i-1).
struct SystemTexts {
    std::vector<std::string> b;
    std::vector<std::vector<std::string>> rows;
};

// Checks the order's radio button and runs Accept.
void AcceptOrder(TForm1& form, int order);
// Writes every text of the system into its field or cell.
void Enter(TForm1& form, const SystemTexts& system);
// Writes one entry named as in the equations: "b2" is Edit2, "a13" is cell (2, 0).
void SetEntry(TForm1& form, const std::string& entry, const std::string& text);

// A left click in the middle of a button, as the user makes it.
void Click(const TBitBtn* button);
// A click on a radio button's round mark.
void Choose(const TRadioButton* radio);
// Replaces a field's text by typing (ASCII only).
void Type(const TEdit* field, const std::string& text);
// Clicks the cell, which opens its editor, and types into the editor; the
// editor is left open.
void TypeIntoCell(const TStringGrid* grid, int col, int row, const std::string& text);
// Chooses the order and clicks Accept.
void AcceptOrderByClicks(TForm1& form, int order);
// Types every text of the system into its field or cell.
void EnterByTyping(TForm1& form, const SystemTexts& system);
