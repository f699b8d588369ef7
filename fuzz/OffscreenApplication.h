#pragma once
// For the targets that drive Qt widgets.

#include <QApplication>

// The application object widgets need, offscreen, made once for the run.
inline void MakeOffscreenApplicationOnce() {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static const QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)application;
}
