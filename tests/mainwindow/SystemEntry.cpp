#include "SystemEntry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTableView>
#include <QTest>

namespace {

TEdit* RightHandSide(TForm1& form, int i) {
    TEdit* const fields[] = {form.Edit1, form.Edit2, form.Edit3};
    return fields[i - 1];
}

TRadioButton* OrderChoice(TForm1& form, int order) {
    return order == 2 ? form.RadioButton1 : form.RadioButton2;
}

}  // namespace

void AcceptOrder(TForm1& form, int order) {
    OrderChoice(form, order)->SetChecked(true);
    form.BitBtn1Click(nullptr);
}

void Enter(TForm1& form, const SystemTexts& system) {
    for (size_t i = 0; i < system.b.size(); ++i) RightHandSide(form, int(i) + 1)->SetText(system.b[i]);
    for (size_t row = 0; row < system.rows.size(); ++row)
        for (size_t col = 0; col < system.rows[row].size(); ++col)
            form.StringGrid1->SetCells(int(col), int(row), system.rows[row][col]);
}

void SetEntry(TForm1& form, const std::string& entry, const std::string& text) {
    if (entry[0] == 'b')
        RightHandSide(form, entry[1] - '0')->SetText(text);
    else
        form.StringGrid1->SetCells(entry[2] - '1', entry[1] - '1', text);
}

void Click(const TBitBtn* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

void Choose(const TRadioButton* radio) {
    const int middle = radio->Widget()->height() / 2;
    QTest::mouseClick(radio->Widget(), Qt::LeftButton, {}, QPoint(middle, middle));
    ASSERT_TRUE(radio->Checked()) << radio->Name();
}

void Type(const TEdit* field, const std::string& text) {
    QWidget* widget = field->Widget();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    QTest::keyClicks(widget, QString::fromLatin1(text));
}

void TypeIntoCell(const TStringGrid* grid, int col, int row, const std::string& text) {
    QTableView* view = grid->View();
    const QModelIndex cell = view->model()->index(row, col);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    // A click on the current cell opens its editor only after the double-click interval.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->indexWidget(cell) != nullptr; }))
        << "clicking cell " << col << "," << row << " opens its editor";
    QWidget* editor = view->indexWidget(cell);
    ASSERT_EQ(QApplication::focusWidget(), editor) << "the editor takes the keys";
    QTest::keyClicks(editor, QString::fromLatin1(text));
}

void AcceptOrderByClicks(TForm1& form, int order) {
    Choose(OrderChoice(form, order));
    Click(form.BitBtn1);
}

void EnterByTyping(TForm1& form, const SystemTexts& system) {
    for (size_t i = 0; i < system.b.size(); ++i) Type(RightHandSide(form, int(i) + 1), system.b[i]);
    for (size_t row = 0; row < system.rows.size(); ++row)
        for (size_t col = 0; col < system.rows[row].size(); ++col)
            TypeIntoCell(form.StringGrid1, int(col), int(row), system.rows[row][col]);
}
