// Tab and Shift+Tab walk the visible, enabled tab stops by tab order and wrap;
// of two exclusive radio buttons only the checked one is a stop. The default
// frame follows the focus.

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/TestProductFolder.h"

namespace {

struct TabCycle {
    Stage stage;
    QStringList stops;  // one full round, from the first stop
};

const TabCycle kTabCycles[] = {
    {Stage::Started, {"RadioButton1", "BitBtn1", "BitBtn4", "BitBtn5", "BitBtn6"}},
    {Stage::Order2Accepted,
     {"RadioButton1", "BitBtn1", "BitBtn2", "BitBtn3", "StringGrid1", "BitBtn4", "BitBtn5", "BitBtn6", "Edit1",
      "Edit2"}},
    {Stage::Order3Accepted,
     {"RadioButton2", "BitBtn1", "BitBtn2", "BitBtn3", "StringGrid1", "BitBtn4", "BitBtn5", "BitBtn6", "Edit1",
      "Edit2", "Edit3"}},
    {Stage::Order2Solved,
     {"RadioButton1", "BitBtn1", "BitBtn2", "BitBtn3", "StringGrid1", "BitBtn4", "BitBtn5", "BitBtn6", "Edit1",
      "Edit2", "Edit4", "Edit5", "Edit7"}},
};

void PrintTo(const TabCycle& cycle, std::ostream* out) { *out << StageName(cycle.stage); }

class TabOrderTest : public MainWindowTest, public ::testing::WithParamInterface<TabCycle> {
protected:
    // Where the focus lands on each of a whole round of presses.
    QStringList Walk(int key, Qt::KeyboardModifiers modifiers, int presses) {
        QStringList visited;
        for (int i = 0; i < presses; ++i) {
            Press(key, modifiers);
            visited << FocusedControl();
        }
        return visited;
    }
};

// The walk starts from Accept, so the radio buttons are reached only by Tab:
// the stop is the checked one, whichever had the focus before.
TEST_P(TabOrderTest, TabAndShiftTabVisitEveryUsableStopAndWrap) {
    const TabCycle& cycle = GetParam();
    Reach(cycle.stage);
    const int round = int(cycle.stops.size());
    ASSERT_EQ(cycle.stops[1], QStringLiteral("BitBtn1"));
    Control("BitBtn1")->setFocus(Qt::OtherFocusReason);

    QStringList forward = cycle.stops.mid(2);
    forward << cycle.stops.mid(0, 2);
    EXPECT_EQ(Walk(Qt::Key_Tab, Qt::NoModifier, round), forward);

    QStringList backward{cycle.stops[0]};
    for (int i = round - 1; i >= 1; --i) backward << cycle.stops[i];
    // The keyboard sends Shift+Tab as Backtab.
    EXPECT_EQ(Walk(Qt::Key_Backtab, Qt::ShiftModifier, round), backward);
}

INSTANTIATE_TEST_SUITE_P(Stages, TabOrderTest, ::testing::ValuesIn(kTabCycles),
                         [](const auto& info) {
                             std::string name = StageName(info.param.stage);
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

using FocusTest = MainWindowTest;

TEST_F(FocusTest, ShownWindowFocusesTheFirstRadioButton) {
    EXPECT_EQ(QApplication::focusWidget(), Control("RadioButton1"));
}

// An arrow key moves the check and the focus together; the tab stop follows.
TEST_F(FocusTest, ArrowKeyMovesTheCheckAndTheTabStop) {
    Press(Qt::Key_Down);
    EXPECT_EQ(FocusedControl(), QStringLiteral("RadioButton2"));
    EXPECT_TRUE(form.RadioButton2->Checked());
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), QStringLiteral("BitBtn1"));
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedControl(), QStringLiteral("RadioButton2"));
    Press(Qt::Key_Up);
    EXPECT_EQ(FocusedControl(), QStringLiteral("RadioButton1"));
    EXPECT_TRUE(form.RadioButton1->Checked());
}

// Past either end of the radio buttons an arrow key goes on through the tab
// order, leaving the check where it is.
TEST_F(FocusTest, ArrowKeysLeaveTheRadioButtonsAtEitherEnd) {
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
        bool secondChecked;
    } kCases[] = {
        {"RadioButton2", Qt::Key_Down, "BitBtn1", true},
        {"RadioButton2", Qt::Key_Right, "BitBtn1", true},
        {"RadioButton1", Qt::Key_Up, "BitBtn6", false},  // wraps to the last tab stop
        {"RadioButton1", Qt::Key_Left, "BitBtn6", false},
    };
    for (const auto& c : kCases) {
        (std::string(c.from) == "RadioButton2" ? form.RadioButton2 : form.RadioButton1)->SetChecked(true);
        Control(c.from)->setFocus(Qt::TabFocusReason);
        Press(c.key);
        EXPECT_EQ(FocusedControl(), QString::fromLatin1(c.to)) << c.from << " key " << c.key;
        EXPECT_EQ(form.RadioButton2->Checked(), c.secondChecked) << c.from << " key " << c.key;
    }
}

// A window shown with its second radio button checked starts there: the
// unchecked first one is no tab stop.
TEST(FirstFocusTest, ShownWindowFocusesTheCheckedRadioButton) {
    TForm1 form{kTestProductFolder};
    form.RadioButton2->SetChecked(true);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    EXPECT_EQ(QApplication::focusWidget(), form.RadioButton2->Widget());
}

// Both OK buttons, Accept and Solve (while disabled too), show the default
// frame unless a bitmap button has the focus; then only that one shows it.
TEST_F(FocusTest, DefaultFrameFollowsTheFocus) {
    const QStringList kButtons = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};
    const auto framed = [&] {
        QStringList shown;
        for (const QString& name : kButtons)
            if (qobject_cast<QPushButton*>(Control(name))->isDefault()) shown << name;
        return shown;
    };
    EXPECT_EQ(framed(), QStringList({"BitBtn1", "BitBtn2"})) << "at start, Solve disabled";

    Reach(Stage::Order2Accepted);
    const struct {
        const char* focus;
        QStringList framed;
    } kFrames[] = {
        {"RadioButton1", {"BitBtn1", "BitBtn2"}}, {"Edit1", {"BitBtn1", "BitBtn2"}},
        {"StringGrid1", {"BitBtn1", "BitBtn2"}},  {"BitBtn1", {"BitBtn1"}},
        {"BitBtn2", {"BitBtn2"}},                 {"BitBtn3", {"BitBtn3"}},
        {"BitBtn4", {"BitBtn4"}},                 {"Edit2", {"BitBtn1", "BitBtn2"}},
    };
    for (const auto& expected : kFrames) {
        Control(expected.focus)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(framed(), expected.framed) << "focus on " << expected.focus;
    }
}

}  // namespace

