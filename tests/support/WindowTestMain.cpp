// Tests of windows run inside the program's own application object, so a
// click on a real button goes through the same guard, look, fonts, icon and
// error box as in the program. Headless unless the caller chose a platform.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "app/frame/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    frame::TApplication application(argc, argv);
    // Exit closes the window; with no event loop running that must not end
    // the test process.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
