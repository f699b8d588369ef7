// Kelvano: solves a system of two or three linear equations by Cramer's rule.

#include "app/frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"

int main(int argc, char** argv) {
    frame::TApplication application(argc, argv);
    // Ties the windows to kelvano.desktop: its name on Wayland, and on X11 the window
    // class its StartupWMClass names, whatever name the program was started by.
    application.setApplicationName(QStringLiteral("kelvano"));
    application.setDesktopFileName(QStringLiteral("kelvano"));
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    return application.Run();
}
