// The window itself: how it opens and lays out, the size controls, the keys
// of the entries, and the ways it closes.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QAbstractScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QTableView>
#include <QTest>

#include "DrawnText.h"
#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "rtl/Win1251.h"

namespace {

// 2x - y + 3z = 1, x + 4y - 2z = 2, 3x + y + z = 3: fractional answers.
const SystemTexts kOrder3 = {{"1", "2", "3"}, {{"2", "-1", "3"}, {"1", "4", "-2"}, {"3", "1", "1"}}};
// x + 2y = 1, 3x + 4y = 0 and, typed over it, 2x = 2, 2y = 2.
const SystemTexts kFirst = {{"1", "0"}, {{"1", "2"}, {"3", "4"}}};
// Its answer, x = 1 and y = 1, differs from the x = −2, y = 3/2 of kFirst, so a method run again
// on these entries has to change the report.
const SystemTexts kSecond = {{"2", "2"}, {{"2", "0"}, {"0", "2"}}};

// The cast gives null if the memo's widget is no scroll area. The tests use the result without a
// check.
QAbstractScrollArea* Memo(const TMatrixForm& form) {
    return qobject_cast<QAbstractScrollArea*>(form.ResultMemo->Widget());
}

// Reads the size on screen only, and turns the grid's (column, row) order into rows of columns,
// the layout of SystemTexts, so the result compares directly with its rows.
std::vector<std::vector<std::string>> Cells(const TMatrixForm& form) {
    std::vector<std::vector<std::string>> cells(form.Equations());
    for (int row = 0; row < form.Equations(); ++row)
        for (int col = 0; col < form.Unknowns(); ++col) cells[row].push_back(form.CoefficientGrid->Cells(col, row));
    return cells;
}

std::vector<std::string> RightHandSides(const TMatrixForm& form) {
    std::vector<std::string> b;
    for (int row = 0; row < form.Equations(); ++row) b.push_back(form.RightHandSides[row]->Text());
    return b;
}

TEST_F(MatrixWindowTest, OpensAtTwoByTwoWithNothingShown) {
    // The form keeps its caption in Windows-1251 while the literal here is UTF-8, hence the
    // conversion before comparing.
    EXPECT_EQ(rtl::Utf8FromWin1251(form.Caption()), "Kelvano — дії з матрицею");
    EXPECT_EQ(form.CoefficientGrid->RowCount(), 2);
    EXPECT_EQ(form.CoefficientGrid->ColCount(), 2);
    EXPECT_TRUE(form.RightHandSides[1]->Widget()->isVisible());
    // The third field exists although only two equations are shown: a change of size hides and
    // shows fields, it does not create them.
    EXPECT_FALSE(form.RightHandSides[2]->Widget()->isVisible());
    EXPECT_EQ(Output(), "");
}

// Opening large enough for an order-3 Cramer report: no sideways scrolling,
// and the window inside the screen. A screen narrower than the report's
// Sarrus line (the offscreen one is 800 px) gets a window as wide as itself.
TEST_F(MatrixWindowTest, OpensWideEnoughForAnOrderThreeReport) {
    ChooseSizeByTyping(form, 3, 3);
    EnterByTyping(form, kOrder3);
    Click(form.ButtonOf(linalg::Method::Cramer));
    ASSERT_NE(Output(), "");
    // Lets pending layout and resize events run, so that the geometry and the scroll bar's range
    // are final when they are read.
    QApplication::processEvents();
    const QRect screen = form.Window()->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(form.Window()->frameGeometry())) << "window outside the screen";
    // Two outcomes are accepted. A window narrower than the screen had room to grow, so its report
    // must fit without sideways scrolling; otherwise the window has to be exactly as wide as the
    // screen.
    if (form.Window()->frameGeometry().width() < screen.width())
        EXPECT_EQ(Memo(form)->horizontalScrollBar()->maximum(), 0);
    else
        EXPECT_EQ(form.Window()->frameGeometry().width(), screen.width());
}

TEST_F(MatrixWindowTest, TheReportTakesTheRoomTheWindowIsGiven) {
    QWidget* window = form.Window();
    const QSize windowBefore = window->size(), memoBefore = Memo(form)->size();
    window->resize(windowBefore + QSize(120, 90));
    QApplication::processEvents();
    // The growth is measured, not taken as 120 x 90, because the window system may grant another
    // size. The memo must then take up all of it, in both directions.
    const QSize grown = window->size() - windowBefore;
    ASSERT_GT(grown.width(), 0);
    ASSERT_GT(grown.height(), 0);
    EXPECT_EQ(Memo(form)->size(), memoBefore + grown);
}

TEST_F(MatrixWindowTest, ReopensAtTheSizeAndPlaceItWasClosedAt) {
    QWidget* window = form.Window();
    window->resize(window->size() + QSize(50, 40));
    QApplication::processEvents();
    // Compared with its frame, as the second window is below, so that both sizes include the title
    // bar and borders.
    const QSize closedAt = window->frameGeometry().size();
    Click(form.CloseButton);
    // A new form in the same process: it can know the size only from what the first one left
    // behind on closing.
    TMatrixForm again;
    again.Show();
    // The frame's size is reliable only once the window system has shown the window, so the test
    // waits before measuring.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(again.Window()));
    EXPECT_EQ(again.Window()->frameGeometry().size(), closedAt);
}

struct SizeCase {
    int equations, unknowns;
};

// The grid and the fields follow the size boxes at once; entries outside
// are kept, unseen, and come back; a report on the other size is cleared.
TEST_F(MatrixWindowTest, ASizeActsAtOnceAndKeepsTheEntries) {
    ChooseSizeByTyping(form, 3, 3);
    EnterByTyping(form, kOrder3);
    Click(form.ButtonOf(linalg::Method::Transpose));
    ASSERT_NE(Output(), "");
    // The order matters: the first step leaves 3 x 3 and so has to clear the Transpose report, 1 x
    // 1 hides all entries but one, and the final 3 x 3 brings them back for the comparison after
    // the loop.
    for (const SizeCase& size : {SizeCase{2, 3}, SizeCase{3, 1}, SizeCase{6, 6}, SizeCase{1, 1}, SizeCase{3, 3}}) {
        SCOPED_TRACE(std::to_string(size.equations) + "x" + std::to_string(size.unknowns));
        ChooseSizeByTyping(form, size.equations, size.unknowns);
        EXPECT_EQ(form.CoefficientGrid->RowCount(), size.equations);
        EXPECT_EQ(form.CoefficientGrid->ColCount(), size.unknowns);
        // Runs over all the fields the form has, not just the shown ones, so a field that stayed
        // visible after shrinking is caught as well.
        for (int row = 0; row < linalg::kLargestSize; ++row)
            EXPECT_EQ(form.RightHandSides[row]->Widget()->isVisible(), row < size.equations) << "b" << row + 1;
        EXPECT_EQ(Output(), "");
    }
    EXPECT_EQ(Cells(form), kOrder3.rows);
    EXPECT_EQ(RightHandSides(form), kOrder3.b);
}

// Entries left outside the size on screen are never read: junk there is no error.
TEST_F(MatrixWindowTest, CommandsReadTheSizeOnScreenOnly) {
    ChooseSizeByTyping(form, 3, 3);
    // The third column, the third row and the third right-hand side hold the junk. What is left at
    // 2 x 2 is x + 2y = 1, 3x + 4y = 0 with determinant −2, which Cramer's rule can solve.
    EnterByTyping(form, {{"1", "0", "junk"}, {{"1", "2", "junk"}, {"3", "4", "junk"}, {"junk", "junk", "junk"}}});
    ChooseSizeByTyping(form, 2, 2);
    Click(form.ButtonOf(linalg::Method::Cramer));
    EXPECT_NE(Output(), "");
}

// Every method of the table has its button: enabled by its row's shape rule,
// square-only ones with the reason in their tip.
TEST_F(MatrixWindowTest, SquareOnlyCommandsAreDisabledWithAReasonWhenNotSquare) {
    // One wide, one tall and one square size: a rule that tested only for more unknowns than
    // equations would pass 2 x 3 but fail at 4 x 2.
    for (const SizeCase& size : {SizeCase{2, 3}, SizeCase{4, 2}, SizeCase{3, 3}}) {
        SCOPED_TRACE(std::to_string(size.equations) + "x" + std::to_string(size.unknowns));
        ChooseSizeByTyping(form, size.equations, size.unknowns);
        const bool square = size.equations == size.unknowns;
        for (const linalg::MethodRow& row : linalg::MethodTable()) {
            ui::TBitBtn* button = form.ButtonOf(row.method);
            ASSERT_NE(button, nullptr) << row.commandName;
            const bool squareOnly = row.shape == linalg::Shape::Square;
            EXPECT_EQ(button->Enabled(), square || !squareOnly) << row.commandName;
            // "квадратна" means "square". The word must be in the tip exactly while the button is
            // disabled for its shape, so the tip has to be taken away again at 3 x 3.
            EXPECT_EQ(button->Widget()->toolTip().contains(QString::fromUtf8("квадратна")), squareOnly && !square);
        }
    }
}

// Every method's button lies inside the window, clear of every other control
// and not cut short: at the size the window opens with, in a narrow window
// where the buttons wrap onto more rows, and on a 1024 × 768 screen with the
// text twice as large (192 dpi).
TEST_F(MatrixWindowTest, EveryMethodHasAButtonInsideTheLayout) {
    QWidget* client = form.Client();
    // Brings all widgets into the coordinates of the client area, so that rectangles of widgets
    // with different parents can be compared.
    const auto placeOf = [client](const QWidget* widget) { return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()); };
    const struct {
        const char* name;
        QSize size;
        // The layouts build on one another, since the window is not reset between them. The
        // enlarged text therefore has to come last.
        double textScale;
    } kLayouts[] = {{"as opened", QSize(), 1}, {"narrow", QSize(360, 900), 1}, {"1024 x 768 at 192 dpi", QSize(1024, 768), 2}};
    for (const auto& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        if (layout.textScale != 1)
            for (QWidget* widget : form.Window()->findChildren<QWidget*>()) {
                QFont font = widget->font();
                // A QFont is set either in pixels or in points, and the measure not in use reads
                // as −1. Scaling the wrong one would pass a negative size.
                if (font.pixelSize() > 0)
                    font.setPixelSize(static_cast<int>(font.pixelSize() * layout.textScale));
                else
                    font.setPointSizeF(font.pointSizeF() * layout.textScale);
                widget->setFont(font);
            }
        // A default QSize is invalid (−1 x −1), so the first layout keeps the size the window
        // opened with.
        if (layout.size.isValid()) form.Window()->resize(layout.size);
        QApplication::processEvents();
        // Makes the layout place its widgets now; otherwise the rectangles read below could still
        // be those of the previous size.
        client->layout()->activate();
        std::vector<const QWidget*> others;
        // Direct children only: the inner parts of a compound control lie inside it and would
        // otherwise count as overlaps.
        for (const QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) others.push_back(child);
        const QRect inside = client->rect();
        for (const linalg::MethodRow& row : linalg::MethodTable()) {
            SCOPED_TRACE(row.commandName);
            const QWidget* button = form.ButtonOf(row.method)->Widget();
            ASSERT_TRUE(button->isVisible());
            const QRect place = placeOf(button);
            EXPECT_TRUE(inside.contains(place)) << "outside the window";
            // The size hint covers the caption in the current font, so this also notices text that
            // outgrew its button in the scaled layout.
            EXPECT_GE(place.width(), button->sizeHint().width()) << "its caption cut short";
            for (const QWidget* other : others) {
                if (other != button) {
                    EXPECT_FALSE(place.intersects(placeOf(other))) << other->objectName().toStdString();
                }
            }
        }
    }
}

TEST_F(MatrixWindowTest, TabGoesThroughTheCellsThenToB) {
    ChooseSizeByTyping(form, 2, 3);
    QTableView* grid = form.CoefficientGrid->View();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    std::vector<std::pair<int, int>> visited;
    // Of the six cells the first is current from the start, so five Tabs visit the others, row by
    // row. The sixth Tab must leave the grid for b1.
    for (int step = 0; step < 5; ++step) {
        // Sent to whatever has the focus, as a real key press would be: that may be an editor
        // opened in a cell and not the grid itself.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.emplace_back(grid->currentIndex().row(), grid->currentIndex().column());
    }
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.RightHandSides[0]->Widget());
}

TEST_F(MatrixWindowTest, DeleteClearsTheSelectedCells) {
    ChooseSizeByTyping(form, 3, 3);
    EnterByTyping(form, kOrder3);
    QTableView* grid = form.CoefficientGrid->View();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // Shift with an arrow key extends the selection from the current cell: right and then down
    // makes the 2 x 2 block in the corner. Delete must empty these four cells and leave the other
    // five as they were.
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_EQ(Cells(form), (std::vector<std::vector<std::string>>{{"", "", "3"}, {"", "", "-2"}, {"3", "1", "1"}}));
}

TEST_F(MatrixWindowTest, ClearEmptiesEveryEntryAndTheReport) {
    ChooseSizeByTyping(form, 3, 3);
    EnterByTyping(form, kOrder3);
    Click(form.ButtonOf(linalg::Method::Transpose));
    // Shrinks the system before clearing and grows it back afterwards, which shows that Clear also
    // empties the entries that were out of sight.
    ChooseSizeByTyping(form, 2, 2);
    Click(form.ClearButton);
    ChooseSizeByTyping(form, 3, 3);
    EXPECT_EQ(Cells(form), std::vector<std::vector<std::string>>(3, std::vector<std::string>(3, "")));
    EXPECT_EQ(RightHandSides(form), std::vector<std::string>(3, ""));
    EXPECT_EQ(Output(), "");
}

// Makes the cell current in the focused grid, then Ctrl+V.
void PasteAt(TMatrixForm& form, int row, int column, const QString& text) {
    // The clipboard belongs to the whole application and keeps this text after the test, so tests
    // that read it clear it first.
    QGuiApplication::clipboard()->setText(text);
    QTableView* grid = form.CoefficientGrid->View();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, column));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
}

// Puts texts in place directly: the starting point of a paste.
void Fill(TMatrixForm& form, const SystemTexts& system) {
    // Goes through the setters, so no editor opens and no key handling takes part. Needs a
    // right-hand side for every row and a grid already large enough.
    for (size_t row = 0; row < system.rows.size(); ++row) {
        for (size_t col = 0; col < system.rows[row].size(); ++col)
            form.CoefficientGrid->SetCells(int(col), int(row), system.rows[row][col]);
        form.RightHandSides[row]->SetText(system.b[row]);
    }
}

struct PasteCase {
    const char* name;
    // The current cell at the time of the paste, counted from 0: row 1, column 1 is a22.
    int row, column;
    const char* clipboard;  // UTF-8
    // What the whole 3 x 3 system must hold afterwards, including the zeros left alone. The table
    // of pastes that do not fit leaves both lists empty and its test does not read them.
    std::vector<std::vector<std::string>> cells;
    std::vector<std::string> b;
};

// Into a 3 x 3 system whose entries are all "0".
const PasteCase kPastes[] = {
    {"3 x 4 from a spreadsheet: A and b", 0, 0, "1\t2\t3\t4\r\n5\t6\t7\t8\r\n9\t10\t11\t12\r\n",
     {{"1", "2", "3"}, {"5", "6", "7"}, {"9", "10", "11"}}, {"4", "8", "12"}},
    {"2 x 2 from a text, at a22", 1, 1, "1 -2\n3;4\n", {{"0", "0", "0"}, {"0", "1", "-2"}, {"0", "3", "4"}},
     {"0", "0", "0"}},
    {"typographic minus, semicolons", 2, 0, "−1; 1/2; −0.5", {{"0", "0", "0"}, {"0", "0", "0"}, {"-1", "1/2", "-0.5"}},
     {"0", "0", "0"}},
};

TEST_F(MatrixWindowTest, CtrlVOfABlockFillsTheEntriesFromTheCurrentCell) {
    ChooseSizeByTyping(form, 3, 3);
    const SystemTexts zeros = {{"0", "0", "0"}, {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}};
    for (const PasteCase& paste : kPastes) {
        SCOPED_TRACE(paste.name);
        // Put back before each case, so that a leftover of the previous paste cannot pass for a
        // result of this one.
        Fill(form, zeros);
        PasteAt(form, paste.row, paste.column, QString::fromUtf8(paste.clipboard));
        // A block of four columns pasted at the first cell fills three unknowns and passes its
        // last column to b: 1 2 3 4 gives the row 1, 2, 3 and b1 = 4. The typographic minus must
        // arrive as the ASCII "-".
        EXPECT_EQ(Cells(form), paste.cells);
        EXPECT_EQ(RightHandSides(form), paste.b);
    }
}

// In a 3 x 3 system: four rows against three; three numbers where only two unknowns remain, with
// no spill into b from the second column; five columns where A and b together have four; uneven
// rows; and a lone line break without a number.
const PasteCase kPastesThatDoNotFit[] = {
    {"too many rows", 0, 0, "1 2\n3 4\n5 6\n7 8\n", {}, {}},
    {"too wide from the second column", 0, 1, "1 2 3\n", {}, {}},
    {"two columns more than the unknowns", 0, 0, "1 2 3 4 5\n", {}, {}},
    {"rows of different lengths", 0, 0, "1 2\n3\n", {}, {}},
    {"nothing", 0, 0, "\n", {}, {}},
};

TEST_F(MatrixWindowTest, APasteThatDoesNotFitSaysSoAndChangesNothing) {
    ChooseSizeByTyping(form, 3, 3);
    EnterByTyping(form, kOrder3);
    std::vector<std::string> boxes;
    // Takes the place of the error box while it is in scope. A real modal box would wait for a
    // click that never comes, and the test would hang.
    const ErrorBoxPresenterGuard recorder([&](const std::string&, const std::string& text) {
        boxes.push_back(rtl::Utf8FromWin1251(text));
    });
    for (const PasteCase& paste : kPastesThatDoNotFit) {
        SCOPED_TRACE(paste.name);
        boxes.clear();
        PasteAt(form, paste.row, paste.column, QString::fromUtf8(paste.clipboard));
        // Exactly one message for one paste. Asserted, because the checks that follow read
        // boxes[0].
        ASSERT_EQ(boxes.size(), 1u);
        // The two wordings mean "does not fit" and "there is no block"; which one appears depends
        // on the case, and either is accepted.
        EXPECT_TRUE(boxes[0].find("не вміщується") != std::string::npos ||
                    boxes[0].find("немає блоку") != std::string::npos)
            << boxes[0];
        EXPECT_EQ(Cells(form), kOrder3.rows);
        EXPECT_EQ(RightHandSides(form), kOrder3.b);
    }
}

// The real error box shows the message as written: "×" is not in Windows-1251.
TEST_F(MatrixWindowTest, TheErrorBoxShowsCharactersOutsideTheCodePage) {
    ChooseSizeByTyping(form, 3, 3);
    QString shown;
    // Queued before the paste because PasteAt does not return until the box is closed. The timer
    // fires inside the box's own event loop, reads the text and accepts it. If no message box is
    // up, shown stays empty and the last check fails.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown = box->text();
            box->accept();
        }
    });
    // With a null presenter the real QMessageBox comes up, not a recorder in its place.
    const ErrorBoxPresenterGuard realBox(nullptr);
    PasteAt(form, 0, 0, QStringLiteral("1 2 3 4 5\n"));
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("Блок 1 × 5 не вміщується в систему 3 × 3"))) << shown.toStdString();
}

// The typographic minus typed into a cell or a field reads as "-".
TEST_F(MatrixWindowTest, TheTypographicMinusReadsAsMinus) {
    // QTest types ASCII only: the sign comes as a keyboard layout sends it.
    const auto typeMinusThree = [](QWidget* widget) {
        // The key code is unknown and only the text carries U+2212, so an entry has to look at the
        // text of the event and not at its key.
        QKeyEvent minus(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x2212)));
        QApplication::sendEvent(widget, &minus);
        QTest::keyClick(widget, Qt::Key_3);
    };
    // Typing an empty text clears the cell and leaves its editor open with the focus, which is why
    // the next line sends the keys to the focus widget.
    TypeIntoCell(form.CoefficientGrid, 0, 0, "");
    typeMinusThree(QApplication::focusWidget());
    Type(form.RightHandSides[0], "");
    typeMinusThree(form.RightHandSides[0]->Widget());
    EXPECT_EQ(form.CoefficientGrid->Cells(0, 0), "-3");
    EXPECT_EQ(form.RightHandSides[0]->Text(), "-3");
}

TEST_F(MatrixWindowTest, CloseButtonClosesTheWindow) {
    Click(form.CloseButton);
    EXPECT_FALSE(form.Window()->isVisible());
}

struct EnterCase {
    const char* name;
    int order;
    int field;      // the field Enter is pressed in, from 0
    bool reruns;    // the last field: the last method runs on the new entries
};

const EnterCase kEnters[] = {
    {"b1 of order 2", 2, 0, false},
    {"b2 of order 2, the last", 2, 1, true},
    {"b2 of order 3", 3, 1, false},
    {"b3 of order 3, the last", 3, 2, true},
};

// Grows a system of order 2 to order 3 by adding the separate equation z = 1. The first two
// unknowns keep their values, so kFirst and kSecond still have different answers at either order.
SystemTexts OfOrder(const SystemTexts& system, int order) {
    if (order == 2) return system;
    SystemTexts grown = system;
    for (auto& row : grown.rows) row.push_back("0");
    grown.rows.push_back({"0", "0", "1"});
    grown.b.push_back("1");
    return grown;
}

// Enter in a field never reaches a button.
TEST_F(MatrixWindowTest, EnterInAFieldKeepsTheReportAndInTheLastOneRunsTheLastMethodAgain) {
    for (const EnterCase& row : kEnters) {
        // Qt tells the main key (Key_Return) from the keypad one (Key_Enter), and code that
        // handles only one of them would miss the other.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(row.name) + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return"));
            ChooseSizeByTyping(form, row.order, row.order);
            EnterByTyping(form, OfOrder(kFirst, row.order));
            Click(form.ButtonOf(linalg::Method::Gauss));
            const std::string firstReport = Output();
            ASSERT_NE(firstReport, "");
            // The new entries leave the old report standing. That makes the report a witness: it
            // changes below only if Enter ran something.
            EnterByTyping(form, OfOrder(kSecond, row.order));

            QWidget* field = form.RightHandSides[row.field]->Widget();
            field->setFocus();
            QTest::keyClick(field, key);
            if (row.reruns) {
                const std::string afterEnter = Output();
                EXPECT_NE(afterEnter, firstReport);
                // Running Gauss by its button on the same entries must give the report Enter gave,
                // which shows both which method ran and that it read the new entries.
                Click(form.ButtonOf(linalg::Method::Gauss));
                EXPECT_EQ(Output(), afterEnter) << "Enter ran the Gauss method on the new entries";
            } else {
                EXPECT_EQ(Output(), firstReport);
                // Enter in a field that is not the last moves on to the next one, so field + 1 is
                // still a shown field here.
                EXPECT_EQ(QApplication::focusWidget(), form.RightHandSides[row.field + 1]->Widget());
            }
        }
    }
}

TEST_F(MatrixWindowTest, EnterInTheLastFieldBeforeAnyCommandDoesNothing) {
    EnterByTyping(form, kFirst);
    // At the opening size of 2 x 2 the second field is the last, the one where Enter repeats the
    // last method. No method has run yet, so there is nothing to repeat.
    QTest::keyClick(form.RightHandSides[1]->Widget(), Qt::Key_Return);
    EXPECT_EQ(Output(), "");
}

// Enter in the report or in a cell runs no command: the report stays.
TEST_F(MatrixWindowTest, EnterInTheReportOrACellKeepsTheReport) {
    EnterByTyping(form, kFirst);
    Click(form.ButtonOf(linalg::Method::Rank));
    const std::string report = Output();
    ASSERT_NE(report, "");
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        form.ResultMemo->Widget()->setFocus();
        QTest::keyClick(form.ResultMemo->Widget(), key);
        EXPECT_EQ(Output(), report);
    }
    TypeIntoCell(form.CoefficientGrid, 0, 0, "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Output(), report);
}

// Ctrl+A, Ctrl+C in the report: the plain text as shown; a part of it.
TEST_F(MatrixWindowTest, CtrlCCopiesTheSelectedReportText) {
    // The answer is x = 1, y = −1/2, so the copied text contains a negative number and a fraction.
    EnterByTyping(form, {{"2", "2"}, {{"2", "0"}, {"0", "-4"}}});
    Click(form.ButtonOf(linalg::Method::Gauss));
    // Emptied first, so that text left by an earlier test cannot pass for a successful copy.
    QGuiApplication::clipboard()->clear();
    QWidget* memo = form.ResultMemo->Widget();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Output());

    // Ctrl+Home drops the selection and goes to the start of the report; three steps with Shift
    // then select its first three characters.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    // Cut as a QString, which counts characters. The first three bytes of the UTF-8 output could
    // end in the middle of a Cyrillic letter.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromStdString(Output()).left(3));
}

// «Копіювати звіт» copies the whole report, every digit of long numbers
// included, as plain text, as HTML with MathML and as RTF with equations.
TEST_F(MatrixWindowTest, CopyReportCopiesTheWholeReportAsTextHtmlAndRtf) {
    // 10 to the power 60, a number of 61 digits. It is both a coefficient and its right-hand side,
    // so x = 1 while the long number itself still has to appear in the report.
    const std::string big = "1" + std::string(60, '0');
    EnterByTyping(form, {{big, "1"}, {{big, "0"}, {"0", "3"}}});
    Click(form.ButtonOf(linalg::Method::Gauss));
    QGuiApplication::clipboard()->clear();
    Click(form.CopyButton);
    // The clipboard keeps ownership of this object, so it must not be deleted, nor used after the
    // clipboard has changed.
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    const std::string text = copied->text().toStdString();
    EXPECT_NE(text.find(big), std::string::npos) << text;
    EXPECT_EQ(text.find("цифр"), std::string::npos);
    const std::string html = copied->html().toStdString();
    EXPECT_NE(html.find(big), std::string::npos);
    EXPECT_NE(html.find("<math"), std::string::npos);
    // The RTF is offered under two MIME names, since programs differ in the one they ask for; both
    // must carry the equations and the full number.
    for (const char* format : {"text/rtf", "text/richtext"}) {
        const std::string rtf = copied->data(QString::fromLatin1(format)).toStdString();
        EXPECT_TRUE(rtf.starts_with("{\\rtf1")) << format;
        EXPECT_NE(rtf.find("{\\mmath{\\*\\moMath "), std::string::npos) << format;
        EXPECT_NE(rtf.find(big), std::string::npos) << format;
    }
}

struct HelpCase {
    const char* name;
    std::function<void(TMatrixForm&)> ask;
};

// F1 from any control, or the button: the companion's own page, whole.
TEST_F(MatrixWindowTest, F1AndTheHelpButtonOpenTheCompanionsHelpPage) {
    std::vector<std::string> opened;
    // Stands in for the system's launcher, so no browser starts. The first and the third function
    // record what they are asked to open, and all of them report success.
    const LauncherGuard launcher({[&](const std::string& path) {
                                      opened.push_back(path);
                                      return true;
                                  },
                                  [](const std::string&) { return true; },
                                  [&](const std::string& path, const std::string& section) {
                                      // A request for a section is recorded with "#" and its name
                                      // at the end. It would then fail the ends_with check below,
                                      // which is how the test demands the whole page.
                                      opened.push_back(path + "#" + section);
                                      return true;
                                  }});
    const HelpCase kAsks[] = {
        {"F1 in a field", [](TMatrixForm& f) { QTest::keyClick(f.RightHandSides[0]->Widget(), Qt::Key_F1); }},
        {"F1 in the grid", [](TMatrixForm& f) { QTest::keyClick(f.CoefficientGrid->View(), Qt::Key_F1); }},
        {"F1 on a button", [](TMatrixForm& f) { QTest::keyClick(f.ButtonOf(linalg::Method::Gauss)->Widget(), Qt::Key_F1); }},
        {"F1 in the report", [](TMatrixForm& f) { QTest::keyClick(f.ResultMemo->Widget(), Qt::Key_F1); }},
        {"the button", [](TMatrixForm& f) { Click(f.HelpButton); }},
    };
    for (const HelpCase& ask : kAsks) {
        SCOPED_TRACE(ask.name);
        opened.clear();
        ask.ask(form);
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_TRUE(opened[0].ends_with("/Page/companion.htm")) << opened[0];
        EXPECT_TRUE(form.Window()->isVisible());
    }
}

TEST_F(MatrixWindowTest, EscapeClosesTheWindow) {
    // The key goes to a field and not to the window, so the field has to let Escape through for
    // the window to close.
    QTest::keyClick(form.RightHandSides[0]->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(form.Window()->isVisible());
}

}  // namespace

namespace {


}  // namespace

// An entry longer than its cell is cut with "…", never shown as a shorter number.
TEST_F(MatrixWindowTest, ALongEntryIsCutWithAMark) {
    const std::string longEntry = "3000000000000000000000000";
    // SetCells takes the column first and the model's index below takes the row first: (0, 1) and
    // (1, 0) are the same cell.
    form.CoefficientGrid->SetCells(0, 1, longEntry);
    QTableView* view = form.CoefficientGrid->View();
    const QImage image = view->viewport()->grab().toImage();
    const QRect cell = view->visualRect(view->model()->index(1, 0));
    const QFontMetrics metrics(view->font());
    // Works out the text the cell should show. The width has to match the room the grid itself
    // leaves for text, or the expected cut falls at a different digit than the drawn one.
    const QString shown = metrics.elidedText(QString::fromStdString(longEntry), Qt::ElideRight, cell.width() - 3);
    // U+2026 is "…". If the cell ever became wide enough for the entry, nothing would be cut and
    // the comparison below would prove nothing, so the test stops here.
    ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << "the cell is wide enough for the entry";
    const QPalette palette = view->palette();
    // Looks for the shortened text in the picture of that one cell, with the view's own font and
    // colours, so it judges what is drawn and not what the model holds.
    EXPECT_TRUE(TextIn(image.copy(cell), view->font(), shown, palette.color(QPalette::Text), palette.color(QPalette::Base)));
}
