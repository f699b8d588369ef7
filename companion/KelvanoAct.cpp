// Kelvano_Act: the companion of Kelvano, started by its option button. Works
// a system of up to six equations in up to six unknowns by the methods of
// linear algebra (Cramer, Gauss, Gauss–Jordan, the matrix method; the
// determinant, inverse, rank and transpose) step by step, in exact fractions.
// With no argument it opens its window; any argument makes it a command
// (CommandLine.h), which needs no display and never starts the window.

#include <cstdlib>
#include <iostream>

#include "companion/CommandLine.h"
#include "companion/MatrixForm.h"
#include "app/frame/Application.h"

namespace {

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) return companion::RunCommandLine(companion::ArgumentsOf(argc, argv), std::cin, std::cout, std::cerr);
    // Without a display Qt would end the program on an English message.
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("QT_QPA_PLATFORM")) {
        std::cerr << "Kelvano_Act.exe: немає дисплея, тож вікно не відкрити; без вікна програма працює як команда.\n"
                     "Довідка: Kelvano_Act.exe --help\n";
        return companion::kBadInput;
    }
    frame::TApplication application(argc, argv);
    // Ties the windows to kelvano-act.desktop: its name on Wayland, and on X11 the window
    // class its StartupWMClass names, whatever name the program was started by.
    application.setApplicationName(QStringLiteral("kelvano-act"));
    application.setDesktopFileName(QStringLiteral("kelvano-act"));
    application.CreateForm<TMatrixForm>();
    return application.Run();
}
