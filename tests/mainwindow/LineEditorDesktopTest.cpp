// The line editor as the desktop's edit, where the differential run against
// QLineEdit cannot look: what the input method is told, what is drawn of
// characters of no width and of tabs, and how a composition ends.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTest>
#include <string>
#include <vector>

#include "components/LineEditor.h"
#include "components/ShapedSlice.h"

namespace {

class LineEditorDesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(220, 44);
        editor->setGeometry(10, 10, 200, 24);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        editor->setFocus(Qt::OtherFocusReason);
    }

    QAccessibleTextInterface* Text() const { return QAccessible::queryAccessibleInterface(editor)->textInterface(); }
    QImage Drawn() const { return editor->grab().toImage(); }
    void Send(QInputMethodEvent event) { QApplication::sendEvent(editor, &event); }

    QWidget window;
    ui::LineEditor* editor = new ui::LineEditor(&window);
};

// A candidate window follows the caret: every move tells the input method.
TEST_F(LineEditorDesktopTest, EveryCaretMoveTellsTheInputMethod) {
    editor->SetText("1234567890");
    int told = 0;
    // The editor as context: the counting ends with the test.
    QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, editor, [&told] { ++told; });
    for (int i = 0; i < 10; ++i) QTest::keyClick(editor, Qt::Key_Right);
    EXPECT_EQ(told, 10);
}

// Characters of no width fill no room: 300 soft hyphens before "abc" leave
// "abc" drawn where it would be alone, and a click after it lands at its end.
TEST_F(LineEditorDesktopTest, SoftHyphensTakeNoRoom) {
    editor->SetText("abc");
    const QImage alone = Drawn();
    editor->SetText(std::string(300, '\xAD') + "abc");
    EXPECT_EQ(Drawn(), alone);
    QTest::mouseClick(editor, Qt::LeftButton, Qt::NoModifier, QPoint(editor->width() - 5, editor->height() / 2));
    EXPECT_EQ(Text()->cursorPosition(), 303);
}

// A tab ends on a stop counted from the start of the text, wherever the
// shown slice of the line starts: every character of a slice lies where the
// whole line puts it, less the slice's start.
TEST_F(LineEditorDesktopTest, TabStopsCountFromTheStartOfTheText) {
    for (const std::string& text : std::vector<std::string>{"12\t3", "a\tb\tc", "WWW\t\tW\t1", "x\t" + std::string(40, 'M') + "\tE"}) {
        ui::ShapedSlice whole;
        whole.Shape(text, 0, text.size(), editor->font());
        for (size_t from = 1; from < text.size(); ++from) {
            ui::ShapedSlice slice;
            slice.Shape(text, from, text.size(), editor->font());
            for (size_t at = from; at <= text.size(); ++at)
                EXPECT_NEAR(slice.XOf(at), whole.XOf(at) - whole.XOf(from), 0.5)
                    << "character " << at << " of a slice from " << from << " of " << text;
        }
    }
}

// A move of the caret ends a composition: with no input method to commit it,
// it is dropped, as QLineEdit drops it, and nothing of it stays drawn.
TEST_F(LineEditorDesktopTest, ACaretMoveEndsAComposition) {
    editor->SetText("12");
    QTest::keyClick(editor, Qt::Key_End);
    Send(QInputMethodEvent(QStringLiteral(u"\u0439"), {}));
    QTest::keyClick(editor, Qt::Key_Left);
    const QImage moved = Drawn();
    Send(QInputMethodEvent(QString(), {}));
    EXPECT_EQ(Drawn(), moved) << "the composition was still drawn after the move";
    EXPECT_EQ(editor->Text(), "12");
    EXPECT_EQ(Text()->cursorPosition(), 1);
}

// The selection an input method asks for (reconversion, say) is made: from
// its start, as long as it says, the caret at its far end.
TEST_F(LineEditorDesktopTest, TheInputMethodsSelectionIsMade) {
    const struct {
        int start;
        int length;
        int caret;
        int selectedFrom;
        int selectedTo;
    } kSelections[] = {{1, 3, 4, 1, 4}, {4, -3, 1, 1, 4}, {2, 0, 2, 0, 0}, {3, 9, 5, 3, 5}};
    for (const auto& row : kSelections) {
        editor->SetText("12345");
        Send(QInputMethodEvent(QString(), {{QInputMethodEvent::Selection, row.start, row.length}}));
        int from = 0;
        int to = 0;
        Text()->selection(0, &from, &to);
        EXPECT_EQ(Text()->cursorPosition(), row.caret) << row.start << '+' << row.length;
        EXPECT_EQ(from, row.selectedFrom) << row.start << '+' << row.length;
        EXPECT_EQ(to, row.selectedTo) << row.start << '+' << row.length;
    }
}

}  // namespace
