// Tests of windows run inside the program's own application object, so a
// click on a real button goes through the same guard, look, fonts, icon and
// error box as in the program. Headless unless the caller chose a platform.
// A warning from Qt during a test fails that test: it means a widget was used
// against its contract (an editor closed twice, an edit that failed), however
// well the window seemed to carry on.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QtGlobal>

#include "app/frame/Application.h"

namespace {

QtMessageHandler qtDefaultHandler = nullptr;

// The headless platform says so each time a window asks it for what only a
// desktop does (size hints for a window manager, raising, grabbing the
// keyboard): a fact about the platform, not a fault of the window.
bool IsHeadlessPlatformNotice(const QString& message) {
    return QGuiApplication::platformName() == QLatin1String("offscreen") &&
           message.startsWith(QLatin1String("This plugin does not support "));
}

void FailOnQtWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg;
    if (warning && IsHeadlessPlatformNotice(message)) return;
    if (warning) ADD_FAILURE() << "Qt warned: " << message.toStdString();
    qtDefaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    frame::TApplication application(argc, argv);
    // Exit closes the window; with no event loop running that must not end
    // the test process.
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    qtDefaultHandler = qInstallMessageHandler(FailOnQtWarning);
    return RUN_ALL_TESTS();
}
