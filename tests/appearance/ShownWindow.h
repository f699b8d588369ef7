#pragma once
// A fresh main window per test, shown offscreen and made the active window so
// the keyboard reaches it. Every click on a bitmap button is recorded by the
// button's name; nothing leaves the process: error boxes are recorded (a test
// that ends with one fails), the help page and the companion program are
// neither opened nor started.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <string>
#include <vector>

#include "mainwindow/Unit1.h"
#include "QtPrinting.h"
#include "tests/support/HookGuards.h"
#include "tests/support/TestProductFolder.h"

class QWidget;

// The stages of a session the keyboard tests start from.
enum class Stage { Started, Order2Accepted, Order3Accepted, Order2Solved };
const char* StageName(Stage stage);

class ShownWindowTest : public ::testing::Test {
protected:
    ShownWindowTest();
    void SetUp() override;
    void TearDown() override;

    // A control's widget by the control's name ("BitBtn1").
    QWidget* Control(const QString& name) const;
    // The control that holds the focus (the grid while its cell editor has
    // it), by name; "" when the focus is outside the window's controls.
    QString FocusedControl() const;
    // A key pressed and released on the focused widget, as the keyboard does.
    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Checks the order's radio button and clicks Accept with the mouse.
    void AcceptOrder(int order);
    // Accepts order 2 and solves a system with one solution by the mouse.
    void SolveOrder2();
    // Brings the window to a stage; the clicks on the way are not recorded.
    void Reach(Stage stage);
    // Whether a cell editor of the grid is open and has the focus.
    bool CellEditorHasFocus() const;
    // The clicks recorded so far, which are then forgotten.
    std::vector<std::string> TakeClicks();
    // The window as drawn now.
    QImage Grab() const;

private:
    std::vector<std::string> clicks_;
    std::vector<std::string> errorBoxes_;
    ErrorBoxPresenterGuard errorBox_;
    LauncherGuard launcher_;

protected:
    TForm1 form{kTestProductFolder};
};

// A pixel's colour as "rgb(r,g,b)", so a failure shows the colour.
std::string RgbAt(const QImage& image, int x, int y);
