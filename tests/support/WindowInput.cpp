#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <stdexcept>

#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TRadioButton.h"
#include "components/TStringGrid.h"

namespace {

void ReplaceByTyping(QWidget* widget, const std::string& text) {
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromLatin1(text));
}

}  // namespace

void Click(const ui::TBitBtn* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

void Choose(const ui::TRadioButton* radio) {
    const int middle = radio->Widget()->height() / 2;
    QTest::mouseClick(radio->Widget(), Qt::LeftButton, {}, QPoint(middle, middle));
    if (!radio->Checked()) throw std::logic_error("clicking " + radio->Name() + " left it unchecked");
}

void Type(const ui::TEdit* field, const std::string& text) { ReplaceByTyping(field->Widget(), text); }

void TypeIntoCell(const ui::TStringGrid* grid, int col, int row, const std::string& text) {
    QTableView* view = grid->View();
    const QModelIndex cell = view->model()->index(row, col);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // A click on the current cell opens its editor only after the double-click interval.
    const std::string where = "cell " + std::to_string(col) + "," + std::to_string(row);
    if (!QTest::qWaitFor([&] { return view->indexWidget(cell) != nullptr; }))
        throw std::logic_error("clicking " + where + " opened no editor");
    QWidget* editor = view->indexWidget(cell);
    if (QApplication::focusWidget() != editor) throw std::logic_error("the editor of " + where + " has no focus");
    ReplaceByTyping(editor, text);
}

void TypeCoefficients(const ui::TStringGrid* grid, const SystemTexts& system) {
    for (size_t row = 0; row < system.rows.size(); ++row)
        for (size_t col = 0; col < system.rows[row].size(); ++col)
            TypeIntoCell(grid, int(col), int(row), system.rows[row][col]);
}

void TypeRightHandSides(const std::vector<ui::TEdit*>& fields, const SystemTexts& system) {
    for (size_t i = 0; i < system.b.size(); ++i) Type(fields.at(i), system.b[i]);
}
