// Kelvano's own start-up, exactly as its main runs it, ending at the first
// paint of its window.

#include "Application.h"
#include "QuitOnFirstPaint.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Form1 = application.CreateForm<TForm1>();
    new QuitOnFirstPaint(Form1->Window());
    return application.Run();
}
