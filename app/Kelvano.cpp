// Kelvano: solves a system of two or three linear equations by Cramer's rule.

#include "Application.h"
#include "Unit1.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    Form1 = application.CreateForm<TForm1>();
    return application.Run();
}
