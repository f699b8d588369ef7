#pragma once
// A fresh main window, shown offscreen and active, with every way out of the
// process caught and counted: error boxes are recorded instead of shown,
// reports of the handler guard are counted on their way to the box, and what
// Help and the option button hand to the desktop is recorded instead of
// opened. The decimal separator starts as "." and is put back afterwards.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "mainwindow/Unit1.h"
#include "tests/support/HookGuards.h"
#include "tests/support/TestProductFolder.h"

class GuardedWindowTest : public ::testing::Test {
protected:
    GuardedWindowTest();
    void SetUp() override;

    size_t boxes_ = 0;
    std::string lastBox_;          // as the box shows it
    size_t guardReports_ = 0;      // exceptions the handler guard caught
    std::string lastGuardReport_;  // the exception's whole message
    size_t openedDocuments_ = 0;
    size_t startedPrograms_ = 0;

private:
    ErrorBoxPresenterGuard errorBox_;
    ExceptionReporterGuard guardReporter_;
    LauncherGuard launcher_;
    DecimalSeparatorGuard separator_{'.'};

protected:
    TForm1 form_{kTestProductFolder};
};
