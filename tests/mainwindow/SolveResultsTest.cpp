// What Solve shows for a system it can read: the main determinant, the
// verdict, and the unknowns exactly when there is one solution. Each case runs
// twice: right after Accept, and over a window still showing the three
// unknowns of an earlier order-3 solution (with only the radio button changed,
// as Solve reads the order from it), so no unknown of an earlier solve may
// stay on view.

#include "tests/mainwindow/MainWindowFixture.h"
#include "rtl/DecimalSeparator.h"
#include "SystemEntry.h"
#include "Verdicts.h"

namespace {

struct SolveCase {
    const char* name;
    SystemTexts system;
    std::string delta;
    std::string verdict;
    std::vector<std::string> unknowns;  // none shown when empty
};

void PrintTo(const SolveCase& c, std::ostream* out) { *out << c.name; }

const SolveCase kSolveCases[] = {
    {"Order2Unique", {{"5", "10"}, {{"2", "1"}, {"1", "3"}}}, "5", kSolutions, {"1", "3"}},
    {"Order2NegativeDelta", {{"1", "1"}, {{"1", "2"}, {"3", "4"}}}, "-2", kSolutions, {"-1", "1"}},
    // 0 / -2 is a negative zero, shown as "0".
    {"Order2HomogeneousNegativeDelta", {{"0", "0"}, {{"1", "2"}, {"3", "4"}}}, "-2", kSolutions, {"0", "0"}},
    {"Order2Fractions", {{"1", "1"}, {{"2", "0"}, {"0", "4"}}}, "8", kSolutions, {"0.5", "0.25"}},
    {"Order2ParallelLines", {{"1", "2"}, {{"1", "1"}, {"1", "1"}}}, "0", kNoSolutions, {}},
    {"Order2SameLineTwice", {{"1", "2"}, {{"1", "1"}, {"2", "2"}}}, "0", kInfinitelyManySolutions, {}},
    // DeltaX = 0 but DeltaY = 1: one non-zero auxiliary determinant decides.
    {"Order2OneAuxiliaryNonZero", {{"1", "2"}, {{"1", "0"}, {"1", "0"}}}, "0", kNoSolutions, {}},
    // 0x + 0y = 1: every determinant is zero, yet there is no solution.
    {"Order2ZeroMatrixInconsistent", {{"1", "2"}, {{"0", "0"}, {"0", "0"}}}, "0", kNoSolutions, {}},
    {"Order2ZeroMatrixHomogeneous", {{"0", "0"}, {{"0", "0"}, {"0", "0"}}}, "0", kInfinitelyManySolutions, {}},
    // 1E-200 squared is below the double range: Delta is stored as 0.
    {"Order2DeltaBelowDoubleRange", {{"1", "1"}, {{"1E-200", "0"}, {"0", "1E-200"}}}, "0", kNoSolutions, {}},
    // Products and sums in the extended format: in doubles Delta would read
    // -0.172799999999999, DeltaX 0.883199999999999, DeltaY -0.709400000000002.
    {"Order2ExtendedProducts", {{"4.22", "-6.10"}, {{"-3.91", "-3.84"}, {"5.82", "5.76"}}}, "-0.1728", kSolutions,
     {"-5.11111111111112", "4.10532407407408"}},
    // The six terms of each determinant added left to right in their written
    // order, each product left to right: any other order changes the last
    // digit of Delta (-9.19215000000001 when the positive and the negative
    // terms are summed apart) or the rounding residues that stand for the
    // zero determinants of b equal to a column of A.
    {"Order3TermOrderWithBTheFirstColumn",
     {{"5.65", "-5.37", "6.2"}, {{"5.65", "-5.99", "8.83"}, {"-5.37", "-4.45", "2.43"}, {"6.2", "8.91", "-6.67"}}},
     "-9.19215", kSolutions, {"1", "-1.50974340146913E-18", "3.01948680293826E-18"}},
    {"Order3TermOrderWithBTheSecondColumn",
     {{"-5.99", "-4.45", "8.91"}, {{"5.65", "-5.99", "8.83"}, {"-5.37", "-4.45", "2.43"}, {"6.2", "8.91", "-6.67"}}},
     "-9.19215", kSolutions, {"4.52923020440739E-18", "1", "-1.50974340146913E-18"}},
    {"Order3TermOrderWithBTheThirdColumn",
     {{"8.83", "2.43", "-6.67"}, {{"5.65", "-5.99", "8.83"}, {"-5.37", "-4.45", "2.43"}, {"6.2", "8.91", "-6.67"}}},
     "-9.19215", kSolutions, {"1.50974340146913E-18", "0", "1"}},
    {"Order3Identity", {{"1", "2", "3"}, {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}}, "1", kSolutions,
     {"1", "2", "3"}},
    {"Order3General",
     {{"8", "-11", "-3"}, {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}},
     "-1",
     kSolutions,
     {"2", "3", "-1"}},
    // x+y+z = 1, 2, 3: all four determinants are zero, the planes are parallel.
    {"Order3ParallelPlanes", {{"1", "2", "3"}, {{"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}}}, "0",
     kNoSolutions, {}},
    {"Order3SamePlaneThrice", {{"1", "2", "3"}, {{"1", "1", "1"}, {"2", "2", "2"}, {"3", "3", "3"}}}, "0",
     kInfinitelyManySolutions, {}},
    // DeltaX = DeltaZ = 0, DeltaY = 1.
    {"Order3OneAuxiliaryNonZero", {{"1", "2", "3"}, {{"1", "0", "0"}, {"1", "0", "0"}, {"0", "0", "1"}}}, "0",
     kNoSolutions, {}},
    // x = 1, y = 2, x + y = 3: a line of solutions, z free.
    {"Order3PlanesThroughALine", {{"1", "2", "3"}, {{"1", "0", "0"}, {"0", "1", "0"}, {"1", "1", "0"}}}, "0",
     kInfinitelyManySolutions, {}},
    {"Order3ZeroMatrixInconsistent", {{"0", "0", "1"}, {{"0", "0", "0"}, {"0", "0", "0"}, {"0", "0", "0"}}}, "0",
     kNoSolutions, {}},
};

enum class Before { Accept, Order3Solution };

void PrintTo(Before before, std::ostream* out) {
    *out << (before == Before::Accept ? "after Accept" : "over an order-3 solution");
}

class SolveResultTest : public MainWindowTest, public ::testing::WithParamInterface<std::tuple<SolveCase, Before>> {
protected:
    void ShowAnOrder3Solution() {
        AcceptOrder(form, 3);
        Enter(form, {{"7", "8", "9"}, {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}});
        form.BitBtn2Click(nullptr);
        ASSERT_EQ(form.Edit6->Text(), "9");
    }
};

TEST_P(SolveResultTest, ShowsDeltaVerdictAndOnlyThisSolvesUnknowns) {
    const auto& [c, before] = GetParam();
    const int order = int(c.system.b.size());
    if (before == Before::Accept) {
        AcceptOrder(form, order);
    } else {
        ShowAnOrder3Solution();
        (order == 2 ? form.RadioButton1 : form.RadioButton2)->SetChecked(true);
    }
    Enter(form, c.system);

    form.BitBtn2Click(nullptr);

    EXPECT_TRUE(form.Label6->Visible());
    EXPECT_TRUE(form.Edit7->Visible());
    EXPECT_EQ(form.Edit7->Text(), c.delta);
    EXPECT_EQ(form.Label2->Caption(), c.verdict);
    const ui::TLabel* captions[] = {form.Label3, form.Label4, form.Label5};
    const ui::TEdit* fields[] = {form.Edit4, form.Edit5, form.Edit6};
    for (size_t i = 0; i < 3; ++i) {
        const bool shown = i < c.unknowns.size();
        EXPECT_EQ(captions[i]->Visible(), shown) << captions[i]->Name();
        EXPECT_EQ(fields[i]->Visible(), shown) << fields[i]->Name();
        if (shown) {
            EXPECT_EQ(fields[i]->Text(), c.unknowns[i]) << fields[i]->Name();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MainWindow, SolveResultTest,
                         ::testing::Combine(::testing::ValuesIn(kSolveCases),
                                            ::testing::Values(Before::Accept, Before::Order3Solution)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Before::Accept ? "_AfterAccept"
                                                                               : "_OverOrder3Solution");
                         });

using DecimalCommaTest = MainWindowTest;

TEST_F(DecimalCommaTest, ReadsAndWritesNumbersWithTheUsersSeparator) {
    rtl::SetDecimalSeparator(',');
    AcceptOrder(form, 2);
    Enter(form, {{"1", "1"}, {{"1,5", "0"}, {"0", "3"}}});

    form.BitBtn2Click(nullptr);

    EXPECT_EQ(form.Edit7->Text(), "4,5");
    EXPECT_EQ(form.Edit4->Text(), "0,666666666666667");
    EXPECT_EQ(form.Edit5->Text(), "0,333333333333333");
}

}  // namespace
