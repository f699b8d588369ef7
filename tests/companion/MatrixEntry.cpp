#include "MatrixEntry.h"

void AcceptOrderByClicks(TMatrixForm& form, int order) {
    Choose(order == 3 ? form.Order3Radio : form.Order2Radio);
    Click(form.AcceptButton);
}

// The cells first, then the fields, as the window reads top to bottom.
void EnterByTyping(TMatrixForm& form, const SystemTexts& system) {
    TypeCoefficients(form.CoefficientGrid, system);
    TypeRightHandSides({form.RightHandSide1, form.RightHandSide2, form.RightHandSide3}, system);
}
