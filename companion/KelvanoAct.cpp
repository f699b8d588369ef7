// Kelvano_Act: the companion of Kelvano, started by its option button. Shows
// the determinants, transpose, inverse and ranks of the system's matrix and
// solves the system by the Gauss method step by step, in exact fractions.

#include "companion/MatrixForm.h"
#include "frame/Application.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    application.CreateForm<TMatrixForm>();
    return application.Run();
}
