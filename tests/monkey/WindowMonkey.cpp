/*
 * Turns one seeded generator into user actions on the form: Next draws a weighted action, and
 * Perform counts it and carries it out. Clicks go only to widgets on view, and keys go to whatever
 * holds the focus once an entry has been sought for them. The Set and Fill actions write straight
 * through the controls, shown or not. Targets, positions and texts come from the same generator,
 * and a skipped click draws less from it, so a seed repeats a run only while the window responds
 * the same way.
 */
#include "WindowMonkey.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWidget>

#include "components/QtText.h"
#include "rtl/DecimalSeparator.h"

namespace {

// How often each action comes, out of the sum of all weights. Typing a long
// text is rare: each takes seconds, as a line edit lays out its whole text
// again at every keystroke.
struct Weighted {
    WindowMonkey::Action action;
    int weight;
};
using enum WindowMonkey::Action;
// The weights add up to 20281: in 100,000 draws TypeLongText comes about five times and TypeText
// about 24,650 times. An action missing from the list would leave an entry of weight 0, which Next
// can never pick.
constexpr std::array<Weighted, WindowMonkey::kActionCount> kWeights = {{
    {ClickAccept, 800},     {ClickSolve, 2400},       {ClickClear, 500},       {ClickHelp, 100},
    {ClickRadio, 800},      {ClickLabelOrFrame, 300}, {ClickField, 1600},      {ClickCell, 1600},
    {TypeText, 5000},       {TypeLongText, 1},        {PressEditingKey, 3000}, {SetFieldText, 1400},
    {SetCellText, 1400},    {SetLongText, 160},       {FillWithNumbers, 1200}, {SwitchSeparator, 20},
}};

constexpr int WeightSum() {
    int sum = 0;
    for (const Weighted& w : kWeights) sum += w.weight;
    return sum;
}

struct EditingKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};
// Escape is left out: it clicks Exit.
const std::array<EditingKey, 21> kEditingKeys = {{
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},     {Qt::Key_Up, Qt::NoModifier},     {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},    {Qt::Key_PageUp, Qt::NoModifier},
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_F2, Qt::NoModifier},
    {Qt::Key_A, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_C, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},    {Qt::Key_Space, Qt::NoModifier},
}};

// The key a keyboard reports with a character, as the desktop's own input does.
Qt::Key KeyFor(QChar c) {
    // Tab and line breaks are tested before isPrint, which would turn them into an unknown key.
    if (c == u'\t') return Qt::Key_Tab;
    if (c == u'\r' || c == u'\n') return Qt::Key_Return;
    if (c == u' ') return Qt::Key_Space;
    if (!c.isPrint()) return Qt::Key_unknown;
    // Qt's codes for letters are those of the capitals, so "a" gives 0x41, which is Key_A.
    return static_cast<Qt::Key>(c.toUpper().unicode());
}

// Asks whether the widget and its parents are shown within the window, whatever the state of the
// window itself.
bool IsShown(const QWidget* widget) { return widget->isVisibleTo(widget->window()); }

}  // namespace

// text_ draws from random_ itself, so one seed fixes both the choice of actions and their texts.
WindowMonkey::WindowMonkey(TForm1& form, unsigned seed) : form_(form), random_(seed), text_(random_) {}

const char* WindowMonkey::Name(Action action) {
    // Indexed by the action's value, so the names must follow the order of the enumerators.
    static constexpr std::array<const char*, kActionCount> kNames = {
        "click Accept",      "click Solve",      "click Clear",       "click Help",
        "click radio",       "click label/frame", "click field",      "click cell",
        "type text",         "type long text",   "press editing key", "set field text",
        "set cell text",     "set long text",    "fill with numbers", "switch separator",
    };
    return kNames[static_cast<size_t>(action)];
}

char WindowMonkey::Separator() const { return rtl::DecimalSeparator(); }

WindowMonkey::Action WindowMonkey::Next() {
    // The roll walks down the weights: 3000 is not below ClickAccept's 800, the remaining 2200 is
    // below ClickSolve's 2400, so ClickSolve is returned.
    int roll = text_.Below(WeightSum());
    for (const Weighted& w : kWeights) {
        if (roll < w.weight) return w.action;
        roll -= w.weight;
    }
    // Not reached, as the roll is below the sum of the weights; it only gives every path a value.
    return kWeights.back().action;
}

void WindowMonkey::Perform(Action action) {
    // Counted before the action runs, so the tally includes clicks that find their target hidden
    // and do nothing.
    ++tally_[static_cast<size_t>(action)];
    switch (action) {
        case ClickAccept: Click(form_.BitBtn1->Widget()); break;
        case ClickSolve: Click(form_.BitBtn2->Widget()); break;
        case ClickClear: Click(form_.BitBtn3->Widget()); break;
        case ClickHelp: Click(form_.BitBtn5->Widget()); break;
        case ClickRadio: Click((text_.OneIn(2) ? form_.RadioButton1 : form_.RadioButton2)->Widget()); break;
        case ClickLabelOrFrame: Click(RandomLabelOrFrame()); break;
        case ClickField: Click(RandomField()->Widget()); break;
        case ClickCell: ClickRandomCell(); break;
        case TypeText: TypeIntoFocus(text_.Entry(Separator())); break;
        case TypeLongText: TypeIntoFocus(text_.LongTyped(Separator())); break;
        case PressEditingKey: PressRandomEditingKey(); break;
        case SetFieldText: RandomField()->SetText(text_.Entry(Separator())); break;
        case SetCellText: form_.StringGrid1->SetCells(text_.Below(3), text_.Below(3), text_.Entry(Separator())); break;
        case SetLongText:
            if (text_.OneIn(2))
                RandomField()->SetText(text_.Long(Separator()));
            else
                form_.StringGrid1->SetCells(text_.Below(3), text_.Below(3), text_.Long(Separator()));
            break;
        case FillWithNumbers:
            // All twelve inputs get a Number in one action. Twelve separate Entry draws would all
            // choose Number only about 3 times in 100, 0.75 to the twelfth power.
            for (ui::TEdit* field : {form_.Edit1, form_.Edit2, form_.Edit3}) field->SetText(text_.Number(Separator()));
            for (int col = 0; col < 3; ++col)
                for (int row = 0; row < 3; ++row) form_.StringGrid1->SetCells(col, row, text_.Number(Separator()));
            break;
        // Texts already in the window are not rewritten here, so numbers with the old separator
        // can stand beside those generated later with the new one.
        case SwitchSeparator: rtl::SetDecimalSeparator(Separator() == '.' ? ',' : '.'); break;
    }
}

// A user clicks only what is on view; a disabled button takes the click and
// does nothing.
void WindowMonkey::Click(QWidget* widget) {
    if (!IsShown(widget)) return;
    // Below needs a bound of at least 1, so a shown widget must be at least one pixel wide and
    // high.
    const QPoint somewhere(text_.Below(widget->width()), text_.Below(widget->height()));
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, somewhere);
}

void WindowMonkey::ClickRandomCell() {
    QTableView* view = form_.StringGrid1->View();
    if (!IsShown(view)) return;
    const QModelIndex cell = view->model()->index(text_.Below(view->model()->rowCount()),
                                                  text_.Below(view->model()->columnCount()));
    // The rectangle is in the viewport's coordinates, and the viewport is also what receives an
    // item view's mouse events. A hidden row or column gives an empty one.
    const QRect place = view->visualRect(cell);
    if (place.isEmpty()) return;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, place.center());
}

// Every field a user can type into, results included.
ui::TEdit* WindowMonkey::RandomField() {
    const std::array<ui::TEdit*, 7> fields = {form_.Edit1, form_.Edit2, form_.Edit3, form_.Edit4,
                                          form_.Edit5, form_.Edit6, form_.Edit7};
    return fields[text_.Below(fields.size())];
}

// The controls that take no input: the captions and the order's frame.
QWidget* WindowMonkey::RandomLabelOrFrame() {
    const std::array<ui::TControl*, 7> passive = {form_.Label1, form_.Label2, form_.Label3, form_.Label4,
                                                  form_.Label5, form_.Label6, form_.RadioGroup1};
    return passive[text_.Below(passive.size())]->Widget();
}

// Keys go to whatever has the focus, as long as it is not a button: a space
// or Enter there would click it, and it might be Exit.
bool WindowMonkey::FocusTakesKeys() const {
    // Null when no widget of the application has the focus. The window test also rules out focus
    // in another window, such as a dialog.
    QWidget* focused = QApplication::focusWidget();
    return focused && focused->window() == form_.Window() && !qobject_cast<QPushButton*>(focused);
}

void WindowMonkey::FocusSomeEntry() {
    // An entry that already has the focus keeps it, so typing goes on where it was. A try may hit
    // a hidden control and do nothing; after four the focus may still be elsewhere, so callers
    // test again.
    for (int attempt = 0; attempt < 4 && !FocusTakesKeys(); ++attempt) {
        if (text_.OneIn(2))
            ClickRandomCell();
        else
            Click(RandomField()->Widget());
    }
}

void WindowMonkey::TypeIntoFocus(const std::string& win1251) {
    FocusSomeEntry();
    for (QChar c : ui::ToQString(win1251)) {
        // A typed tab or Enter may have moved the focus onto a button.
        if (!FocusTakesKeys()) return;
        // The focus is looked up anew for each character, since a typed tab can move it and the
        // rest of the text then goes to the next control. The character itself travels as the
        // event's text, so letters outside Latin arrive intact.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), KeyFor(c), QString(c), Qt::NoModifier);
    }
}

void WindowMonkey::PressRandomEditingKey() {
    FocusSomeEntry();
    // When the tries above found no entry, this turn passes without a key.
    if (!FocusTakesKeys()) return;
    const EditingKey& key = kEditingKeys[text_.Below(kEditingKeys.size())];
    QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
}
