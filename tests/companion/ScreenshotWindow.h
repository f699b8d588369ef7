#pragma once
// The companion window as the screenshot drivers picture it: built as
// Kelvano_Act.exe builds it, with a Ukrainian desktop's decimal comma, shown
// and active (clicked cells take the keyboard only in the active window).

#include "app/frame/Application.h"
#include "companion/MatrixForm.h"

// Null, with a message on standard error, when the window is never shown.
TMatrixForm* ShowForScreenshot(frame::TApplication& application);
