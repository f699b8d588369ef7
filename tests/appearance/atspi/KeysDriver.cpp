// The main window driven by keys for a screen reader's test over AT-SPI. It
// starts as the program does, active, with the focus on its first tab stop,
// and then reads one command a line from its standard input:
//
//   key NAME          presses a key (Qt's name: "Down", "Return", "Tab") in
//                     the focused widget
//   type TEXT         types the text into the focused widget
//   focus CONTROL     puts the focus on a control of the window ("BitBtn3")
//   set ENTRY TEXT    writes an entry of the system ("a11", "b2") as code does
//   click CONTROL     clicks a button with the mouse
//   mark              does nothing, but is counted and marked as the others
//
// Once each command's work is done, handlers it left to the event loop
// included, it names the window "step N" for screen readers (N counts the
// commands from 1): the reader hears that name change after every event the
// command caused, since one program's events reach the bus in order.

#include <QApplication>
#include <QKeySequence>
#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <iostream>
#include <sstream>
#include <string>

#include "app/frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"
#include "tests/mainwindow/SystemEntry.h"

namespace {

void PressKey(const std::string& name) {
    const QKeySequence sequence = QKeySequence::fromString(QString::fromStdString(name));
    const QKeyCombination key = sequence[0];
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
}

void Run(TForm1& form, const std::string& command) {
    std::istringstream words(command);
    std::string verb, first, rest;
    words >> verb >> first;
    std::getline(words >> std::ws, rest);
    if (verb == "key") PressKey(first);
    if (verb == "type") QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(first));
    if (verb == "focus") form.Window()->findChild<QWidget*>(QString::fromStdString(first))->setFocus(Qt::OtherFocusReason);
    if (verb == "set") SetEntry(form, first, rest);
    if (verb == "click")
        QTest::mouseClick(form.Window()->findChild<QWidget*>(QString::fromStdString(first)), Qt::LeftButton);
}

}  // namespace

int main(int argc, char** argv) {
    frame::TApplication application(argc, argv);
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    TForm1& form = *Form1;
    int steps = 0;
    QSocketNotifier commands(0, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, form.Window(), [&] {
        std::string command;
        if (!std::getline(std::cin, command)) return commands.setEnabled(false);
        Run(form, command);
        QCoreApplication::processEvents();  // what the command left to the event loop (a click's handler)
        form.Window()->setAccessibleName(QStringLiteral("step %1").arg(++steps));
    });
    QTimer::singleShot(0, form.Window(), [&form] {
        form.Window()->activateWindow();
        if (QTest::qWaitForWindowActive(form.Window())) std::cout << "ready" << std::endl;
    });
    return application.Run();
}
