// Choosing and confirming the order by real clicks: which controls the user
// can operate in each state, what Accept shows, hides and keeps, and what the
// grid keeps of cells that fall outside it.

#include <QTableView>
#include <functional>

#include "tests/mainwindow/MainWindowFixture.h"
#include "SystemEntry.h"
#include "Verdicts.h"
#include "WindowState.h"

namespace {

// With the identity matrix each unknown equals its right-hand side, so a solve gives 1, 2, 3. The
// upper-left 2x2 part is an identity too, so the same entries also solve as order 2, giving 1 and
// 2.
const SystemTexts kIdentity3{{"1", "2", "3"}, {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}};
// Each coefficient spells its own row and column, "23" being row 2, column 3, so a text that turns
// up in the wrong cell cannot match.
const SystemTexts kNine{{"10", "20", "30"}, {{"11", "12", "13"}, {"21", "22", "23"}, {"31", "32", "33"}}};
// Delta = 2*3 - 1*1 = 5, x = (5*3 - 1*10) / 5 = 1, y = (2*10 - 1*5) / 5 = 3.
const SystemTexts kUnique2{{"5", "10"}, {{"2", "1"}, {"1", "3"}}};

// Height comes before width, and the shapes below are written by position: {2, 2, 60, 135} is 60
// high and 135 wide.
struct GridShape {
    int cols, rows, height, width;
    bool operator==(const GridShape&) const = default;
};

GridShape ShapeOf(const ui::TStringGrid* grid) {
    return {grid->ColCount(), grid->RowCount(), grid->Height(), grid->Width()};
}

// The grid's recorded state after Accept gives it another order: the same
// texts, the new size.
ControlState Resized(ControlState grid, GridShape shape) {
    // Relies on GridText starting with "<cols>x<rows>" in one digit each: "3x3: [1|0|0]..."
    // becomes "2x2: [1|0|0]...", with the cell texts untouched.
    grid.text.replace(0, 3, std::to_string(shape.cols) + "x" + std::to_string(shape.rows));
    grid.height = shape.height;
    grid.width = shape.width;
    return grid;
}

// What the grid puts on screen for a cell: its model's text, not the store.
QString Displayed(const ui::TStringGrid* grid, int col, int row) {
    // The model takes the row first, while Cells and SetCells take the column first.
    return grid->View()->model()->index(row, col).data().toString();
}

struct ScreenCase {
    const char* state;
    std::function<void(TForm1&)> reach;  // by clicks and typing
    std::set<std::string> usable;
    std::set<std::string> labels;
    std::optional<GridShape> grid;  // none while hidden
};

void PrintTo(const ScreenCase& c, std::ostream* out) { *out << c.state; }

// Must stay above kScreens, which copies it while being initialized: within one source file such
// objects are initialized in the order of their definitions.
const std::set<std::string> kStartControls{"RadioButton1", "RadioButton2", "BitBtn1", "BitBtn4", "BitBtn5", "BitBtn6"};

std::set<std::string> StartControlsWith(std::initializer_list<const char*> more) {
    std::set<std::string> controls = kStartControls;
    controls.insert(more.begin(), more.end());
    return controls;
}

// Result fields Edit4 to Edit7 count as usable once solved, because UsableControls asks only
// whether a field is visible and enabled.
const ScreenCase kScreens[] = {
    {"Start", [](TForm1&) {}, kStartControls, {"Label1", "Label2"}, std::nullopt},
    {"Order2Confirmed",
     [](TForm1& form) { AcceptOrder(form, 2); },
     StartControlsWith({"BitBtn2", "BitBtn3", "StringGrid1", "Edit1", "Edit2"}),
     {"Label1", "Label2"},
     GridShape{2, 2, 60, 135}},
    {"Order3Confirmed",
     [](TForm1& form) { AcceptOrder(form, 3); },
     StartControlsWith({"BitBtn2", "BitBtn3", "StringGrid1", "Edit1", "Edit2", "Edit3"}),
     {"Label1", "Label2"},
     GridShape{3, 3, 90, 200}},
    {"Order3Solved",
     [](TForm1& form) {
         AcceptOrder(form, 3);
         EnterByTyping(form, kIdentity3);
         Click(form.BitBtn2);
     },
     StartControlsWith({"BitBtn2", "BitBtn3", "StringGrid1", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6",
                        "Edit7"}),
     {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"},
     GridShape{3, 3, 90, 200}},
};

class ScreenStateTest : public MainWindowTest, public ::testing::WithParamInterface<ScreenCase> {};

// Whole sets are compared, so a control that is offered but not listed fails the case just as a
// missing one does.
TEST_P(ScreenStateTest, OffersExactlyTheControlsOfTheState) {
    const ScreenCase& c = GetParam();
    c.reach(form);
    EXPECT_EQ(UsableControls(form), c.usable);
    EXPECT_EQ(ShownLabels(form), c.labels);
    EXPECT_EQ(form.StringGrid1->Visible(), c.grid.has_value());
    // The size of a hidden grid is left unchecked.
    if (c.grid) {
        EXPECT_EQ(ShapeOf(form.StringGrid1), *c.grid);
    }
}

// The state becomes part of the test's name, so it must be unique in the table and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(MainWindow, ScreenStateTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.state); });

using OrderTest = MainWindowTest;

TEST_F(OrderTest, StartsWithEmptyVerdictAndEmptyEntries) {
    EXPECT_EQ(form.Label2->Caption(), "");
    for (const ui::TEdit* field : {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7})
        EXPECT_EQ(field->Text(), "") << field->Name();
    EXPECT_TRUE(form.RadioButton1->Checked());
    EXPECT_FALSE(form.RadioButton2->Checked());
}

// Only the visibility of the results changes: every text stays.
WindowState WithResultsHidden(WindowState state) {
    // The names must match those StateOf records: operator[] would add an entry for an unknown
    // name, and the comparison would then fail.
    for (const char* result : {"Label3", "Label4", "Label5", "Label6", "Edit4", "Edit5", "Edit6", "Edit7"})
        state[result].visible = false;
    return state;
}

// The expected state is the snapshot taken after the solve plus the listed changes, so any other
// difference in a recorded control fails the test.
TEST_F(OrderTest, AcceptingOrder2AfterAnOrder3SolveHidesEveryResultButKeepsTheVerdict) {
    AcceptOrder(form, 3);
    EnterByTyping(form, kIdentity3);
    Click(form.BitBtn2);
    ASSERT_EQ(form.Label2->Caption(), kSolutions);
    WindowState expected = WithResultsHidden(StateOf(form));

    AcceptOrder(form, 2);

    expected["RadioButton1"].checked = true;
    expected["RadioButton2"].checked = false;
    expected["Edit3"].visible = false;
    // The text still lists all nine coefficients, since GridText reads three rows and columns
    // whatever the grid's size.
    expected["StringGrid1"] = Resized(expected["StringGrid1"], {2, 2, 60, 135});
    EXPECT_EQ(StateOf(form), expected);
}

TEST_F(OrderTest, AcceptingOrder3KeepsDeltaOnViewAndHidesTheUnknowns) {
    AcceptOrder(form, 2);
    EnterByTyping(form, kUnique2);
    Click(form.BitBtn2);
    ASSERT_EQ(form.Edit7->Text(), "5");
    const WindowState solved = StateOf(form);

    AcceptOrder(form, 3);

    WindowState expected = WithResultsHidden(solved);
    // WithResultsHidden also hid Delta and its label; both are put back from the snapshot, which
    // leaves only the unknowns hidden.
    expected["Label6"] = solved.at("Label6");
    expected["Edit7"] = solved.at("Edit7");
    expected["RadioButton1"].checked = false;
    expected["RadioButton2"].checked = true;
    expected["Edit3"].visible = true;
    expected["StringGrid1"] = Resized(expected["StringGrid1"], {3, 3, 90, 200});
    EXPECT_EQ(StateOf(form), expected);
}

TEST_F(OrderTest, ChangingTheRadioWithoutAcceptChangesNothingButTheNextSolveFollowsIt) {
    // Nine coefficients entered on 3x3, then order 2 solved on the 2x2 part:
    // Edit3 and the third row and column are out of sight but kept.
    AcceptOrder(form, 3);
    EnterByTyping(form, kIdentity3);
    AcceptOrder(form, 2);
    // Nothing is retyped: the 2x2 part of the identity with b = 1, 2 gives y = 2, checked next.
    Click(form.BitBtn2);
    ASSERT_EQ(form.Edit5->Text(), "2");
    ASSERT_FALSE(form.Edit6->Visible());
    WindowState expected = StateOf(form);

    // Only the radio button is clicked, not BitBtn1, so the grid stays 2x2 while the chosen order
    // is already 3.
    Choose(form.RadioButton2);

    expected["RadioButton1"].checked = false;
    expected["RadioButton2"].checked = true;
    EXPECT_EQ(StateOf(form), expected);

    // This solve has order 3 and uses the entries that are out of sight: the third equation is z =
    // 3, from Edit3 and the third row.
    Click(form.BitBtn2);

    EXPECT_EQ(form.Label2->Caption(), kSolutions);
    EXPECT_TRUE(form.Label5->Visible());
    EXPECT_TRUE(form.Edit6->Visible());
    EXPECT_EQ(form.Edit6->Text(), "3");
    EXPECT_FALSE(form.Edit3->Visible()) << "Solve shows no entries";
    // The parentheses around GridShape keep the macro from splitting its braces at the commas.
    EXPECT_EQ(ShapeOf(form.StringGrid1), (GridShape{2, 2, 60, 135})) << "Solve leaves the grid as accepted";
}

TEST_F(OrderTest, GridShowsTheNineCoefficientsAgainWhenItGrowsBack) {
    AcceptOrder(form, 3);
    EnterByTyping(form, kNine);
    AcceptOrder(form, 2);
    // Shows that the model really dropped the third column, so finding its texts below means they
    // were brought back.
    ASSERT_EQ(form.StringGrid1->View()->model()->columnCount(), 2);

    AcceptOrder(form, 3);

    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_EQ(Displayed(form.StringGrid1, col, row), QString::fromStdString(kNine.rows[row][col]))
                << "cell " << col << "," << row;
    EXPECT_EQ(form.Edit3->Text(), "30");
}

TEST_F(OrderTest, ClearOn2x2BlanksOnlyItsFourCells) {
    AcceptOrder(form, 3);
    EnterByTyping(form, kNine);
    AcceptOrder(form, 2);
    WindowState expected = StateOf(form);

    Click(form.BitBtn3);

    // Cleared cells hold one space, not an empty text. Column 3 and row 3 keep their coefficients,
    // and the right-hand sides stay as well because the whole state is compared.
    expected["StringGrid1"].text = "2x2: [ | |13] [ | |23] [31|32|33]";
    EXPECT_EQ(StateOf(form), expected);
}

TEST_F(OrderTest, SolveRightAfterClearFailsOnTheFirstCell) {
    AcceptOrder(form, 2);
    EnterByTyping(form, kUnique2);
    Click(form.BitBtn3);
    const WindowState cleared = StateOf(form);

    Click(form.BitBtn2);

    // The quoted text is the single space that Clear leaves in a cell.
    ExpectErrorBox(NotAFloat(" ") + ".");
    EXPECT_EQ(StateOf(form), cleared);
}

}  // namespace
