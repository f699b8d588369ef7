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
        [](const std::string& utf8Path, const std::string& utf8Section) {
            QUrl url = QUrl::fromLocalFile(QString::fromStdString(utf8Path));
            url.setFragment(QString::fromStdString(utf8Section));
            return QDesktopServices::openUrl(url);
        },
    };
}

void SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

void OpenDocument(const std::string& path) { CurrentLauncher().openDocument(rtl::Utf8FromWin1251(path)); }

void OpenDocumentSection(const std::string& path, const std::string& section) {
    const Launcher& launcher = CurrentLauncher();
    if (launcher.openDocumentSection)
        launcher.openDocumentSection(rtl::Utf8FromWin1251(path), rtl::Utf8FromWin1251(section));
    else
        launcher.openDocument(rtl::Utf8FromWin1251(path));
}

void StartProgram(const std::string& path) { CurrentLauncher().startProgram(rtl::Utf8FromWin1251(path)); }

}  // namespace shell
