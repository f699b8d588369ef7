#pragma once
// Driving a window as its user does: mouse clicks on the real buttons and
// radio buttons, keystrokes into the real fields and grid cells. Shared by
// the window tests of both programs and the screenshot drivers. A step that
// does not take (no cell editor opened, a radio button stayed unchecked)
// throws std::logic_error, which fails the test that took it.

#include <string>
#include <vector>

class QWidget;

namespace ui {
class TBitBtn;
class TEdit;
class TRadioButton;
class TStringGrid;
}  // namespace ui

// A system as the user enters it: b[i] is the right-hand side of equation
// i+1, rows[i][j] the coefficient a(i+1, j+1), which lies in grid cell
// (j, i). ASCII texts.
struct SystemTexts {
    std::vector<std::string> b;
    std::vector<std::vector<std::string>> rows;
};

// A left click in the middle of a button.
void Click(const ui::TBitBtn* button);
// A click on a radio button's round mark; it is then checked.
void Choose(const ui::TRadioButton* radio);
// Replaces a field's text by typing.
void Type(const ui::TEdit* field, const std::string& text);
// Clicks the cell (a click makes it current, a click on the current cell
// opens its editor) until its editor is open, and returns the editor.
QWidget* OpenCellEditor(const ui::TStringGrid* grid, int col, int row);
// Opens the cell's editor and replaces its text by typing; the editor is left
// open.
void TypeIntoCell(const ui::TStringGrid* grid, int col, int row, const std::string& text);
// Types every coefficient of the system into its cell.
void TypeCoefficients(const ui::TStringGrid* grid, const SystemTexts& system);
// Types every right-hand side into its field, b1 into the first.
void TypeRightHandSides(const std::vector<ui::TEdit*>& fields, const SystemTexts& system);
