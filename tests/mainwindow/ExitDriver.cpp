// Kelvano's own start-up, with one scripted user action once the event loop
// runs: "exit-button" clicks Exit, "close-window" closes the window as its
// title bar's close control does. The exit status is the program's.

#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "app/frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"

int main(int argc, char** argv) {
    frame::TApplication application(argc, argv);
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    const bool byExitButton = argc > 1 && std::strcmp(argv[1], "exit-button") == 0;
    QTimer::singleShot(0, Form1->Window(), [byExitButton] {
        if (byExitButton)
            QTest::mouseClick(Form1->BitBtn4->Widget(), Qt::LeftButton);
        else
            Form1->Window()->close();
    });
    return application.Run();
}
