#pragma once
// The one fixture of every main-window test: a fresh window per test, shown
// offscreen and made the active window so the keyboard reaches it, with every
// way out of the process caught. Error boxes are recorded instead of shown (a
// box the test did not take fails it); what the handler guard reports is
// counted on its way to the box; what Help and the option button hand to the
// desktop is counted instead of opened; every click on a bitmap button is
// recorded by the button's name. The decimal separator is "." unless a test
// sets another, and is put back afterwards.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "mainwindow/Unit1.h"
#include "tests/mainwindow/SystemEntry.h"
#include "tests/support/ErrorBoxRecorder.h"
#include "tests/support/HookGuards.h"
#include "tests/support/TestProductFolder.h"

class QWidget;

// The stages of a session a test starts from.
enum class Stage { Started, Order2Accepted, Order3Accepted, Order2Solved };
const char* StageName(Stage stage);

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    void SetUp() override;

    // A control's widget by the control's name ("BitBtn1").
    QWidget* Control(const QString& name) const;
    // The control that holds the focus (the grid while its cell editor has
    // it), by name; "" when the focus is outside the window's controls.
    QString FocusedControl() const;
    // Whether a cell editor of the grid is open and has the focus.
    bool CellEditorHasFocus() const;
    // A key pressed and released on the focused widget, as the keyboard does.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Brings the window to a stage by the mouse; the clicks on the way are
    // not recorded.
    void Reach(Stage stage);
    // The clicks recorded so far, which are then forgotten.
    std::vector<std::string> TakeClicks();
    // The window as drawn now.
    QImage Grab() const;

    // The last command showed exactly one error box, captioned with the
    // application title and showing this text; it is taken off the record.
    void ExpectErrorBox(const std::string& text) { errorBoxes_.Expect(text); }

    ErrorBoxRecorder errorBoxes_;  // outlives the window
    size_t guardReports_ = 0;      // exceptions the handler guard caught
    std::string lastGuardReport_;  // the last one's whole message
    size_t openedDocuments_ = 0;
    size_t startedPrograms_ = 0;

private:
    std::vector<std::string> clicks_;
    ExceptionReporterGuard guardReporter_;
    LauncherGuard launcher_;
    DecimalSeparatorGuard separator_{'.'};

protected:
    TForm1 form{kTestProductFolder};
};
