// What a screen reader announces: every field, button and grid cell has a
// name, from its caption or from its role in the system of equations, and the
// names change nothing that is drawn.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QTest>
#include <QTableView>
#include <functional>
#include <vector>

#include "components/LineEditor.h"
#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"

namespace {

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

class AccessibilityTest : public MainWindowTest {};

TEST_F(AccessibilityTest, ControlsAreNamedByCaptionOrRole) {
    const struct {
        const char* control;
        QString name;
    } kNames[] = {
        {"Edit1", "b1"},
        {"Edit2", "b2"},
        {"Edit3", "b3"},
        {"Edit4", "x"},
        {"Edit5", "y"},
        {"Edit6", "z"},
        {"Edit7", "Delta"},
        {"BitBtn1", QStringLiteral("Прийняти")},
        {"BitBtn2", QStringLiteral("Розв'язати")},
        {"BitBtn3", QStringLiteral("Очистити")},
        {"BitBtn4", QStringLiteral("Вихід")},
        {"BitBtn5", QStringLiteral("Допомога")},
        {"BitBtn6", QStringLiteral("Виконати дії(опція)")},
        {"RadioButton1", QStringLiteral("другого порядку")},
        {"RadioButton2", QStringLiteral("третього порядку")},
        {"StringGrid1", QStringLiteral("Коефіцієнти")},
    };
    for (const auto& expected : kNames)
        EXPECT_EQ(AccessibleName(Control(expected.control)), expected.name) << expected.control;
}

TEST_F(AccessibilityTest, FieldNamesAreNotDrawn) {
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
        const auto* field = dynamic_cast<ui::LineEditor*>(Control(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(field->Text().empty()) << name;
    }
}

// A cell is named "a" + row + column, then its text: "a12 = 5"; the rows
// and columns have no headers to read besides (a reader would say "2 column
// header" before each cell of the second column).
TEST_F(AccessibilityTest, CellsAreNamedByPlaceAndText) {
    AcceptOrder(form, 3);
    form.StringGrid1->SetCells(1, 0, "5");
    form.StringGrid1->SetCells(0, 2, "-1,5");
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->tableInterface(), nullptr);
    const struct {
        int row, col;
        QString name;
        QString drawn;
    } kCells[] = {
        {0, 0, "a11 = ", ""},
        {0, 1, "a12 = 5", "5"},
        {2, 0, "a31 = -1,5", "-1,5"},
        {2, 2, "a33 = ", ""},
    };
    for (const auto& cell : kCells) {
        QAccessibleInterface* face = table->tableInterface()->cellAt(cell.row, cell.col);
        ASSERT_NE(face, nullptr) << cell.row << "," << cell.col;
        EXPECT_EQ(face->text(QAccessible::Name), cell.name);
        EXPECT_EQ(grid->model()->index(cell.row, cell.col).data(Qt::DisplayRole).toString(), cell.drawn);
        EXPECT_EQ(table->tableInterface()->columnDescription(cell.col), QString());
        EXPECT_EQ(table->tableInterface()->rowDescription(cell.row), QString());
    }
}

// The grid hidden until an order is accepted has no cells a reader could
// find showing; accepted, every cell is there and visible.
TEST_F(AccessibilityTest, HiddenGridHasNoCellsToRead) {
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Control("StringGrid1"));
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->state().invisible);
    EXPECT_EQ(table->tableInterface()->rowCount(), 0);
    EXPECT_EQ(table->tableInterface()->columnCount(), 0);
    form.StringGrid1->SetCells(1, 0, "5");  // kept for when the grid shows
    AcceptOrder(form, 2);
    ASSERT_EQ(table->tableInterface()->rowCount(), 2);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col)
            EXPECT_FALSE(table->tableInterface()->cellAt(row, col)->state().invisible) << row << "," << col;
    EXPECT_EQ(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), "a12 = 5");
}

// In a reader's tree the radio buttons are the group's, under its caption.
TEST_F(AccessibilityTest, RadioButtonsLieInTheirGroup) {
    QAccessibleInterface* group = QAccessible::queryAccessibleInterface(Control("RadioGroup1"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->text(QAccessible::Name), QStringLiteral("Вид матриці"));
    QStringList children;
    for (int i = 0; i < group->childCount(); ++i) children << group->child(i)->text(QAccessible::Name);
    EXPECT_EQ(children, QStringList({QStringLiteral("другого порядку"), QStringLiteral("третього порядку")}));
}

// A cell's editor is named as its cell, and lies in the grid while open.
TEST_F(AccessibilityTest, CellEditorIsNamedAsItsCell) {
    AcceptOrder(form, 2);
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(1, 0));
    Press(Qt::Key_F2);
    ASSERT_TRUE(CellEditorHasFocus());
    QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(QAccessible::Name), "a21");
    EXPECT_EQ(editor->role(), QAccessible::EditableText);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QAccessibleInterface* ancestor = editor->parent();
    while (ancestor && !(ancestor->object() == table->object())) ancestor = ancestor->parent();
    EXPECT_NE(ancestor, nullptr) << "the editor is outside the grid";
}

// The verdict label is a notification: a reader is told the verdict and the
// results of each solve as news, and finds them there afterwards.
TEST_F(AccessibilityTest, VerdictLabelTellsTheResultsAsNews) {
    QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(Control("Label2"));
    ASSERT_NE(verdict, nullptr);
    EXPECT_EQ(verdict->role(), QAccessible::Notification);
    const struct {
        SystemTexts system;
        QString news;
    } kSolves[] = {
        {{{"3", "1"}, {{"1", "1"}, {"1", "-1"}}}, QStringLiteral("Розв\"язки такі: X=2, Y=1, Delta=-2")},
        {{{"1", "3"}, {{"1", "1"}, {"2", "2"}}}, QStringLiteral("Система не має розв\"зків Delta=0")},
        {{{"1", "2"}, {{"1", "1"}, {"2", "2"}}}, QStringLiteral("Система має безліч роз\"язків Delta=0")},
    };
    AcceptOrder(form, 2);
    for (const auto& solve : kSolves) {
        Enter(form, solve.system);
        QTest::mouseClick(form.BitBtn2->Widget(), Qt::LeftButton);
        EXPECT_EQ(verdict->text(QAccessible::Name), solve.news);
    }
}

// A screen reader gets the start of a long text and its length, never the
// whole megabytes; a short text whole.
TEST_F(AccessibilityTest, LongTextsAreReadAsTheirStartAndLength) {
    AcceptOrder(form, 2);
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    const std::string megabyte(1 << 20, '7');
    const QString start(200, u'7');
    const struct {
        std::string text;
        QString read;
    } kTexts[] = {
        {"-1,5", "-1,5"},
        {std::string(200, '7'), start},
        {std::string(201, '7'), start + QString::fromUtf8(" \u2026 (201 characters)")},
        {megabyte, start + QString::fromUtf8(" \u2026 (1048576 characters)")},
    };
    for (const auto& text : kTexts) {
        form.StringGrid1->SetCells(1, 0, text.text);
        form.Edit1->SetText(text.text);
        QAccessibleInterface* cell = table->tableInterface()->cellAt(0, 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), "a12 = " + text.read) << text.text.size();
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Control("Edit1"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(QAccessible::Value), text.read) << text.text.size();
        EXPECT_EQ(field->role(), QAccessible::EditableText);
    }
}

// Every field (the results X, Y, Z and Delta included) offers the Text and
// EditableText interfaces, as QLineEdit does: ranges of its text, words
// between blanks, the selection, and edits on a reader's behalf.
TEST_F(AccessibilityTest, FieldsOfferTextAndEditableText) {
    Reach(Stage::Order2Solved);
    for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"}) {
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Control(name));
        ASSERT_NE(field, nullptr) << name;
        ASSERT_NE(field->textInterface(), nullptr) << name;
        ASSERT_NE(field->editableTextInterface(), nullptr) << name;
        const auto* editor = dynamic_cast<ui::LineEditor*>(Control(name));
        EXPECT_EQ(field->textInterface()->characterCount(), static_cast<int>(editor->Text().size())) << name;
    }
    QAccessibleInterface* x = QAccessible::queryAccessibleInterface(Control("Edit4"));
    EXPECT_FALSE(x->textInterface()->text(0, x->textInterface()->characterCount()).isEmpty()) << "the result x";

    form.Edit1->SetText("12,5 -1.5E-3");
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(Control("Edit1"));
    QAccessibleTextInterface* text = field->textInterface();
    EXPECT_EQ(text->text(5, 12), "-1.5E-3");
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end), "-1.5E-3");
    EXPECT_EQ(std::pair(start, end), std::pair(5, 12));
    text->setSelection(0, 0, 4);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 4));
    field->editableTextInterface()->replaceText(0, 4, "3,75");
    EXPECT_EQ(form.Edit1->Text(), "3,75 -1.5E-3");

    form.Edit1->SetText(std::string(1 << 20, '7'));
    EXPECT_EQ(text->text(1000, 1010), QString(10, u'7')) << "a range of a megabyte";
}

// What a screen reader is told, in order, while a field or a cell editor
// takes the focus: the focus first. A caret or selection event before it
// makes a reader (Orca) move there silently and take the focus event as old
// news, so the field's name goes unsaid; and while the whole text is
// selected no caret event comes at all, as from a QLineEdit. Qt tells of
// events only where a platform's accessibility bridge is up: the test runs
// under Xvfb with one (ctest appearance_focus_news_over_atspi) and is skipped
// offscreen. The events are taken here, in the process, before the bridge.
class FocusNewsTest : public AccessibilityTest {
protected:
    void SetUp() override {
        AccessibilityTest::SetUp();
        // The bridge comes up once it has reached the accessibility bus.
        const bool bridged = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                             QTest::qWaitFor([] { return QAccessible::isActive(); }, 5000);
        if (!bridged) GTEST_SKIP() << "no accessibility bridge (run under tests/on-xvfb.sh --reader)";
        previous_ = QAccessible::installUpdateHandler(&Record);
        installed_ = true;
        Heard().clear();
    }
    void TearDown() override {
        if (installed_) QAccessible::installUpdateHandler(previous_);
        AccessibilityTest::TearDown();
    }

    struct News {
        QObject* object;
        QAccessible::Event type;
    };
    static std::vector<News>& Heard() {
        static std::vector<News> heard;
        return heard;
    }
    static void Record(QAccessibleEvent* event) {
        const QAccessible::Event type = event->type();
        if (type == QAccessible::Focus || type == QAccessible::TextCaretMoved || type == QAccessible::TextSelectionChanged)
            Heard().push_back({event->object(), type});
    }

private:
    bool installed_ = false;
    QAccessible::UpdateHandler previous_ = nullptr;
};

TEST_F(FocusNewsTest, TheFocusComesBeforeTheCaret) {
    const auto tabInto = [](QWidget* field) { field->setFocus(Qt::TabFocusReason); };
    const auto clickInto = [](QWidget* field) {
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, field->height() / 2));
    };
    const struct {
        const char* what;
        std::function<QWidget*(TForm1&)> focus;  // gives the editor that took the focus
        bool caretMayFollow;                     // a click places the caret after the focus
    } kWays[] = {
        {"Tab into b1 with its caret at the start", [&](TForm1& f) {
             f.Edit1->SetText("12");
             tabInto(f.Edit1->Widget());
             return f.Edit1->Widget();
         }, false},
        {"Shift+Tab into b2 with its whole text selected", [](TForm1& f) {
             f.Edit2->SetText("34");
             static_cast<ui::LineEditor*>(f.Edit2->Widget())->SelectAll();
             f.Edit2->Widget()->setFocus(Qt::BacktabFocusReason);
             return f.Edit2->Widget();
         }, false},
        {"the result x after Solve", [&](TForm1& f) {
             f.BitBtn2Click(nullptr);
             tabInto(f.Edit4->Widget());
             return f.Edit4->Widget();
         }, false},
        {"a click into b1", [&](TForm1& f) {
             f.Edit1->SetText("12");
             clickInto(f.Edit1->Widget());
             return f.Edit1->Widget();
         }, true},
        {"F2 on a filled cell", [](TForm1& f) {
             auto* grid = qobject_cast<QTableView*>(f.Window()->findChild<QWidget*>(QStringLiteral("StringGrid1")));
             grid->setFocus(Qt::TabFocusReason);
             grid->setCurrentIndex(grid->model()->index(0, 1));
             QTest::keyClick(grid, Qt::Key_F2);
             return QApplication::focusWidget();
         }, false},
        {"Enter on a filled cell", [](TForm1& f) {
             auto* grid = qobject_cast<QTableView*>(f.Window()->findChild<QWidget*>(QStringLiteral("StringGrid1")));
             grid->setFocus(Qt::TabFocusReason);
             grid->setCurrentIndex(grid->model()->index(1, 1));
             QTest::keyClick(grid, Qt::Key_Return);
             return QApplication::focusWidget();
         }, false},
    };
    AcceptOrder(form, 2);
    Enter(form, {{"3", "1"}, {{"1", "1"}, {"1", "-1"}}});
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.what);
        form.BitBtn3->Widget()->setFocus(Qt::OtherFocusReason);
        Heard().clear();
        QWidget* editor = way.focus(form);
        ASSERT_NE(dynamic_cast<ui::LineEditor*>(editor), nullptr);
        std::vector<QAccessible::Event> told;
        for (const News& news : Heard())
            if (news.object == editor) told.push_back(news.type);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), QAccessible::Focus);
        if (!way.caretMayFollow) EXPECT_EQ(told.size(), 1u) << "the reader learns the caret with the focus";
    }
}

}  // namespace
