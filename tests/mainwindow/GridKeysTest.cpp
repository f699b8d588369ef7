// The coefficient grid as the keyboard and the mouse drive it: a sequence of
// keys, typed texts and clicks on a 3 x 3 grid, then the current cell,
// whether its editor is open, and every cell's text. Keys go to whatever has
// the focus, as a keyboard sends them.

#include <QApplication>
#include <QTableView>
#include <QTest>
#include <cctype>
#include <string>
#include <vector>

#include "tests/mainwindow/MainWindowFixture.h"
#include "SystemEntry.h"

namespace {

// One scripted user action. The kind decides which fields Do reads: Key uses key and modifiers,
// Type uses text, Click uses col and row; the others keep their defaults. The helpers below fill
// it by position, so reordering the fields changes what they set.
struct Step {
    enum Kind { Key, Type, Click } kind;
    int key = 0;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char* text = "";
    int col = 0, row = 0;
};

Step K(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { return {Step::Key, key, modifiers}; }
Step Ctrl(int key) { return K(key, Qt::ControlModifier); }
// Digits typed one key each.
Step T(const char* text) { return {Step::Type, 0, Qt::NoModifier, text}; }
// Passes the defaults for the key, modifiers and text only to reach col and row, which come last
// in Step.
Step ClickCell(int col, int row) { return {Step::Click, 0, Qt::NoModifier, "", col, row}; }

// The main Return key, not the keypad's Enter, which Qt reports as Key_Enter. These constants are
// copied into kCases during start-up, so they must stay defined above it.
const Step kEnter = K(Qt::Key_Return);
const Step kLeft = K(Qt::Key_Left), kRight = K(Qt::Key_Right), kUp = K(Qt::Key_Up), kDown = K(Qt::Key_Down);
const Step kHome = K(Qt::Key_Home), kEnd = K(Qt::Key_End);

// Rows as the user sees them: texts[row][col].
using Texts = std::vector<std::vector<std::string>>;
const Texts kEmpty = {{"", "", ""}, {"", "", ""}, {"", "", ""}};
// The grid as each case starts with "12" in the top left cell.
const Texts kTwelve = {{"12", "", ""}, {"", "", ""}, {"", "", ""}};

// One script with its expected end state. Positions are given as col, row, but start and texts are
// indexed [row][col]: "9" typed at col 2, row 0 is expected in texts[0][2].
struct GridCase {
    const char* what;
    Texts start;
    std::vector<Step> steps;
    int col, row;  // the current cell afterwards
    bool editorOpen;
    Texts texts;
};

// Every script relies on the top left cell being current at first. An open editor keeps Left,
// Right, Home and End for its caret, so the fill by rows sends Enter before each kRight, while
// Down in the fill by columns closes the editor and moves in one key. In the caret case "12",
// Left, "3" gives "132" with the caret after the 3; Right then "4" gives "1324".
const GridCase kCases[] = {
    // Moving with no editor open.
    {"arrows move the current cell", kTwelve, {kRight, kDown}, 1, 1, false, kTwelve},
    {"arrows stop at the edges", kTwelve, {kLeft, kUp, kRight, kRight, kRight, kDown, kDown, kDown}, 2, 2, false, kTwelve},
    {"End and Home go along the row", kTwelve, {kDown, kEnd}, 2, 1, false, kTwelve},
    {"Home goes to the row's first cell", kTwelve, {kDown, kEnd, kHome}, 0, 1, false, kTwelve},
    {"Ctrl+End goes to the last cell", kTwelve, {Ctrl(Qt::Key_End)}, 2, 2, false, kTwelve},
    {"Ctrl+Home goes to the first cell", kTwelve, {Ctrl(Qt::Key_End), Ctrl(Qt::Key_Home)}, 0, 0, false, kTwelve},
    {"PgDn goes to the last row", kTwelve, {kRight, K(Qt::Key_PageDown)}, 1, 2, false, kTwelve},
    {"PgUp goes to the first row", kTwelve, {kRight, K(Qt::Key_PageDown), K(Qt::Key_PageUp)}, 1, 0, false, kTwelve},
    // Opening and closing the editor.
    {"Enter opens the editor", kTwelve, {kRight, kEnter}, 1, 0, true, kTwelve},
    {"F2 opens the editor", kTwelve, {kDown, K(Qt::Key_F2)}, 0, 1, true, kTwelve},
    {"Enter closes the editor", kTwelve, {kEnter, kEnter}, 0, 0, false, kTwelve},
    {"typing replaces the cell's text", kTwelve, {T("3")}, 0, 0, true, {{"3", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"the typed text follows each key", kTwelve, {T("34")}, 0, 0, true, {{"34", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"Enter keeps the typed text", kTwelve, {T("5"), kEnter}, 0, 0, false, {{"5", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"Backspace empties the cell", kTwelve, {K(Qt::Key_Backspace)}, 0, 0, true, kEmpty},
    {"Enter selects the text, so typing replaces it", kTwelve, {kEnter, T("7")}, 0, 0, true,
     {{"7", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"Escape in the editor does nothing", kTwelve, {T("5"), K(Qt::Key_Escape)}, 0, 0, true,
     {{"5", "", ""}, {"", "", ""}, {"", "", ""}}},
    // Keys in an open editor.
    {"Left and Right move the caret", kEmpty, {T("12"), kLeft, T("3"), kRight, T("4")}, 0, 0, true,
     {{"1324", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"Home and End move the caret", kEmpty, {T("12"), kHome, T("0"), kEnd, T("9")}, 0, 0, true,
     {{"0129", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"Down closes the editor and moves", kEmpty, {T("1"), kDown}, 0, 1, false, {{"1", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"Up closes the editor and moves", kEmpty, {kDown, kDown, T("7"), kUp}, 0, 1, false,
     {{"", "", ""}, {"", "", ""}, {"7", "", ""}}},
    {"PgDn closes the editor and moves", kEmpty, {T("1"), K(Qt::Key_PageDown)}, 0, 2, false,
     {{"1", "", ""}, {"", "", ""}, {"", "", ""}}},
    {"PgUp closes the editor and moves", kEmpty, {kEnd, Ctrl(Qt::Key_End), T("9"), K(Qt::Key_PageUp)}, 2, 0, false,
     {{"", "", ""}, {"", "", ""}, {"", "", "9"}}},
    // Filling the grid from the keyboard.
    {"a fill by rows", kEmpty,
     {T("1"), kEnter, kRight, T("2"), kEnter, kRight, T("3"), kEnter, kDown, kHome,
      T("4"), kEnter, kRight, T("5"), kEnter, kRight, T("6"), kEnter, kDown, kHome,
      T("7"), kEnter, kRight, T("8"), kEnter, kRight, T("9"), kEnter},
     2, 2, false, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}},
    {"a fill by columns", kEmpty,
     {T("1"), kDown, T("4"), kDown, T("7"), kEnter, Ctrl(Qt::Key_Home), kRight,
      T("2"), kDown, T("5"), kDown, T("8"), kEnter, Ctrl(Qt::Key_Home), kRight, kRight,
      T("3"), kDown, T("6"), kDown, T("9")},
     2, 2, true, {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}}},
    // The mouse.
    {"a click makes a cell current", kTwelve, {ClickCell(2, 1)}, 2, 1, false, kTwelve},
    {"a click on the current cell opens it", kTwelve, {ClickCell(2, 1), ClickCell(2, 1), T("6")}, 2, 1, true,
     {{"12", "", ""}, {"", "", "6"}, {"", "", ""}}},
    {"a click on another cell closes the editor", kEmpty, {T("8"), ClickCell(1, 2)}, 1, 2, false,
     {{"8", "", ""}, {"", "", ""}, {"", "", ""}}},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in GridCase's namespace; a
// failure then names the case instead of dumping the struct's bytes.
void PrintTo(const GridCase& c, std::ostream* out) { *out << c.what; }

// Takes the parameter through WithParamInterface because MainWindowTest already brings in the Test
// base, which TestWithParam would add a second time.
class GridKeySequenceTest : public MainWindowTest, public ::testing::WithParamInterface<GridCase> {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        // QApplication::focusWidget() reports a widget only while one of the program's windows is
        // active, and every key step depends on it.
        form.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
        AcceptOrder(form, 3);
        // Comes after AcceptOrder so that the first key goes to the grid, wherever entering the
        // order left the focus.
        grid_->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), grid_);
    }

    // Each key to the widget that has the focus when it comes: the first
    // character typed on the grid opens an editor, which takes the next.
    static void PressOnFocus(int key, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
        QWidget* focused = QApplication::focusWidget();
        // A fatal assertion returns from this function only, so callers need
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(focused, nullptr);
        // Without a text, keyClick derives one from the key; typed characters pass theirs
        // explicitly.
        if (text.isEmpty())
            QTest::keyClick(focused, Qt::Key(key), modifiers);
        else
            QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(key), text, modifiers);
    }

    void Do(const Step& step) {
        switch (step.kind) {
            // Needs no check of its own: nothing follows it in Do, and the test's loop checks
            // after each step.
            case Step::Key: PressOnFocus(step.key, step.modifiers); break;
            case Step::Type:
                // The key code is counted from Key_0, so '7' gives Key_0 + 7, which is Key_7;
                // texts are meant to hold digits only.
                for (const char* c = step.text; *c; ++c)
                    ASSERT_NO_FATAL_FAILURE(PressOnFocus(Qt::Key_0 + (*c - '0'), Qt::NoModifier, QString(QChar(*c))));
                break;
            case Step::Click: {
                // The model index takes the row first. visualRect answers in viewport coordinates,
                // so the click goes to the viewport, not to the view itself.
                const QRect cell = grid_->visualRect(grid_->model()->index(step.row, step.col));
                QTest::mouseClick(grid_->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                break;
            }
        }
    }

    // Reads the cells through the component, even while an editor is open, so a case ending in
    // mid-edit also proves that typing has already reached the cell.
    Texts CellTexts() const {
        Texts texts(3, std::vector<std::string>(3));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col) texts[row][col] = form.StringGrid1->Cells(col, row);
        return texts;
    }

    // Set at construction, before SetUp gives the grid its order, so the tests count on the view
    // remaining the same object.
    QTableView* grid_ = form.StringGrid1->View();
};

TEST_P(GridKeySequenceTest, LeavesTheGridAsTheUserExpects) {
    const GridCase& c = GetParam();
    // Writes all nine cells, blanks included, so no text from the setup can reach the comparison.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) form.StringGrid1->SetCells(col, row, c.start[row][col]);
    for (const Step& step : c.steps) ASSERT_NO_FATAL_FAILURE(Do(step));

    const QModelIndex current = grid_->currentIndex();
    EXPECT_EQ(current.column(), c.col);
    EXPECT_EQ(current.row(), c.row);
    // Null when the current cell has no open editor. An editor left open on another cell is not
    // seen here, but fails the focus check if it kept the focus.
    QWidget* editor = grid_->indexWidget(current);
    EXPECT_EQ(editor != nullptr, c.editorOpen);
    // The focus is in the open editor, or else on the grid.
    EXPECT_EQ(QApplication::focusWidget(), c.editorOpen ? editor : grid_);
    EXPECT_EQ(CellTexts(), c.texts);
    // Keys such as Enter and Escape must not close or hide the window.
    EXPECT_TRUE(form.Window()->isVisible());
}

// GoogleTest allows only letters, digits and underscores in a name, and names must be unique.
// "Ctrl+End goes to the last cell" becomes "CtrlEndgoestothelastcell", so two descriptions may not
// differ in spaces or punctuation alone.
INSTANTIATE_TEST_SUITE_P(Sequences, GridKeySequenceTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

}  // namespace
