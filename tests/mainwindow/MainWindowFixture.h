#pragma once
// A fresh main window per test, shown offscreen, with both ways out of the
// process caught: the error box is recorded instead of shown (a box the test
// did not expect fails it), and nothing is handed to the desktop (an attempt
// fails the test). The decimal separator is "." unless a test sets another,
// and is put back afterwards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainwindow/Unit1.h"
#include "tests/support/ErrorBoxRecorder.h"
#include "tests/support/HookGuards.h"
#include "tests/support/TestProductFolder.h"

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    void SetUp() override;

    // The last command showed exactly one error box, captioned with the
    // application title and showing this text; it is taken off the record.
    void ExpectErrorBox(const std::string& text);

    ErrorBoxRecorder errorBoxes_;  // outlives the window
    LauncherGuard launcher_;
    DecimalSeparatorGuard separator_{'.'};
    TForm1 form{kTestProductFolder};
};
