#pragma once
// Entering a system on the companion's window by clicking and typing on the
// real widgets (tests/support/WindowInput.h). Shared by the window tests and
// the screenshot driver.

#include "companion/MatrixForm.h"
#include "tests/support/WindowInput.h"

// Chooses the order's radio button and clicks Accept.
void AcceptOrderByClicks(TMatrixForm& form, int order);
// Types every entry of the system into its cell or field.
void EnterByTyping(TMatrixForm& form, const SystemTexts& system);
