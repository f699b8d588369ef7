// The tests run inside the program's own application object, so the window
// gets the classic look, the fonts and the icon exactly as in the program.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "Application.h"

int main(int argc, char** argv) {
    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    // Exit closes the window; with no event loop running that must not end
    // the test process.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
