#include "platform/Shell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QString>
#include <QUrl>

#include "rtl/Win1251.h"

namespace shell {
namespace {

Launcher& CurrentLauncher() {
    static Launcher launcher = DesktopLauncher();
    return launcher;
}

}  // namespace

Launcher DesktopLauncher() {
    return {
        // A file URL, never a command line: the path cannot become arguments.
        [](const std::string& utf8Path) {
            return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(utf8Path)));
        },
        // The path is the program itself, started without a shell.
        [](const std::string& utf8Path) { return QProcess::startDetached(QString::fromStdString(utf8Path), {}); },
    };
}

void SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

void OpenDocument(const std::string& path) { CurrentLauncher().openDocument(rtl::Utf8FromWin1251(path)); }

void StartProgram(const std::string& path) { CurrentLauncher().startProgram(rtl::Utf8FromWin1251(path)); }

}  // namespace shell
