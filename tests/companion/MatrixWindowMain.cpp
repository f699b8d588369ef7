// The tests run inside the program's own application object, so a click on a
// real button goes through the same guard and error box as in the program.

#include <gtest/gtest.h>

#include <QtGlobal>

#include "Application.h"

int main(int argc, char** argv) {
    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
