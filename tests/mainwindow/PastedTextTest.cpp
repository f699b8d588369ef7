// Texts brought from documents and web pages into the main window's fields
// and grid cells, pasted or typed: what the field or cell then holds and what
// Solve reads of it. A typographic minus or dash reads as "-", a tab as a
// space (which Solve skips as it skips any blank), a zero-width space not at
// all, a thin space between digits as the grouping it is; a paste that
// starts with a line break changes nothing. A character that would make
// another number if it were dropped or mapped is held as "?", and Solve
// refuses the text with its usual message.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTest>
#include <string>

#include "components/TStringGrid.h"
#include "rtl/Exceptions.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/mainwindow/WindowState.h"
#include "tests/support/ErrorMessages.h"

namespace {

struct BroughtText {
    const char* what;
    const char16_t* text;
    bool typed;        // typed key by key, else pasted over the selected "5"
    const char* holds; // the entry's text afterwards, Windows-1251
    const char* reads; // the text Solve reads the same value from
};

const BroughtText kTexts[] = {
    {"tab pasted", u"\t12", false, " 12", "12"},
    {"minus sign pasted", u"\u22125", false, "-5", "-5"},
    {"minus sign typed", u"\u22125", true, "-5", "-5"},
    {"en dash pasted", u"\u20135", false, "-5", "-5"},
    {"en dash typed", u"\u20135", true, "-5", "-5"},
    {"zero-width space pasted", u"1\u200B5", false, "15", "15"},
    {"leading line break pasted", u"\n7", false, "5", "5"},
    {"number then line break pasted", u"7\r\n", false, "7", "7"},
    {"thin space between digit groups pasted", u"1\u2009000", false, "1000", "1000"},
    {"full-width digits pasted", u"\uFF14\uFF12", false, "42", "42"},
};

void PrintTo(const BroughtText& text, std::ostream* out) { *out << text.what; }

// b1 is Edit1, a11 is cell (0, 0): the field and the cell editor are the same
// line editor, and both must take a text alike.
enum class Entry { Field, Cell };
void PrintTo(Entry entry, std::ostream* out) { *out << (entry == Entry::Field ? "field b1" : "cell a11"); }

// The window with a system of order two entered, b1 and a11 each holding "5".
class EntriesTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        form.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
        AcceptOrder(form, 2);
        Enter(form, {{"5", "10"}, {{"5", "1"}, {"1", "3"}}});
    }

    // The entry's editor with its whole "5" selected, as entering it by Tab leaves it.
    QWidget* OpenEntry(Entry entry) {
        QWidget* editor = entry == Entry::Field ? form.Edit1->Widget() : OpenCellEditor(form.StringGrid1, 0, 0);
        editor->setFocus(Qt::TabFocusReason);
        QTest::keySequence(editor, QKeySequence(QKeySequence::SelectAll));
        return editor;
    }

    std::string Held(Entry entry) const {
        return entry == Entry::Field ? form.Edit1->Text() : form.StringGrid1->Cells(0, 0);
    }

    // The window after Solve; a text Solve refuses fails the test.
    WindowState Solved() {
        try {
            form.BitBtn2Click(nullptr);
        } catch (const EConvertError& error) {
            ADD_FAILURE() << error.Message();
        }
        return StateOf(form);
    }
};

class BroughtTextTest : public EntriesTest, public ::testing::WithParamInterface<std::tuple<Entry, BroughtText>> {};

TEST_P(BroughtTextTest, HoldsWhatWasSeenAndSolveReadsIt) {
    const auto& [entry, text] = GetParam();
    QWidget* editor = OpenEntry(entry);
    const QString brought = QString::fromUtf16(text.text);
    if (text.typed) {
        for (const QChar character : brought) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(editor, &key);
        }
    } else {
        QApplication::clipboard()->setText(brought);
        QTest::keySequence(editor, QKeySequence(QKeySequence::Paste));
    }
    if (std::string(text.holds) == "5") {  // nothing pasted: the selection stays
        int start = 0;
        int end = 0;
        QAccessible::queryAccessibleInterface(editor)->textInterface()->selection(0, &start, &end);
        EXPECT_EQ(end - start, 1) << "the selection is left alone";
    }
    if (entry == Entry::Cell) QTest::keyClick(editor, Qt::Key_Return);  // the cell takes the editor's text
    EXPECT_EQ(Held(entry), text.holds);
    const WindowState solved = Solved();

    // The same window from the plain text, the entry then given back its text.
    const std::string name = entry == Entry::Field ? "b1" : "a11";
    SetEntry(form, name, text.reads);
    Solved();
    SetEntry(form, name, text.holds);
    EXPECT_EQ(solved, StateOf(form)) << "Solve read \"" << text.holds << "\" as it reads \"" << text.reads << '"';
}

INSTANTIATE_TEST_SUITE_P(FieldsAndCells, BroughtTextTest,
                         ::testing::Combine(::testing::Values(Entry::Field, Entry::Cell), ::testing::ValuesIn(kTexts)));

struct RefusedText {
    const char* what;
    const char16_t* text;
    const char* holds;  // Windows-1251
};

const RefusedText kRefused[] = {
    {"superscript minus", u"\u207B5", "?5"},
    {"fraction slash", u"1\u20443", "1?3"},
    {"vulgar fraction", u"2\u00BD", "2?"},
    {"times ten to a power", u"1,5\u00D710\u207B\u00B3", "1,5?10??"},
    {"not equal", u"\u2260", "?"},
    {"emoji", u"\U0001F600", "?"},
    {"bell", u"5\u0007", "5?"},
};

void PrintTo(const RefusedText& text, std::ostream* out) { *out << text.what; }

class RefusedTextTest : public EntriesTest, public ::testing::WithParamInterface<std::tuple<Entry, RefusedText>> {};

// Pasted by Ctrl+V over the entry's "5", clicked Solve: the entry shows what
// it holds, and the error box quotes it.
TEST_P(RefusedTextTest, IsHeldVisiblyAndSolveRefusesIt) {
    const auto& [entry, text] = GetParam();
    QWidget* editor = OpenEntry(entry);
    QApplication::clipboard()->setText(QString::fromUtf16(text.text));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    if (entry == Entry::Cell) QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Held(entry), text.holds);
    QTest::mouseClick(Control("BitBtn2"), Qt::LeftButton);
    ExpectErrorBox(NotAFloat(text.holds) + ".");
}

INSTANTIATE_TEST_SUITE_P(FieldsAndCells, RefusedTextTest,
                         ::testing::Combine(::testing::Values(Entry::Field, Entry::Cell), ::testing::ValuesIn(kRefused)));

}  // namespace
