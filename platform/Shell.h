#pragma once
// Handing files to the desktop, the way a file manager opens them: a document
// with the application registered for its type, a program by starting it on
// its own. Nothing is examined afterwards: what cannot be opened is the
// desktop's to report. Paths are the program's Windows-1251 texts.

#include <functional>
#include <string>

namespace shell {

void OpenDocument(const std::string& path);
// The document opened at one of its sections: an HTML page at the element
// with that id.
void OpenDocumentSection(const std::string& path, const std::string& section);
void StartProgram(const std::string& path);

// The three operations as the desktop performs them; tests put their own in
// place and restore the desktop's with SetLauncher(DesktopLauncher()). Each
// says whether the desktop took the file, which the program never asks.
struct Launcher {
    std::function<bool(const std::string& utf8Path)> openDocument;
    std::function<bool(const std::string& utf8Path)> startProgram;
    // When left empty, a section opens as the whole document does.
    std::function<bool(const std::string& utf8Path, const std::string& utf8Section)> openDocumentSection = {};
};
Launcher DesktopLauncher();
void SetLauncher(Launcher launcher);

}  // namespace shell
