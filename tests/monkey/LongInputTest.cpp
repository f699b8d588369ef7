// Texts of a million characters in a cell: Solve reads them as any other
// text, and the window paints them. How long each takes is printed, not
// checked (bench/ holds the timings that matter).

#include <QImage>
#include <QPixmap>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "app/frame/ErrorBox.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/ErrorMessages.h"

namespace {

// 1 << 20 is 1,048,576 characters. Some rows add a few to it: "exponent digits" is 1,048,578 long
// with its "1E".
constexpr size_t kMegabyte = 1 << 20;

// Runs `work` once, on the calling thread. The steady clock never steps back, so a change of the
// system time cannot spoil a reading.
double MillisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `make` is a function so that a megabyte string is built only when its test runs, not for the
// whole table at program start. `isNumber` picks which outcome the test expects.
struct LongText {
    const char* name;
    std::function<std::string()> make;
    bool isNumber;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const LongText& text, std::ostream* out) { *out << text.name; }

// Appends whole pieces, then cuts the surplus; the reserve leaves room for it. Ten digits to
// 1,048,576 take 104,858 pieces, or 1,048,580 characters, of which the last 4 go. `piece` must not
// be empty, or the loop never ends.
std::string Repeated(const std::string& piece, size_t length) {
    std::string text;
    text.reserve(length + piece.size());
    while (text.size() < length) text += piece;
    text.resize(length);
    return text;
}

const LongText kLongTexts[] = {
    // Beyond the extended range before any exponent could bring it back.
    {"digits", [] { return Repeated("1234567890", kMegabyte); }, false},
    {"Cyrillic", [] { return Repeated("\xD0\xEE\xE7\xE2'\xFF\xE7\xEE\xEA ", kMegabyte); }, false},
    {"exponent digits", [] { return "1E" + Repeated("7", kMegabyte); }, false},
    {"tail of junk", [] { return Repeated(" ", kMegabyte) + "5x"; }, false},
    // Long, yet numbers: a million fraction digits, a million spaces.
    {"fraction digits", [] { return "0." + Repeated("0", kMegabyte) + "1"; }, true},
    {"spaces around", [] { return Repeated(" ", kMegabyte / 2) + "-2" + Repeated(" ", kMegabyte / 2); }, true},
};

class LongInputTest : public MainWindowTest, public ::testing::WithParamInterface<LongText> {
protected:
    // Order 2 accepted, every other text a plain number.
    void AcceptOrder2WithNumbers() {
        AcceptOrder(form, 2);
        Enter(form, {{"1", "2"}, {{"1", "0"}, {"0", "1"}}});
    }
};

TEST_P(LongInputTest, SolveReadsAMillionCharacterCellLikeAnyOther) {
    const std::string text = GetParam().make();
    AcceptOrder2WithNumbers();
    // Set after the helper, so that its plain numbers do not replace the long text.
    form.StringGrid1->SetCells(1, 1, text);

    const double solveMs = MillisecondsOf([&] { QTest::mouseClick(form.BitBtn2->Widget(), Qt::LeftButton); });
    // grab() paints before it returns, so the timing covers the painting; update() would only
    // schedule it.
    const double paintMs = MillisecondsOf([&] { EXPECT_FALSE(form.Window()->grab().isNull()); });
    std::printf("%s, %zu characters: Solve %.1f ms, painting the window %.1f ms\n", GetParam().name, text.size(),
                solveMs, paintMs);

    const std::vector<std::string> boxes = errorBoxes_.Take();
    EXPECT_EQ(boxes.size(), guardReports_) << "an exception got past the handler guard";
    if (GetParam().isNumber) {
        // The streamed part is evaluated only when the check fails, so front() is never called on
        // an empty vector.
        EXPECT_TRUE(boxes.empty()) << boxes.front().substr(0, 200);
        EXPECT_TRUE(form.Edit7->Visible());
        return;
    }
    // Fatal, because front() below needs a box.
    ASSERT_EQ(boxes.size(), 1u);
    const std::string message = NotAFloat(text);
    // Compared inside EXPECT_TRUE because EXPECT_EQ would print both megabyte strings on a
    // mismatch.
    EXPECT_TRUE(lastGuardReport_ == message) << "the message does not quote the whole text";
    EXPECT_EQ(boxes.front(), frame::ErrorBoxText(message));
    EXPECT_FALSE(form.Edit7->Visible()) << "a failed read showed a result";
}

// Test names may hold only letters, digits and underscores, so "tail of junk" becomes
// "tail_of_junk". Names must stay distinct after this.
INSTANTIATE_TEST_SUITE_P(Texts, LongInputTest, ::testing::ValuesIn(kLongTexts),
                         [](const ::testing::TestParamInfo<LongText>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

// A million characters in a visible cell, in a field, and in a cell's open
// editor: the window still paints.
class LongTextPaintingTest : public MainWindowTest {
protected:
    double PaintMilliseconds() {
        QImage painted;
        const double ms = MillisecondsOf([&] { painted = form.Window()->grab().toImage(); });
        EXPECT_FALSE(painted.isNull());
        return ms;
    }
};

TEST_F(LongTextPaintingTest, WindowPaintsCellsAndFieldsHoldingLongTexts) {
    QTest::mouseClick(form.BitBtn1->Widget(), Qt::LeftButton);
    const double plainMs = PaintMilliseconds();

    const std::string megabyte = Repeated("9876543210", kMegabyte);
    form.StringGrid1->SetCells(0, 0, megabyte);
    const double cellMs = PaintMilliseconds();

    // The cell is short again, so the next timing shows the cost of the field alone.
    form.StringGrid1->SetCells(0, 0, "1");
    form.Edit1->SetText(megabyte);
    EXPECT_EQ(form.Edit1->Text(), megabyte) << "a field has no length limit";
    const double fieldMs = PaintMilliseconds();

    // Edit1 keeps its megabyte, so the last painting includes the long field as well as the open
    // editor.
    form.StringGrid1->SetCells(0, 0, megabyte);
    QTableView* grid = form.StringGrid1->View();
    // visualRect() gives viewport coordinates, which is why the click goes to the viewport and not
    // to the view.
    const QRect cell = grid->visualRect(grid->model()->index(0, 0));
    const double openEditorMs = MillisecondsOf(
        [&] { QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center()); });
    const double editorMs = PaintMilliseconds();

    std::printf("painting the window: plain %.1f ms, with a 1 MB cell %.1f ms, with a 1 MB field %.1f ms; "
                "opening the 1 MB cell's editor %.1f ms, painting with it open %.1f ms\n",
                plainMs, cellMs, fieldMs, openEditorMs, editorMs);
    EXPECT_EQ(errorBoxes_.Total(), 0u);
}

}  // namespace
