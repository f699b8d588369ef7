// The companion's own start-up, exactly as its main runs it, ending at the
// first paint of its window.

#include "bench/mainwindow/QuitOnFirstPaint.h"
#include "companion/MatrixForm.h"
#include "app/frame/Application.h"

int main(int argc, char** argv) {
    frame::TApplication application(argc, argv);
    TMatrixForm* form = application.CreateForm<TMatrixForm>();
    new QuitOnFirstPaint(form->Window());
    return application.Run();
}
