// Solve on texts it cannot use. A text that is not a number, or a number or
// determinant beyond the double range, ends the command with an exception and
// leaves the window exactly as it was; only an unknown beyond the range comes
// after Delta has been shown.

#include <functional>

#include "tests/mainwindow/MainWindowFixture.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"
#include "SystemEntry.h"
#include "Verdicts.h"
#include "WindowState.h"

namespace {

enum class Failure { Conversion, Overflow };

// Runs a command called directly, where its exception reaches the caller, and
// checks which exception it was.
void ExpectFailure(const std::function<void()>& command, Failure failure, const std::string& message) {
    try {
        command();
        ADD_FAILURE() << "no exception; expected: " << message;
    } catch (const EConvertError& error) {
        EXPECT_EQ(failure, Failure::Conversion) << error.Message();
        EXPECT_EQ(error.Message(), message);
    } catch (const EOverflow& error) {
        EXPECT_EQ(failure, Failure::Overflow) << error.Message();
        EXPECT_EQ(error.Message(), message);
    }
}

const SystemTexts kSolvable2{{"5", "10"}, {{"2", "1"}, {"1", "3"}}};
const SystemTexts kSolvable3{{"1", "2", "3"}, {{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}};

// Order accepted and a system solved, so that the window shows results the
// failed command must leave alone.
void ShowASolution(TForm1& form, int order) {
    AcceptOrder(form, order);
    Enter(form, order == 2 ? kSolvable2 : kSolvable3);
    form.BitBtn2Click(nullptr);
    ASSERT_EQ(form.Label2->Caption(), kSolutions);
}

// The texts Solve reads, in the order it reads them.
const std::vector<std::string> kReadingOrder2{"b1", "b2", "a11", "a12", "a21", "a22"};
const std::vector<std::string> kReadingOrder3{"b1",  "b2",  "b3",  "a11", "a12", "a21",
                                              "a22", "a33", "a13", "a31", "a23", "a32"};

struct FirstBadEntry {
    int order;
    size_t position;  // in the reading order
};

void PrintTo(const FirstBadEntry& entry, std::ostream* out) {
    *out << "order " << entry.order << ", position " << entry.position;
}

class ReadingOrderTest : public MainWindowTest, public ::testing::WithParamInterface<FirstBadEntry> {};

// Every entry from the given position on holds a bad text naming the entry;
// the entries before it are good. The message quotes the first bad one read.
TEST_P(ReadingOrderTest, ReportsTheFirstBadTextInReadingOrder) {
    const auto [order, position] = GetParam();
    const std::vector<std::string>& reading = order == 2 ? kReadingOrder2 : kReadingOrder3;
    ShowASolution(form, order);
    for (size_t i = 0; i < reading.size(); ++i) SetEntry(form, reading[i], i < position ? "1" : reading[i] + "?");
    const WindowState before = StateOf(form);

    ExpectFailure([&] { form.BitBtn2Click(nullptr); }, Failure::Conversion, NotAFloat(reading[position] + "?"));

    EXPECT_EQ(StateOf(form), before);
}

std::vector<FirstBadEntry> EveryPosition() {
    std::vector<FirstBadEntry> positions;
    for (size_t i = 0; i < kReadingOrder2.size(); ++i) positions.push_back({2, i});
    for (size_t i = 0; i < kReadingOrder3.size(); ++i) positions.push_back({3, i});
    return positions;
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ReadingOrderTest, ::testing::ValuesIn(EveryPosition()), [](const auto& info) {
    const std::vector<std::string>& reading = info.param.order == 2 ? kReadingOrder2 : kReadingOrder3;
    return "Order" + std::to_string(info.param.order) + "_" + reading[info.param.position];
});

struct FailureCase {
    const char* name;
    int order;
    std::vector<std::pair<std::string, std::string>> entries;  // changed after a solution
    Failure failure;
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const FailureCase kFailures[] = {
    {"EmptyCell", 2, {{"a11", ""}}, Failure::Conversion, NotAFloat("")},
    {"OneSpaceCell", 2, {{"a21", " "}}, Failure::Conversion, NotAFloat(" ")},
    {"CommaWithDotSeparator", 2, {{"a22", "1,5"}}, Failure::Conversion, NotAFloat("1,5")},
    {"WordInField", 3, {{"b3", "x"}}, Failure::Conversion, NotAFloat("x")},
    // An exponent digit left unread makes the text invalid rather than huge.
    {"ExponentTooLongToRead", 2, {{"b1", "1E5000"}}, Failure::Conversion, NotAFloat("1E5000")},
    {"EntryAboveDoubleRange", 2, {{"b1", "1E400"}}, Failure::Overflow, kOverflow},
    {"NegativeEntryAboveDoubleRange", 3, {{"a32", "-2e308"}}, Failure::Overflow, kOverflow},
    {"Order2DeterminantAboveDoubleRange",
     2,
     {{"a11", "1E200"}, {"a12", "0"}, {"a21", "0"}, {"a22", "1E200"}},
     Failure::Overflow,
     kOverflow},
    // Delta = 1E10 is fine, DeltaX = 1E310 is not: Delta is not shown either.
    {"Order2AuxiliaryDeterminantAboveDoubleRange",
     2,
     {{"b1", "1E300"}, {"a11", "1"}, {"a12", "0"}, {"a21", "0"}, {"a22", "1E10"}},
     Failure::Overflow,
     kOverflow},
    {"Order3DeterminantAboveDoubleRange",
     3,
     {{"a11", "1E120"}, {"a22", "1E120"}, {"a33", "1E120"}},
     Failure::Overflow,
     kOverflow},
};

class FailedSolveTest : public MainWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSolveTest, FailsAndLeavesTheWindowExactlyAsItWas) {
    const FailureCase& c = GetParam();
    ShowASolution(form, c.order);
    for (const auto& [entry, text] : c.entries) SetEntry(form, entry, text);
    const WindowState before = StateOf(form);

    ExpectFailure([&] { form.BitBtn2Click(nullptr); }, c.failure, c.message);

    EXPECT_EQ(StateOf(form), before);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FailedSolveTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

using SolveFailureTest = MainWindowTest;

TEST_F(SolveFailureTest, DotIsRejectedWhenTheSeparatorIsComma) {
    rtl::SetDecimalSeparator(',');
    ShowASolution(form, 2);
    SetEntry(form, "a11", "1.5");
    const WindowState before = StateOf(form);

    ExpectFailure([&] { form.BitBtn2Click(nullptr); }, Failure::Conversion, NotAFloat("1.5"));

    EXPECT_EQ(StateOf(form), before);
}

// Delta = 1E-320 (a subnormal, not zero) and DeltaX = 1: x = 1E320 cannot be
// stored. Delta is on view by then; the verdict and unknowns are the earlier
// solution's.
TEST_F(SolveFailureTest, UnknownAboveDoubleRangeLeavesOnlyDeltaChanged) {
    ShowASolution(form, 2);
    Enter(form, {{"1E160", "1E160"}, {{"1E-160", "0"}, {"0", "1E-160"}}});
    WindowState expected = StateOf(form);

    ExpectFailure([&] { form.BitBtn2Click(nullptr); }, Failure::Overflow, kOverflow);

    expected["Edit7"].text = "9.99988867182683E-321";
    EXPECT_EQ(StateOf(form), expected);
}

TEST_F(SolveFailureTest, UnknownAboveDoubleRangeAfterAcceptShowsDeltaOnly) {
    AcceptOrder(form, 2);
    Enter(form, {{"1E160", "1E160"}, {{"1E-160", "0"}, {"0", "1E-160"}}});
    WindowState expected = StateOf(form);

    ExpectFailure([&] { form.BitBtn2Click(nullptr); }, Failure::Overflow, kOverflow);

    expected["Label6"].visible = true;
    expected["Edit7"].visible = true;
    expected["Edit7"].text = "9.99988867182683E-321";
    EXPECT_EQ(StateOf(form), expected);
}

}  // namespace
