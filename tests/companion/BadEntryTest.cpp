// A bad entry: the error box with the companion's caption naming the cell
// or field, that entry selected and focused, the report cleared (it no
// longer matches the entries), and the window working again once the entry
// is put right.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTableView>
#include <QTest>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "app/frame/Application.h"
#include "companion/linalg/ExactNumber.h"
#include "rtl/Win1251.h"

namespace {

// x + 2y = 1, 3x + 4y = 0.
const SystemTexts kGood = {{"1", "0"}, {{"1", "2"}, {"3", "4"}}};

struct BadEntryCase {
    const char* name;
    SystemTexts system;
    linalg::Method button;
    std::string start;  // how the box begins, UTF-8: the place, the text, what is wrong
    int row, column;    // of the cell; column -1: the field b(row + 1)
};

const BadEntryCase kBadEntries[] = {
    {"comma with the '.' separator", {{"1", "0"}, {{"1", "2"}, {"3", "4,5"}}}, linalg::Method::Cramer,
     "Клітинка a22 матриці A: «4,5» не є числом: дробову частину тут відділяють крапкою «.».", 1, 1},
    {"letters in b", {{"1", "abc"}, {{"1", "2"}, {"3", "4"}}}, linalg::Method::Gauss,
     "Поле b2: «abc» не є числом.", 1, -1},
    {"empty b", {{"", "0"}, {{"1", "2"}, {"3", "4"}}}, linalg::Method::Rank, "Поле b1: «» не є числом.", 0, -1},
    {"too many digits written out", {{"1", "0"}, {{"1E1000000", "2"}, {"3", "4"}}}, linalg::Method::Inverse,
     "Клітинка a11 матриці A: «1E1000000» задовге: записане повністю, без E, воно має понад 1000000 цифр", 0, 0},
    {"space inside a number", {{"1", "0"}, {{"1", "2"}, {"3 4", "4"}}}, linalg::Method::Transpose,
     "Клітинка a21 матриці A: «3 4» не є числом.", 1, 0},
    {"zero denominator", {{"1", "0"}, {{"1", "2/0"}, {"3", "4"}}}, linalg::Method::Gauss,
     "Клітинка a12 матриці A", 0, 1},
    // The coefficients are read before the right-hand sides.
    {"the first bad entry counts", {{"y", "0"}, {{"1", "2"}, {"3", "x"}}}, linalg::Method::Gauss,
     "Клітинка a22 матриці A", 1, 1},
};

TEST_F(MatrixWindowTest, ABadEntryIsSelectedAndTheReportCleared) {
    std::vector<std::string> boxes;
    const ErrorBoxPresenterGuard recorder([&](const std::string& caption, const std::string& text) {
        EXPECT_EQ(caption, frame::Application->Title());
        boxes.push_back(rtl::Utf8FromWin1251(text));
    });
    for (const BadEntryCase& entry : kBadEntries) {
        SCOPED_TRACE(entry.name);
        EnterByTyping(form, kGood);
        Click(form.ButtonOf(linalg::Method::Transpose));
        const std::string lastReport = Output();
        ASSERT_NE(lastReport, "");

        EnterByTyping(form, entry.system);
        boxes.clear();
        Click(form.ButtonOf(entry.button));
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].starts_with(entry.start)) << boxes[0];
        EXPECT_EQ(Output(), "");
        QTableView* grid = form.CoefficientGrid->View();
        if (entry.column < 0) {
            EXPECT_EQ(QApplication::focusWidget(), form.RightHandSides[entry.row]->Widget());
            // Selected: typing replaces the bad text.
            QTest::keyClicks(QApplication::focusWidget(), "7");
            EXPECT_EQ(form.RightHandSides[entry.row]->Text(), "7");
        } else {
            EXPECT_TRUE(grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(grid->currentIndex().row(), entry.row);
            EXPECT_EQ(grid->currentIndex().column(), entry.column);
        }

        EnterByTyping(form, {{"2", "2"}, {{"2", "0"}, {"0", "2"}}});
        Click(form.ButtonOf(entry.button));
        EXPECT_NE(Output(), "") << "the command runs again once the entry is right";
    }
}

// Enter in the last field runs the method again; the field keeps the focus
// through the error, and its text is selected all the same.
TEST_F(MatrixWindowTest, TheFocusedBadFieldIsSelectedToo) {
    EnterByTyping(form, kGood);
    Click(form.ButtonOf(linalg::Method::Gauss));
    Type(form.RightHandSides[1], "1/0");
    QTest::keyClick(form.RightHandSides[1]->Widget(), Qt::Key_Return);
    const std::vector<std::string> boxes = errorBoxes_.Take();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(rtl::Utf8FromWin1251(boxes[0]).starts_with("Поле b2")) << rtl::Utf8FromWin1251(boxes[0]);
    QTest::keyClicks(form.RightHandSides[1]->Widget(), "9");
    EXPECT_EQ(form.RightHandSides[1]->Text(), "9");
}

// Characters that would make another number if they were dropped or mapped,
// pasted by Ctrl+V: the entry holds "?" for each, as the main window's does,
// and Gauss refuses it with the reader's message naming the entry.
struct RefusedPaste {
    const char* what;
    const char16_t* text;
    const char* holds;  // UTF-8
};

const RefusedPaste kRefusedPastes[] = {
    {"superscript minus", u"\u207B5", "?5"},
    {"fraction slash", u"1\u20443", "1?3"},
    {"vulgar fraction", u"2\u00BD", "2?"},
    {"times ten to a power", u"1.5\u00D710\u207B\u00B3", "1.5?10??"},
    {"not equal", u"\u2260", "?"},
    {"emoji", u"\U0001F600", "?"},
    {"bell", u"5\u0007", "5?"},
};

enum class PastedInto { Grid, CellEditor, Field };

TEST_F(MatrixWindowTest, APastedCharacterThatChangesANumberIsRefused) {
    const struct {
        const char* name;
        PastedInto into;
        const char* place;
    } kInto[] = {
        {"the grid", PastedInto::Grid, "Клітинка a11 матриці A"},
        {"an open cell editor", PastedInto::CellEditor, "Клітинка a11 матриці A"},
        {"field b1", PastedInto::Field, "Поле b1"},
    };
    for (const auto& into : kInto) {
        for (const RefusedPaste& paste : kRefusedPastes) {
            SCOPED_TRACE(std::string(paste.what) + " into " + into.name);
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 2; ++column) form.CoefficientGrid->SetCells(column, row, kGood.rows[row][column]);
                form.RightHandSides[row]->SetText(kGood.b[row]);
            }
            QWidget* target = form.RightHandSides[0]->Widget();
            if (into.into != PastedInto::Field) {
                QTableView* grid = form.CoefficientGrid->View();
                grid->setFocus();
                grid->setCurrentIndex(grid->model()->index(0, 0));
                target = grid;
                if (into.into == PastedInto::CellEditor) {
                    QTest::keyClick(grid, Qt::Key_F2);
                    target = QApplication::focusWidget();
                    ASSERT_TRUE(grid->isAncestorOf(target)) << "F2 opened no editor";
                }
            }
            target->setFocus();
            QTest::keySequence(target, QKeySequence(QKeySequence::SelectAll));
            QGuiApplication::clipboard()->setText(QString::fromUtf16(paste.text));
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
            const std::string held = into.into == PastedInto::Field ? form.RightHandSides[0]->Text()
                                                                    : form.CoefficientGrid->Cells(0, 0);
            EXPECT_EQ(rtl::Utf8FromWin1251(held), paste.holds);
            Click(form.ButtonOf(linalg::Method::Gauss));
            const std::vector<std::string> boxes = errorBoxes_.Take();
            ASSERT_EQ(boxes.size(), 1u);
            const std::string message = rtl::Utf8FromWin1251(boxes[0]);
            EXPECT_TRUE(message.starts_with(std::string(into.place) + ": " +
                                            rtl::Utf8FromWin1251(
                                                linalg::EntryError(linalg::EntryFault::NotANumber, held).Message())))
                << message;
        }
    }
}

// The error box is the companion's: it carries the window's own caption.
TEST_F(MatrixWindowTest, ErrorBoxesCarryTheWindowsCaption) {
    EXPECT_EQ(rtl::Utf8FromWin1251(frame::Application->Title()), "Kelvano — дії з матрицею");
    EXPECT_EQ(frame::Application->Title(), form.Caption());
}

// Transpose and inverse need A alone: a right-hand side still empty is no error.
TEST_F(MatrixWindowTest, TransposeAndInverseLeaveTheRightHandSidesUnread) {
    EnterByTyping(form, {{}, {{"1", "2"}, {"3", "4"}}});
    Click(form.ButtonOf(linalg::Method::Transpose));
    EXPECT_NE(Output(), "");
    Click(form.ButtonOf(linalg::Method::Inverse));
    EXPECT_NE(Output(), "");
}

}  // namespace
