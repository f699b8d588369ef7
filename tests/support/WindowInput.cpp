/*
 * Turns test steps into Qt mouse and key events sent straight to the widgets. Fields and cells
 * share one typing routine; a cell first needs its editor opened, and the system-wide helpers
 * repeat these single steps in index order.
 */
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
    // Delete clears the selection even when the new text is empty, where typing alone would leave
    // the old text.
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromLatin1(text));
}

}  // namespace

void Click(const ui::TBitBtn* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

void Choose(const ui::TRadioButton* radio) {
    // Half the height serves as both x and y, keeping the click near the left edge: a height of 20
    // gives (10, 10).
    const int middle = radio->Widget()->height() / 2;
    QTest::mouseClick(radio->Widget(), Qt::LeftButton, {}, QPoint(middle, middle));
    if (!radio->Checked()) throw std::logic_error("clicking " + radio->Name() + " left it unchecked");
}

void Type(const ui::TEdit* field, const std::string& text) { ReplaceByTyping(field->Widget(), text); }

QWidget* OpenCellEditor(const ui::TStringGrid* grid, int col, int row) {
    QTableView* view = grid->View();
    const QModelIndex cell = view->model()->index(row, col);
    // Stops as soon as an editor exists, so one already open gets no click and a current cell
    // needs just one.
    for (int click = 0; click < 2 && !view->indexWidget(cell); ++click)
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    const std::string where = "cell " + std::to_string(col) + "," + std::to_string(row);
    QWidget* editor = view->indexWidget(cell);
    if (!editor) throw std::logic_error("clicking " + where + " opened no editor");
    if (QApplication::focusWidget() != editor) throw std::logic_error("the editor of " + where + " has no focus");
    return editor;
}

void TypeIntoCell(const ui::TStringGrid* grid, int col, int row, const std::string& text) {
    ReplaceByTyping(OpenCellEditor(grid, col, row), text);
}

void TypeCoefficients(const ui::TStringGrid* grid, const SystemTexts& system) {
    for (size_t row = 0; row < system.rows.size(); ++row)
        for (size_t col = 0; col < system.rows[row].size(); ++col)
            TypeIntoCell(grid, int(col), int(row), system.rows[row][col]);
}

void TypeRightHandSides(const std::vector<ui::TEdit*>& fields, const SystemTexts& system) {
    // With more right-hand sides than fields, at() throws std::out_of_range after the earlier ones
    // are typed.
    for (size_t i = 0; i < system.b.size(); ++i) Type(fields.at(i), system.b[i]);
}
