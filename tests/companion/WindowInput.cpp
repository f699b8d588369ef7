/*
 * Turns the steps of a test into QTest mouse and key events on the Qt widgets behind the ui
 * wrappers. Single actions (Click, Choose, Type, TypeIntoCell) are combined into whole ones that
 * accept an order or enter a system.
 */
#include "WindowInput.h"

#include <QTableView>
#include <QTest>
#include <stdexcept>

#include "LineEditor.h"

void Click(const ui::TBitBtn* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

void Choose(const ui::TRadioButton* radio) {
    // The mark is drawn at the left end, so the point is taken from the height; the middle of a
    // wide widget could miss it.
    const int middle = radio->Widget()->height() / 2;
    QTest::mouseClick(radio->Widget(), Qt::LeftButton, {}, QPoint(middle, middle));
}

void Type(const ui::TEdit* field, const std::string& text) {
    QWidget* widget = field->Widget();
    // Select all and delete first, since typed keys would otherwise join the old text.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromLatin1(text));
}

void TypeIntoCell(const ui::TStringGrid* grid, int col, int row, const std::string& text) {
    QTableView* view = grid->View();
    const QModelIndex cell = view->model()->index(row, col);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // The editor exists only once the click has opened it, hence the lookup afterwards.
    auto* editor = dynamic_cast<ui::LineEditor*>(view->indexWidget(cell));
    if (!editor) throw std::logic_error("clicking the cell opened no editor");
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, QString::fromLatin1(text));
}

void AcceptOrderByClicks(TMatrixForm& form, int order) {
    Choose(order == 3 ? form.Order3Radio : form.Order2Radio);
    Click(form.AcceptButton);
}

void EnterByTyping(TMatrixForm& form, const SystemTexts& system) {
    // Three fields, so b may hold at most three texts.
    const ui::TEdit* const fields[] = {form.RightHandSide1, form.RightHandSide2, form.RightHandSide3};
    for (size_t row = 0; row < system.rows.size(); ++row)
        for (size_t col = 0; col < system.rows[row].size(); ++col)
            TypeIntoCell(form.CoefficientGrid, int(col), int(row), system.rows[row][col]);
    for (size_t i = 0; i < system.b.size(); ++i) Type(fields[i], system.b[i]);
}
