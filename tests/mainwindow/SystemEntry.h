#pragma once
// Entering a system on the main window, in the two ways: through the
// components' own setters (for tables of cases) and by typing and clicking on
// the real widgets (tests/support/WindowInput.h). Right-hand sides b1..bn go
// to Edit1..Edit<n>; coefficient a(i,j) goes to cell (j-1, i-1).

#include <string>
#include <vector>

#include "mainwindow/Unit1.h"
#include "tests/support/WindowInput.h"

// Chooses the order's radio button and clicks Accept, as the user does; the
// grid has laid out its new rows and columns when it returns.
void AcceptOrder(TForm1& form, int order);
// Writes every text of the system into its field or cell.
void Enter(TForm1& form, const SystemTexts& system);
// Writes one entry named as in the equations: "b2" is Edit2, "a13" is cell (2, 0).
void SetEntry(TForm1& form, const std::string& entry, const std::string& text);

// Types every text of the system into its field or cell.
void EnterByTyping(TForm1& form, const SystemTexts& system);
