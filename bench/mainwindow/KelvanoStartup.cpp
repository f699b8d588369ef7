// Kelvano's own start-up, exactly as its main runs it, ending at the first
// paint of its window.

#include "app/frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"
#include "QuitOnFirstPaint.h"

int main(int argc, char** argv) {
    frame::TApplication application(argc, argv);
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    new QuitOnFirstPaint(Form1->Window());
    return application.Run();
}
