/*
 * Puts a system of equations into the main window, either directly through the components' setters
 * or by simulated typing, and confirms its order by clicks. Indexes in equations count from 1 and
 * are turned into zero-based grid cells here.
 */
#include "tests/mainwindow/SystemEntry.h"

#include <QCoreApplication>

namespace {

ui::TEdit* RightHandSide(TForm1& form, int i) {
    ui::TEdit* const fields[] = {form.Edit1, form.Edit2, form.Edit3};
    // Expects i from 1 to 3; nothing checks it.
    return fields[i - 1];
}

ui::TRadioButton* OrderChoice(TForm1& form, int order) {
    return order == 2 ? form.RadioButton1 : form.RadioButton2;
}

}  // namespace

void AcceptOrder(TForm1& form, int order) {
    Choose(OrderChoice(form, order));
    Click(form.BitBtn1);
    // Lets pending layout events run before a test looks for cells.
    QCoreApplication::processEvents();
}

void Enter(TForm1& form, const SystemTexts& system) {
    for (size_t i = 0; i < system.b.size(); ++i) RightHandSide(form, int(i) + 1)->SetText(system.b[i]);
    for (size_t row = 0; row < system.rows.size(); ++row)
        for (size_t col = 0; col < system.rows[row].size(); ++col)
            form.StringGrid1->SetCells(int(col), int(row), system.rows[row][col]);
}

void SetEntry(TForm1& form, const std::string& entry, const std::string& text) {
    // For "a13", '1' gives row 0 and '3' gives column 2.
    if (entry[0] == 'b')
        RightHandSide(form, entry[1] - '0')->SetText(text);
    else
        form.StringGrid1->SetCells(entry[2] - '1', entry[1] - '1', text);
}

// The fields first, then the cells: the last cell's editor is left open.
void EnterByTyping(TForm1& form, const SystemTexts& system) {
    TypeRightHandSides({form.Edit1, form.Edit2, form.Edit3}, system);
    TypeCoefficients(form.StringGrid1, system);
}
