// How a field and a cell editor take the focus, what they show of a text
// longer than they are wide, and their context menu.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QTest>
#include <functional>
#include <string>

#include "components/LineEditor.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "tests/support/WindowInput.h"

namespace {

std::string Digits(size_t length) {
    std::string text;
    while (text.size() < length) text += "1234567890";
    text.resize(length);
    return text;
}

class FieldEditingTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        form.Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
        QTest::mouseClick(form.BitBtn1->Widget(), Qt::LeftButton);  // order 2: the fields show
    }

    QImage Drawn(const ui::TEdit* field) { return field->Widget()->grab().toImage(); }

    QWidget* OpenCellEditor(int col, int row) { return ::OpenCellEditor(form.StringGrid1, col, row); }
};

// Entering a field from the keyboard selects its text, so typing replaces
// it; a click places the caret and selects nothing, so typing inserts.
TEST_F(FieldEditingTest, KeyboardEntrySelectsAllAndAClickSelectsNothing) {
    const struct {
        const char* how;
        bool byKeyboard;
        std::string after;
    } kEntries[] = {
        {"Tab", true, "9"},
        {"click at the left edge", false, "9" + Digits(20)},
    };
    for (const auto& entry : kEntries) {
        form.Edit2->SetText(Digits(20));
        QWidget* field = form.Edit2->Widget();
        form.Edit1->Widget()->setFocus(Qt::OtherFocusReason);
        if (entry.byKeyboard) QTest::keyClick(form.Edit1->Widget(), Qt::Key_Tab);
        else QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, field->height() / 2));
        ASSERT_TRUE(field->hasFocus()) << entry.how;
        QTest::keyClicks(field, "9");
        EXPECT_EQ(form.Edit2->Text(), entry.after) << entry.how;
    }
}

// A text the program sets shows from its first character, however long:
// the field draws a megabyte exactly as it draws the megabyte's start.
TEST_F(FieldEditingTest, SetTextShowsTheStartOfALongText) {
    form.Edit1->SetText(Digits(60));
    const QImage start = Drawn(form.Edit1);
    form.Edit1->SetText(Digits(1 << 20));
    EXPECT_EQ(Drawn(form.Edit1), start);
    form.Edit1->SetText("");
    EXPECT_NE(Drawn(form.Edit1), start) << "the digits draw nothing";
}

// End in an open cell editor scrolls to the end of the text: a megabyte
// shows the same as its last sixty characters.
TEST_F(FieldEditingTest, CellEditorScrollsToTheEndOfALongText) {
    const std::string megabyte = Digits(1 << 20);
    const std::string texts[] = {megabyte.substr(megabyte.size() - 60), megabyte};
    QImage drawn[2];
    for (int i = 0; i < 2; ++i) {
        form.StringGrid1->SetCells(i, i, texts[i]);  // a cell each: the editors have the same size
        QWidget* editor = OpenCellEditor(i, i);
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_End);
        drawn[i] = editor->grab().toImage();
        QTest::keyClick(editor, Qt::Key_Return);  // closes the editor
    }
    EXPECT_EQ(drawn[1], drawn[0]);
}

// The context menu offers Qt's standard editing actions, enabled as the text
// and the selection allow.
TEST_F(FieldEditingTest, ContextMenuHasTheStandardActions) {
    form.Edit1->SetText("12,5");
    QWidget* field = form.Edit1->Widget();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, field->height() / 2));
    QTest::keyClick(field, Qt::Key_Right, Qt::ShiftModifier);  // "1" selected
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(field, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QStringList shown;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) shown << action->text().section(u'\t', 0, 0) + (action->isEnabled() ? "+" : "-");
    menu->close();
    const auto tr = [](const char* text) { return QCoreApplication::translate("QLineEdit", text); };
    EXPECT_EQ(shown, (QStringList{tr("&Undo") + "-", tr("&Redo") + "-", tr("Cu&t") + "+", tr("&Copy") + "+",
                                  tr("&Paste") + (QApplication::clipboard()->text().isEmpty() ? "-" : "+"),
                                  tr("Delete") + "+", tr("Select All") + "+"}));
}

// A double-click takes the whole number, white space being the only word
// break; a third click takes the whole text.
TEST_F(FieldEditingTest, DoubleClickSelectsANumberAndTripleClickAll) {
    form.Edit1->SetText("0.333333333333333 -1.5E-3");
    QWidget* field = form.Edit1->Widget();
    const QPoint inFirst(12, field->height() / 2);
    QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, inFirst);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0.333333333333333");
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, inFirst);
    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "0.333333333333333 -1.5E-3");
}

// Keys that edit words and undo, typed into a field holding "12,5" with the
// caret at its end; the field's text after them.
TEST_F(FieldEditingTest, WordKeysAndUndo) {
    const struct {
        const char* what;
        std::function<void(QWidget*)> keys;
        std::string after;
    } kCases[] = {
        {"typing over the whole text, then undo",
         [](QWidget* f) {
             QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(f, "3,75");
             QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
         },
         "12,5"},
        {"Ctrl+Backspace takes the whole number",
         [](QWidget* f) {
             QTest::keyClicks(f, " -1.5E-3");
             QTest::keyClick(f, Qt::Key_Backspace, Qt::ControlModifier);
         },
         "12,5 "},
        {"Ctrl+Delete with a selection deletes the selection",
         [](QWidget* f) {
             QTest::keyClick(f, Qt::Key_Left, Qt::ShiftModifier);
             QTest::keyClick(f, Qt::Key_Delete, Qt::ControlModifier);
         },
         "12,"},
        {"a run of Backspaces undoes at once",
         [](QWidget* f) {
             QTest::keyClick(f, Qt::Key_Backspace);
             QTest::keyClick(f, Qt::Key_Backspace);
             QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
         },
         "12,5"},
    };
    QWidget* field = form.Edit1->Widget();
    for (const auto& c : kCases) {
        form.Edit1->SetText("12,5");
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, field->height() / 2));
        QTest::keyClick(field, Qt::Key_End);
        c.keys(field);
        EXPECT_EQ(form.Edit1->Text(), c.after) << c.what;
    }
}

// What reaches the field's Windows-1251 text from Unicode: composed first,
// an emoji typed as a key the same as pasted (a "?": the code page lacks
// it, and nothing seen may vanish), a paste up to its line break.
TEST_F(FieldEditingTest, TextFromUnicode) {
    const struct {
        const char* what;
        QString unicode;
        bool typed;
        std::string after;
    } kCases[] = {
        {"a decomposed letter typed", QStringLiteral(u"\u0438\u0306"), true, "\xE9"},
        {"a decomposed letter pasted", QStringLiteral(u"\u0438\u0306"), false, "\xE9"},
        {"an emoji typed", QStringLiteral(u"\U0001F600"), true, "?"},
        {"an emoji pasted", QStringLiteral(u"\U0001F600"), false, "?"},
        {"a spreadsheet cell pasted", QStringLiteral(u"5\r\n"), false, "5"},
        {"two lines pasted", QStringLiteral(u"5\n6"), false, "5"},
    };
    QWidget* field = form.Edit1->Widget();
    for (const auto& c : kCases) {
        form.Edit1->SetText("");
        field->setFocus(Qt::OtherFocusReason);
        if (c.typed) {
            QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, c.unicode);
            QApplication::sendEvent(field, &key);
        } else {
            QApplication::clipboard()->setText(c.unicode);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        EXPECT_EQ(form.Edit1->Text(), c.after) << c.what;
    }
}

// An input method that commits a character in place of the one before the
// caret replaces it: "12", commit "5" over the "2", gives "15".
TEST_F(FieldEditingTest, InputMethodCommitReplacesTheCharacterBefore) {
    form.Edit1->SetText("12");
    QWidget* field = form.Edit1->Widget();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, field->height() / 2));
    QTest::keyClick(field, Qt::Key_End);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("5"), -1, 1);
    QApplication::sendEvent(field, &commit);
    EXPECT_EQ(form.Edit1->Text(), "15");
}

// An input method's composition shows at the caret before it is committed,
// and leaves the text alone; dropping it shows the field as before.
TEST_F(FieldEditingTest, CompositionIsDrawnAtTheCaret) {
    form.Edit1->SetText("12");
    QWidget* field = form.Edit1->Widget();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, field->height() / 2));
    QTest::keyClick(field, Qt::Key_End);
    const QImage before = Drawn(form.Edit1);
    QInputMethodEvent composing(QStringLiteral(u"\u0439"), {});
    QApplication::sendEvent(field, &composing);
    EXPECT_NE(Drawn(form.Edit1), before);
    EXPECT_EQ(form.Edit1->Text(), "12");
    QInputMethodEvent dropped(QString(), {});
    QApplication::sendEvent(field, &dropped);
    EXPECT_EQ(Drawn(form.Edit1), before);
}

}  // namespace
