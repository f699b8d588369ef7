// The main paths as the user takes them: typing into the real fields and cell
// editors and clicking the real buttons, so every click runs through the
// application's guard and every failure ends in the error box.

#include <QApplication>
#include <QTableView>
#include <QTest>

#include "tests/mainwindow/MainWindowFixture.h"
#include "SystemEntry.h"
#include "Verdicts.h"
#include "WindowState.h"
#include "tests/support/ErrorMessages.h"

namespace {

const SystemTexts kUnique2{{"5", "10"}, {{"2", "1"}, {"1", "3"}}};

// Both sets are exact, so Edit3, Edit6 and Label5, which belong to order 3, must be out of sight.
void ExpectSolutionOfUnique2(const TForm1& form) {
    EXPECT_EQ(form.Edit7->Text(), "5");
    EXPECT_EQ(form.Label2->Caption(), kSolutions);
    EXPECT_EQ(form.Edit4->Text(), "1");
    EXPECT_EQ(form.Edit5->Text(), "3");
    EXPECT_EQ(UsableControls(form),
              (std::set<std::string>{"RadioButton1", "RadioButton2", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4",
                                     "BitBtn5", "BitBtn6", "StringGrid1", "Edit1", "Edit2", "Edit4", "Edit5",
                                     "Edit7"}));
    EXPECT_EQ(ShownLabels(form), (std::set<std::string>{"Label1", "Label2", "Label3", "Label4", "Label6"}));
}

using TypingAndClicksTest = MainWindowTest;

TEST_F(TypingAndClicksTest, TypedSystemIsSolvedWithTheLastCellEditorStillOpen) {
    AcceptOrder(form, 2);
    EnterByTyping(form, kUnique2);
    const QTableView* view = form.StringGrid1->View();
    // indexWidget returns null for a cell without an open editor, so this proves that the click on
    // Solve comes while the last cell is still being edited.
    ASSERT_NE(view->indexWidget(view->model()->index(1, 1)), nullptr) << "the last cell's editor is open";

    Click(form.BitBtn2);

    ExpectSolutionOfUnique2(form);
}

TEST_F(TypingAndClicksTest, CellTextFollowsItsEditorKeystrokeByKeystroke) {
    AcceptOrder(form, 2);
    // The second row has one coefficient only, which leaves cell (1, 1) to be typed step by step
    // below.
    EnterByTyping(form, {{"5", "10"}, {{"2", "1"}, {"1"}}});

    TypeIntoCell(form.StringGrid1, 1, 1, "3");
    EXPECT_EQ(form.StringGrid1->Cells(1, 1), "3");
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, '0');
    EXPECT_EQ(form.StringGrid1->Cells(1, 1), "30");
    QTest::keyClick(editor, Qt::Key_Backspace);
    EXPECT_EQ(form.StringGrid1->Cells(1, 1), "3");
    const QTableView* view = form.StringGrid1->View();
    // The same pointer as before: the editor was neither closed nor replaced while the cell's text
    // followed the keys.
    ASSERT_EQ(view->indexWidget(view->model()->index(1, 1)), editor) << "the editor is still open";

    Click(form.BitBtn2);

    ExpectSolutionOfUnique2(form);
}

TEST_F(TypingAndClicksTest, TypingInsideACellKeepsTheCursorAndTheUndo) {
    AcceptOrder(form, 2);
    TypeIntoCell(form.StringGrid1, 0, 0, "12");
    QWidget* editor = QApplication::focusWidget();
    QTest::keyClick(editor, Qt::Key_Home);
    // Home puts the cursor before "12", so the result is "3412" only if the cursor moves on after
    // each key. Were it sent to the end after the "3", the "4" would land behind "12".
    QTest::keyClicks(editor, "34");
    EXPECT_EQ(form.StringGrid1->Cells(0, 0), "3412");
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    // Only a change is required, as the number of characters one undo takes back is left open.
    EXPECT_NE(form.StringGrid1->Cells(0, 0), "3412") << "undo reaches the typed text";
}

TEST_F(TypingAndClicksTest, ErrorBoxLeavesTheWindowAsItWasAndACorrectedSolveWorks) {
    AcceptOrder(form, 2);
    EnterByTyping(form, {{"5,0", "10"}, kUnique2.rows});
    const WindowState before = StateOf(form);

    Click(form.BitBtn2);

    ExpectErrorBox(NotAFloat("5,0") + ".");
    EXPECT_EQ(StateOf(form), before);

    // Correcting this one field is enough, because the failed solve kept the other entries.
    Type(form.Edit1, "5");
    Click(form.BitBtn2);

    ExpectSolutionOfUnique2(form);
}

TEST_F(TypingAndClicksTest, OverflowingEntryShowsTheOverflowBox) {
    AcceptOrder(form, 2);
    EnterByTyping(form, kUnique2);
    // A first solve puts results on view, so the comparison at the end also proves that the
    // failing solve leaves them standing.
    Click(form.BitBtn2);
    // The largest double is about 1.8E308, so 1E400 is a well-formed number that does not fit.
    Type(form.Edit2, "1E400");
    const WindowState before = StateOf(form);

    Click(form.BitBtn2);

    ExpectErrorBox("Floating point overflow.");
    EXPECT_EQ(StateOf(form), before);
}

TEST_F(TypingAndClicksTest, ExitClosesTheWindowWithoutAQuestion) {
    Click(form.BitBtn4);

    EXPECT_FALSE(form.Window()->isVisible());
    // No modal dialog is left waiting for an answer.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
