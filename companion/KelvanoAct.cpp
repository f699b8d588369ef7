// Kelvano_Act: the companion of Kelvano, started by its option button. Works
// a system of up to six equations in up to six unknowns by the methods of
// linear algebra (Cramer, Gauss, Gauss–Jordan, the matrix method; the
// determinant, inverse, rank and transpose) step by step, in exact fractions;
// with --method, a worked report on standard output instead (CommandLine.h).

#include "companion/CommandLine.h"
#include "companion/MatrixForm.h"
#include "app/frame/Application.h"

int main(int argc, char** argv) {
    // The command line works without a window, and so without a display.
    if (const auto status = companion::RunCommandLine(argc, argv)) return *status;
    frame::TApplication application(argc, argv);
    // Ties the windows to kelvano-act.desktop: its name on Wayland, and on X11 the window
    // class its StartupWMClass names, whatever name the program was started by.
    application.setApplicationName(QStringLiteral("kelvano-act"));
    application.setDesktopFileName(QStringLiteral("kelvano-act"));
    application.CreateForm<TMatrixForm>();
    return application.Run();
}
