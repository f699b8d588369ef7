#pragma once
// Entering a system on the companion's window by clicking and typing on the
// real widgets (tests/support/WindowInput.h). Shared by the window tests and
// the screenshot driver.

#include "companion/MatrixForm.h"
#include "tests/support/WindowInput.h"

// Types the number of equations and of unknowns into the size boxes.
void ChooseSizeByTyping(TMatrixForm& form, int equations, int unknowns);
// Types every entry of the system into its cell or field.
void EnterByTyping(TMatrixForm& form, const SystemTexts& system);
// Types the text key by key into a widget; a character beyond ASCII ("₂",
// "→") comes as a key event carrying its text, as from a keyboard layout
// that has it.
void TypeText(QWidget* widget, const char* utf8);
