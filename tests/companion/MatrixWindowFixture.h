#pragma once
// A fresh companion window per test, shown offscreen. The error box is
// recorded instead of shown, and a box the test did not expect fails it. The
// decimal separator is "." unless a test sets another, and is put back
// afterwards. The window's remembered size and place live in a folder of
// $TMPDIR, emptied before each test, never in the user's settings.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "companion/MatrixForm.h"
#include "tests/support/ErrorBoxRecorder.h"
#include "tests/support/HookGuards.h"

// Points the settings at a fresh temporary folder; the tests' first step.
bool SettingsInTemporaryFolder();

class MatrixWindowTest : public ::testing::Test {
protected:
    void SetUp() override;

    // The last command showed exactly one error box, captioned with the
    // application title and showing this text; it is taken off the record.
    void ExpectErrorBox(const std::string& text);
    // The text area's report, as UTF-8.
    std::string Output() const;

    bool settingsInTemp_ = SettingsInTemporaryFolder();  // before the window reads them
    ErrorBoxRecorder errorBoxes_;  // outlives the window
    DecimalSeparatorGuard separator_{'.'};
    TMatrixForm form;
};
