#pragma once
// The application object: start-up, the event loop and its exception guard,
// and the title the error box carries.

#include <QApplication>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "components/DisplayScale.h"
#include "components/TForm.h"

namespace frame {

// The title from the executable's path: its file name, cut at the first ".",
// every character after the first in lower case, as Windows-1251 text.
//   "/opt/kelvano/KELVANO.EXE" -> "Kelvano"
//   "/usr/bin/my.prog.exe"     -> "My"
std::string ApplicationTitle(const std::string& executablePath);

// Qt's own window scaling is off while the QApplication base is built (the
// first base is built first); the program scales its windows itself.
class TApplication : private ui::QtWindowScalingOff, public QApplication {
public:
    // Initialises the application: its title from the running executable,
    // the user's decimal separator, and the error box for failed commands.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    const std::string& Title() const { return title_; }
    // A window that speaks for the program (the companion's) puts its own
    // caption on the error box.
    void SetTitle(std::string title) { title_ = std::move(title); }

    // Creates a window from the constructor's arguments; the first one
    // created becomes the main window.
    template <class Form, class... Arguments>
    Form* CreateForm(Arguments&&... arguments) {
        auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
        Form* created = form.get();
        if (!mainForm_) mainForm_ = std::move(form);
        else otherForms_.push_back(std::move(form));
        return created;
    }

    // Shows the main window and runs the event loop until it is closed.
    int Run();

    // Shows an exception's message in the error box.
    void ShowException(const std::exception& exception) const;

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::string title_;
    std::unique_ptr<ui::TForm> mainForm_;
    std::vector<std::unique_ptr<ui::TForm>> otherForms_;
};

extern TApplication* Application;

}  // namespace frame
