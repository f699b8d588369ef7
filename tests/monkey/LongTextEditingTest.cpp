// Editing a text of two megabytes in a field and in a cell's open editor,
// by keys as a person edits: every edit lands at its place in the whole text,
// far beyond what is shown, and undo brings back the text as it was.

#include <QKeySequence>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

#include "tests/mainwindow/MainWindowFixture.h"

namespace {

// 1,048,576, so the whole text is 2,097,153 bytes with the space.
constexpr size_t kHalf = 1 << 20;

// Two long words: a million "1"s, a space, a million "2"s. Ctrl+Right from
// the start lands on the second word, in the middle of the text.
const std::string& LongText() {
    // Built once on first use and shared by reference. The expected functions take their string by
    // value, so editing that copy leaves this one whole for the next case.
    static const std::string text = std::string(kHalf, '1') + " " + std::string(kHalf, '2');
    return text;
}
// The "1"s fill indices 0 to kHalf - 1 and the space sits at kHalf, so a substr(0, kMiddle) keeps
// the space and a substr(kMiddle) is the "2"s alone.
constexpr size_t kMiddle = kHalf + 1;  // where the second word starts

void Key(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(widget, key, modifiers);
}

// One edit told twice: as keys sent to the widget and as the same change made to a plain string.
// The two must stay in step, since the test compares their outcomes.
struct Editing {
    const char* name;
    std::function<void(QWidget*)> keys;
    std::function<std::string(std::string)> expected;  // from the text before
};

// Must stay in the namespace of Editing, where gtest finds it by argument lookup; a failing case
// is then printed by its name.
void PrintTo(const Editing& editing, std::ostream* out) { *out << editing.name; }

const Editing kEditings[] = {
    {"typing in the middle",
     [](QWidget* w) {
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_Right, Qt::ControlModifier);
         QTest::keyClicks(w, "ab");
     },
     [](std::string t) { return t.insert(kMiddle, "ab"); }},
    {"typing before the last characters",
     [](QWidget* w) {
         Key(w, Qt::Key_End);
         // Three steps left of the end put the cursor at size - 3, where the expected text gets
         // its "x".
         for (int i = 0; i < 3; ++i) Key(w, Qt::Key_Left);
         QTest::keyClicks(w, "x");
     },
     [](std::string t) { return t.insert(t.size() - 3, "x"); }},
    {"Backspace and Delete around the middle",
     [](QWidget* w) {
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_Right, Qt::ControlModifier);
         // The first Backspace takes the space at kMiddle - 1, the second the last "1" at kMiddle
         // - 2, and Delete then takes the first "2": three characters from kMiddle - 2 on.
         Key(w, Qt::Key_Backspace);
         Key(w, Qt::Key_Backspace);
         Key(w, Qt::Key_Delete);
     },
     [](std::string t) { return t.erase(kMiddle - 2, 3); }},
    {"Delete at the start",
     [](QWidget* w) {
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_Delete);
     },
     [](std::string t) { return t.substr(1); }},
    {"Shift+End from the middle, then Delete",
     [](QWidget* w) {
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_Right, Qt::ControlModifier);
         Key(w, Qt::Key_End, Qt::ShiftModifier);
         Key(w, Qt::Key_Delete);
     },
     [](std::string t) { return t.substr(0, kMiddle); }},
    {"Ctrl+Shift+Left from the end, typing replaces the word",
     [](QWidget* w) {
         Key(w, Qt::Key_End);
         // The selection reaches back to the start of the second word and stops there, so the
         // space before it survives the typing.
         Key(w, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
         QTest::keyClicks(w, "7");
     },
     [](std::string t) { return t.substr(0, kMiddle) + "7"; }},
    {"Shift+Home from the middle, then Backspace",
     [](QWidget* w) {
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_Right, Qt::ControlModifier);
         Key(w, Qt::Key_Home, Qt::ShiftModifier);
         Key(w, Qt::Key_Backspace);
     },
     [](std::string t) { return t.substr(kMiddle); }},
    {"Ctrl+A, then typing",
     [](QWidget* w) {
         Key(w, Qt::Key_A, Qt::ControlModifier);
         QTest::keyClicks(w, "5");
     },
     [](std::string) { return std::string("5"); }},
    {"cut the second word, paste it at the start",
     [](QWidget* w) {
         Key(w, Qt::Key_End);
         Key(w, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
         // What stays is the "1"s and their space. Pasting in front gives "2"s, "1"s and a space
         // at the very end, with none between the words.
         Key(w, Qt::Key_X, Qt::ControlModifier);
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_V, Qt::ControlModifier);
     },
     [](std::string t) { return t.substr(kMiddle) + t.substr(0, kMiddle); }},
    {"undo of typing in the middle",
     [](QWidget* w) {
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_Right, Qt::ControlModifier);
         QTest::keyClicks(w, "abc");
         // A single undo has to take back all three letters, so characters typed in a row must
         // form one undo step.
         Key(w, Qt::Key_Z, Qt::ControlModifier);
     },
     [](std::string t) { return t; }},
    {"undo of selecting all and deleting",
     [](QWidget* w) {
         Key(w, Qt::Key_A, Qt::ControlModifier);
         Key(w, Qt::Key_Delete);
         Key(w, Qt::Key_Z, Qt::ControlModifier);
     },
     [](std::string t) { return t; }},
    {"undo twice, then redo once",
     [](QWidget* w) {
         Key(w, Qt::Key_Home);
         Key(w, Qt::Key_Delete);
         Key(w, Qt::Key_End);
         Key(w, Qt::Key_Backspace);
         // The first undo brings back the last character, the second the first one. Redo then
         // repeats the older edit, the Delete at the start, which leaves substr(1).
         Key(w, Qt::Key_Z, Qt::ControlModifier);
         Key(w, Qt::Key_Z, Qt::ControlModifier);
         // The platform decides which keys mean redo, so the sequence is asked for by its role.
         QTest::keySequence(w, QKeySequence::Redo);
     },
     [](std::string t) { return t.substr(1); }},
    {"typing after undo drops the redo",
     [](QWidget* w) {
         Key(w, Qt::Key_End);
         QTest::keyClicks(w, "9");
         Key(w, Qt::Key_Z, Qt::ControlModifier);
         Key(w, Qt::Key_Home);
         QTest::keyClicks(w, "4");
         // Typing "4" has thrown away the undone "9", so this redo must change nothing.
         QTest::keySequence(w, QKeySequence::Redo);
     },
     [](std::string t) { return "4" + t; }},
};

enum class Holder { Field, CellEditor };

class LongTextEditingTest : public MainWindowTest,
                            public ::testing::WithParamInterface<std::tuple<Holder, Editing>> {
protected:
    // The long text, focused for editing; the widget that takes the keys.
    QWidget* OpenForEditing(Holder holder) {
        QTest::mouseClick(form.BitBtn1->Widget(), Qt::LeftButton);
        if (holder == Holder::Field) {
            form.Edit1->SetText(LongText());
            QWidget* field = form.Edit1->Widget();
            // The click gives the field its focus. Where it puts the cursor does not matter, as
            // each editing begins with Home, End or Ctrl+A.
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(4, field->height() / 2));
            return field;
        }
        form.StringGrid1->SetCells(0, 0, LongText());
        QTableView* grid = form.StringGrid1->View();
        const QModelIndex cell = grid->model()->index(0, 0);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, grid->visualRect(cell).center());
        // Null when the click opened no editor on the cell; the test asserts on that before it
        // sends keys.
        return grid->indexWidget(cell);
    }

    // Asks the form's controls and not the editor widget. For a cell the editor is still open at
    // this point, so its edits must already have reached Cells.
    std::string HeldText(Holder holder) const {
        return holder == Holder::Field ? form.Edit1->Text() : form.StringGrid1->Cells(0, 0);
    }
};

TEST_P(LongTextEditingTest, EditLandsAtItsPlaceInTheWholeText) {
    const auto& [holder, editing] = GetParam();
    QWidget* editor = OpenForEditing(holder);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->hasFocus());
    editing.keys(editor);
    const std::string expected = editing.expected(LongText());
    const std::string held = HeldText(holder);
    // Has to stop the test on a difference: std::mismatch below walks expected for as many bytes
    // as held has, and would run past the end of a shorter one.
    ASSERT_EQ(held.size(), expected.size());
    // Compared inside EXPECT_TRUE so that a failure prints a position and not two texts of
    // megabytes.
    EXPECT_TRUE(held == expected) << "first difference at "
                                  << std::mismatch(held.begin(), held.end(), expected.begin()).first - held.begin();
    EXPECT_EQ(errorBoxes_.Total(), 0u);
}

// Two holders times thirteen editings make 26 tests.
INSTANTIATE_TEST_SUITE_P(
    Keys, LongTextEditingTest,
    ::testing::Combine(::testing::Values(Holder::Field, Holder::CellEditor), ::testing::ValuesIn(kEditings)),
    [](const ::testing::TestParamInfo<LongTextEditingTest::ParamType>& info) {
        std::string name = std::get<0>(info.param) == Holder::Field ? "field_" : "cell_";
        // Test names may hold only letters, digits and underscores, and must differ: "Ctrl+A, then
        // typing" becomes "field_Ctrl_A__then_typing". Two editings that differ only in
        // punctuation would clash. The cast keeps a negative char out of isalnum, where it is
        // undefined.
        for (const char c : std::string(std::get<1>(info.param).name))
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
