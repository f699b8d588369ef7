/*
 * Enters sizes, coefficients and text by sending key events to the form's real widgets, so the
 * input passes through the same handling as a user's typing.
 */
#include "MatrixEntry.h"

#include <QSpinBox>
#include <QTest>
#include <stdexcept>

namespace {

void TypeNumber(QSpinBox* box, int value) {
    box->setFocus();
    // Ctrl+A selects the old number, so the typed digits replace it instead of being added to it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QString::number(value));
    if (box->value() != value) throw std::logic_error("the size box did not take the typed number");
}

}  // namespace

void ChooseSizeByTyping(TMatrixForm& form, int equations, int unknowns) {
    TypeNumber(form.EquationsBox, equations);
    TypeNumber(form.UnknownsBox, unknowns);
}

// The cells first, then the fields, as the window reads top to bottom.
void EnterByTyping(TMatrixForm& form, const SystemTexts& system) {
    TypeCoefficients(form.CoefficientGrid, system);
    // Takes the first b.size() fields only; the form must have at least that many.
    TypeRightHandSides({form.RightHandSides.begin(), form.RightHandSides.begin() + system.b.size()}, system);
}

void TypeText(QWidget* widget, const char* utf8) {
    for (const QChar c : QString::fromUtf8(utf8)) {
        if (c.unicode() < 128) QTest::keyClick(widget, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}
