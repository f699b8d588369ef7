// What any Qt Widgets program pays to show a window of Kelvano's size: an
// empty 486 x 416 widget, ending at its first paint.

#include <QApplication>
#include <QWidget>

#include "QuitOnFirstPaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(486, 416);
    new QuitOnFirstPaint(&window);
    window.show();
    return application.exec();
}
