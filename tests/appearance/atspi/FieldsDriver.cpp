// The main window for a screen reader's test over AT-SPI: it starts as the
// program does, solves x + y = 3, x - y = 1 (x = 2, y = 1) and waits. A line
// "type" on its standard input types "12,5" into the field b1 and selects
// its last character with Shift+Left, as the keyboard does.

#include <QSocketNotifier>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <iostream>
#include <string>

#include "app/frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"
#include "tests/mainwindow/SystemEntry.h"

int main(int argc, char** argv) {
    frame::TApplication application(argc, argv);
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    TForm1& form = *Form1;
    QTimer::singleShot(0, form.Window(), [&form] {
        AcceptOrder(form, 2);
        for (const auto& [entry, text] : {std::pair{"a11", "1"}, {"a12", "1"}, {"b1", "3"}, {"a21", "1"},
                                          {"a22", "-1"}, {"b2", "1"}})
            SetEntry(form, entry, text);
        QTest::mouseClick(form.BitBtn2->Widget(), Qt::LeftButton);
        std::cout << "solved" << std::endl;
    });
    QSocketNotifier commands(0, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, form.Window(), [&form, &commands] {
        std::string command;
        if (!std::getline(std::cin, command)) return commands.setEnabled(false);
        if (command != "type") return;
        QWidget* field = form.Edit1->Widget();
        form.Edit1->SetText("");
        field->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(field, "12,5");
        QTest::keyClick(field, Qt::Key_Left, Qt::ShiftModifier);
        std::cout << "typed" << std::endl;
    });
    return application.Run();
}
