// Enter, Escape and Space as the window answers them: a key the focused
// control does not use itself goes to the window, which clicks a button.

#include <QApplication>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <cctype>

#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

using Clicks = std::vector<std::string>;

// One row of the key table: the test brings the window to the stage, focuses the named control,
// presses the key, then compares the clicks and the window's visibility with the last two fields.
struct KeyCase {
    const char* what;
    Stage stage;
    const char* focus;
    int key;
    Qt::KeyboardModifiers modifiers;
    // The whole list of clicks the key must cause, compared as a unit: an extra click fails the
    // case just as a missing one does, and {} means that no button is clicked.
    Clicks clicked;
    bool windowStaysOpen;
};

constexpr auto kNone = Qt::NoModifier;
// The main Return key. The keypad's Enter is a different Qt key code, Key_Enter, and arrives with
// KeypadModifier, so it has a row of its own.
constexpr int kEnter = Qt::Key_Return;
constexpr int kEscape = Qt::Key_Escape;

// Descriptions must still differ once everything but letters and digits is dropped, because the
// test names are built from them.
const KeyCase kKeyCases[] = {
    {"Enter on a radio button accepts", Stage::Started, "RadioButton1", kEnter, kNone, {"BitBtn1"}, true},
    {"keypad Enter accepts", Stage::Started, "RadioButton1", Qt::Key_Enter, Qt::KeypadModifier, {"BitBtn1"}, true},
    {"Enter in a field accepts rather than solves", Stage::Order2Accepted, "Edit1", kEnter, kNone, {"BitBtn1"}, true},
    {"Enter in a result field accepts", Stage::Order2Solved, "Edit7", kEnter, kNone, {"BitBtn1"}, true},
    {"Enter on Solve clicks Solve", Stage::Order2Solved, "BitBtn2", kEnter, kNone, {"BitBtn2"}, true},
    {"Enter on Clear clicks Clear", Stage::Order2Accepted, "BitBtn3", kEnter, kNone, {"BitBtn3"}, true},
    {"Enter on Help clicks Help", Stage::Started, "BitBtn5", kEnter, kNone, {"BitBtn5"}, true},
    {"Enter on Exit exits", Stage::Started, "BitBtn4", kEnter, kNone, {"BitBtn4"}, false},
    {"Shift+Enter does nothing", Stage::Started, "RadioButton1", kEnter, Qt::ShiftModifier, {}, true},
    {"Ctrl+Enter does nothing", Stage::Order2Accepted, "Edit1", kEnter, Qt::ControlModifier, {}, true},
    {"Alt+Enter does nothing", Stage::Started, "RadioButton1", kEnter, Qt::AltModifier, {}, true},
    {"Shift+Enter on a button does nothing", Stage::Order2Accepted, "BitBtn3", kEnter, Qt::ShiftModifier, {}, true},
    {"Escape on a radio button exits", Stage::Started, "RadioButton1", kEscape, kNone, {"BitBtn4"}, false},
    {"Escape in a field exits", Stage::Order2Accepted, "Edit2", kEscape, kNone, {"BitBtn4"}, false},
    {"Escape on another button exits", Stage::Started, "BitBtn5", kEscape, kNone, {"BitBtn4"}, false},
    {"Shift+Escape does nothing", Stage::Started, "RadioButton1", kEscape, Qt::ShiftModifier, {}, true},
    {"Ctrl+Escape does nothing", Stage::Order2Accepted, "Edit1", kEscape, Qt::ControlModifier, {}, true},
    {"Space clicks the focused button", Stage::Order2Accepted, "BitBtn3", Qt::Key_Space, kNone, {"BitBtn3"}, true},
    {"Space on Accept accepts", Stage::Started, "BitBtn1", Qt::Key_Space, kNone, {"BitBtn1"}, true},
    {"Space in a field types a space", Stage::Order2Accepted, "Edit1", Qt::Key_Space, kNone, {}, true},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase; failures then show the description instead of the struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.what; }

class KeyDispatchTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyDispatchTest, ClicksTheRightButton) {
    const KeyCase& c = GetParam();
    Reach(c.stage);
    Control(c.focus)->setFocus(Qt::TabFocusReason);
    // Stops the case if the focus went elsewhere, since the clicks would then say nothing about
    // the control in this row.
    ASSERT_EQ(FocusedControl(), QString::fromLatin1(c.focus));

    Press(c.key, c.modifiers);

    EXPECT_EQ(TakeClicks(), c.clicked);
    EXPECT_EQ(form.Window()->isVisible(), c.windowStaysOpen);
}

// GoogleTest refuses spaces and punctuation in parameter names and also refuses duplicates: "Enter
// on Exit exits" becomes "EnteronExitexits".
INSTANTIATE_TEST_SUITE_P(Keys, KeyDispatchTest, ::testing::ValuesIn(kKeyCases), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.what; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
});

class DefaultButtonChoiceTest : public MainWindowTest {};

// Enter goes to the first default button that can be clicked, in creation
// order: Solve only while Accept is hidden or disabled.
TEST_F(DefaultButtonChoiceTest, EnterSkipsAHiddenOrDisabledAccept) {
    Reach(Stage::Order2Solved);
    // A field leaves Enter to the window, whereas a focused bitmap button would take the click
    // itself and bypass the choice tested here.
    Control("Edit1")->setFocus(Qt::TabFocusReason);
    form.BitBtn1->SetEnabled(false);
    Press(kEnter);
    EXPECT_EQ(TakeClicks(), Clicks{"BitBtn2"});

    // Accept is enabled again before it is hidden, so this step shows that hiding alone is enough
    // to pass it over.
    form.BitBtn1->SetEnabled(true);
    form.BitBtn1->SetVisible(false);
    Press(kEnter);
    // A single click is expected although Solve was clicked before: the earlier TakeClicks emptied
    // the list.
    EXPECT_EQ(TakeClicks(), Clicks{"BitBtn2"});

    // Accept is still hidden, so with Solve disabled no default button can be clicked and Enter
    // has no effect.
    form.BitBtn2->SetEnabled(false);
    Press(kEnter);
    EXPECT_EQ(TakeClicks(), Clicks{});
}

// The radio button uses Space itself: it becomes checked, the other one of the pair is unchecked,
// and no bitmap button is clicked.
TEST_F(DefaultButtonChoiceTest, SpaceChecksTheFocusedRadioButton) {
    auto* second = qobject_cast<QRadioButton*>(Control("RadioButton2"));
    second->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_Space);
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(qobject_cast<QRadioButton*>(Control("RadioButton1"))->isChecked());
    EXPECT_EQ(TakeClicks(), Clicks{});
}

class GridKeysTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Reach(Stage::Order2Accepted);
        Control("StringGrid1")->setFocus(Qt::TabFocusReason);
        // The grid may open its first cell's editor as it takes the focus.
        if (CellEditorHasFocus()) Press(kEnter);
        ASSERT_EQ(QApplication::focusWidget(), Control("StringGrid1"));
        // Discards the clicks recorded during the setup; the tests compare the complete list.
        TakeClicks();
    }
};

TEST_F(GridKeysTest, EnterOpensAndClosesTheCellEditorAndClicksNothing) {
    // The second round shows that the grid can open its editor again after Enter has closed it.
    for (int round = 0; round < 2; ++round) {
        Press(kEnter);
        EXPECT_TRUE(CellEditorHasFocus()) << "round " << round;
        Press(kEnter);
        EXPECT_FALSE(CellEditorHasFocus()) << "round " << round;
        EXPECT_EQ(FocusedControl(), QStringLiteral("StringGrid1"));
    }
    EXPECT_EQ(TakeClicks(), Clicks{});
    EXPECT_TRUE(Control("StringGrid1")->isVisible());
}

TEST_F(GridKeysTest, EscapeInAnOpenCellEditorDoesNothing) {
    Press(kEnter);
    ASSERT_TRUE(CellEditorHasFocus());
    // The keys go to the focused widget because the open editor, not the grid, holds the focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    Press(kEscape);
    EXPECT_TRUE(CellEditorHasFocus());
    EXPECT_TRUE(form.Window()->isVisible());
    // The typed text is already in the cell while the editor is still open, and Escape does not
    // take it back.
    EXPECT_EQ(form.StringGrid1->Cells(0, 0), "7");
    EXPECT_EQ(TakeClicks(), Clicks{});
}

TEST_F(GridKeysTest, EscapeOnTheGridExits) {
    // The setup left the editor closed, so nothing in the grid uses Escape and it reaches the
    // window, which clicks Exit.
    Press(kEscape);
    EXPECT_EQ(TakeClicks(), Clicks{"BitBtn4"});
    EXPECT_FALSE(form.Window()->isVisible());
}

// Tab leaves the grid for the next control even from an open cell editor,
// keeping what was typed.
TEST_F(GridKeysTest, TabFromAnOpenCellEditorLeavesTheGrid) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* next;
    } kLeaves[] = {{Qt::Key_Tab, Qt::NoModifier, "BitBtn4"}, {Qt::Key_Backtab, Qt::ShiftModifier, "BitBtn3"}};
    for (const auto& leave : kLeaves) {
        // The previous round ended on a button, so the grid needs the focus again before Enter can
        // open the editor.
        Control("StringGrid1")->setFocus(Qt::TabFocusReason);
        Press(kEnter);
        ASSERT_TRUE(CellEditorHasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        Press(leave.key, leave.modifiers);
        EXPECT_EQ(FocusedControl(), QString::fromLatin1(leave.next));
        EXPECT_FALSE(CellEditorHasFocus());
        // The second round starts with 4 already in the cell and expects 4 again, not 44: typing
        // in a newly opened editor replaces the old text.
        EXPECT_EQ(form.StringGrid1->Cells(0, 0), "4");
    }
}

}  // namespace
