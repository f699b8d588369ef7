/*
 * Creates the form, shows it and waits for it to appear, then tries to activate it.
 */
#include "ScreenshotWindow.h"

#include <QTest>
#include <iostream>

#include "rtl/DecimalSeparator.h"

TMatrixForm* ShowForScreenshot(frame::TApplication& application) {
    rtl::SetDecimalSeparator(',');
    TMatrixForm* form = application.CreateForm<TMatrixForm>();
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Window())) {
        std::cerr << "the window was never shown\n";
        return nullptr;
    }
    form->Window()->activateWindow();
    // Failing to become active only prints a message; the form is still returned.
    if (!QTest::qWaitForWindowActive(form->Window())) std::cerr << "the window never became active\n";
    return form;
}
