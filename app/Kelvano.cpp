// Kelvano: solves a system of two or three linear equations by Cramer's rule.

#include "frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    return application.Run();
}
