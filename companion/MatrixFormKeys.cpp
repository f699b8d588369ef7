// The companion window's own keys: F1 for help, Ctrl+S and Ctrl+P from
// anywhere in the window (for the practice chain on its tab, the report
// otherwise), Ctrl+PgUp, Ctrl+PgDn and Alt+З, Alt+Р, Alt+П for the tabs; in
// the grid, Tab through the cells and on to b, Delete on the selected cells,
// Ctrl+V of a block of entries (each entry taken as a field takes a paste,
// components/LineEditorIntake.h); in the fields, Enter, which must never
// reach a button. The typographic minus typed
// anywhere in the window reads as "-": the entries keep Windows-1251 texts,
// which have no such sign.

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QShortcut>
#include <QSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <functional>

#include "companion/BlockPaste.h"
#include "companion/MatrixForm.h"
#include "companion/PracticePanel.h"
#include "components/Dispatch.h"
#include "components/LineEditorIntake.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace {

// An event filter that hands every event to one function.
class EventHook : public QObject {
public:
    explicit EventHook(std::function<bool(QObject*, QEvent*)> hook) : hook_(std::move(hook)) {}
    // True ends the event here: the watched object does not get it. False lets it go on as usual.
    bool eventFilter(QObject* watched, QEvent* event) override { return hook_(watched, event); }

private:
    std::function<bool(QObject*, QEvent*)> hook_;
};

// Enter on the numeric keypad arrives as Key_Enter with KeypadModifier set, so that modifier is
// masked out; with Shift, Ctrl or Alt the key is not plain.
bool IsPlainEnter(const QKeyEvent& key) {
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

// Objects that are not widgets fail the cast and count as outside. A descendant counts only within
// the same window, so a dialog opened over this one keeps its own keys.
bool IsWithin(const QWidget* outer, const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget && (widget == outer || outer->isAncestorOf(widget));
}

const QString kTypographicMinus(QChar(0x2212));

}  // namespace

// Call after LoadStoredDescription and LayOut: the grid's view is taken at once, and
// InstallTabKeys connects to ResultTabs.
void TMatrixForm::InstallKeys() {
    QTableView* grid = CoefficientGrid->View();

    // Cells are counted row by row from 0. In a 2 x 3 system the end of the first row is 2, and
    // the next, 3, is row 3 / 3 = 1, column 3 % 3 = 0. From the last cell, 5, the next is 6 = 2 *
    // 3, past the end, so the focus goes on to b1.
    const auto moveThroughCells = [this, grid](bool forward) {
        const QModelIndex current = grid->currentIndex();
        // With no current cell, -1 makes a step forward land on cell 0, while a step back gives -2
        // and leaves the grid.
        const int at = current.isValid() ? current.row() * Unknowns() + current.column() : -1;
        const int next = at + (forward ? 1 : -1);
        if (next < 0 || next >= Equations() * Unknowns()) {
            QWidget* outside = forward ? RightHandSides[0]->Widget() : UnknownsBox;
            outside->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
        grid->setFocus(Qt::TabFocusReason);
        grid->setCurrentIndex(grid->model()->index(next / Unknowns(), next % Unknowns()));
    };

    const auto deleteSelection = [this, grid] {
        QModelIndexList cells = grid->selectionModel()->selectedIndexes();
        // With nothing selected, Delete still empties the current cell.
        if (cells.isEmpty() && grid->currentIndex().isValid()) cells.push_back(grid->currentIndex());
        for (const QModelIndex& cell : cells) CoefficientGrid->SetCells(cell.column(), cell.row(), "");
    };

    // Parsing and the check of the fit both come before the first write, so a refused block leaves
    // the entries as they were.
    const auto pasteBlock = [this, grid] {
        const std::optional<Block> block = ParseBlock(QApplication::clipboard()->text());
        if (!block)
            throw Exception(rtl::Win1251FromUtf8(
                "У буфері обміну немає блоку чисел: рядки мають бути на окремих рядках, числа в них — "
                "через табуляцію, пропуск або крапку з комою, і в кожному рядку чисел порівну."));
        const QModelIndex current = grid->currentIndex();
        const int row = current.isValid() ? current.row() : 0, column = current.isValid() ? current.column() : 0;
        const BlockPlace place = PlaceBlock(*block, row, column, Equations(), Unknowns());
        if (!place.fits)
            throw Exception(Utf8Message{
                "Блок " + std::to_string(block->size()) + " × " + std::to_string(block->front().size()) +
                " не вміщується в систему " + std::to_string(Equations()) + " × " + std::to_string(Unknowns()) +
                ", якщо вставляти від клітинки a" + std::to_string(row + 1) + std::to_string(column + 1) +
                ". Блок на один стовпець ширший за матрицю, вставлений з першого стовпця, заповнює також b. "
                "Нічого не змінено."});
        for (int r = 0; r < int(block->size()); ++r) {
            const std::vector<std::string>& entries = (*block)[r];
            // When the block also fills b, the last entry of each row belongs there: a 2 x 3 block
            // pasted into a 2 x 2 system from a11 gives two coefficients and one right-hand side
            // per row.
            const int coefficients = place.fillsRightHandSide ? int(entries.size()) - 1 : int(entries.size());
            for (int c = 0; c < coefficients; ++c)
                CoefficientGrid->SetCells(column + c, row + r, ui::EntryText(QString::fromStdString(entries[c])));
            if (place.fillsRightHandSide) RightHandSides[row + r]->SetText(ui::EntryText(QString::fromStdString(entries.back())));
        }
        SelectCell(row, column);
    };

    const auto key = [=, this](QObject* watched, QKeyEvent* key) {
        if (key->text() == kTypographicMinus) {
            QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, key->modifiers(), QStringLiteral("-"));
            // The replacement passes through this same filter, but its text is now "-", so it is
            // not replaced again. sendEvent returns after delivery, so the event may live on the
            // stack.
            QCoreApplication::sendEvent(watched, &minus);
            return true;
        }
        const bool inGrid = IsWithin(grid, watched);
        if (key->matches(QKeySequence::Paste)) {
            // An editor open in a cell is a descendant of the grid, so a paste there is also taken
            // as a block from the current cell.
            if (inGrid) {
                // A refused block is an exception, which must not travel through Qt's event
                // delivery.
                ui::RunGuarded(pasteBlock);
                return true;
            }
            return false;  // a field pastes by itself, through the same intake as the grid's entries
        }
        if (!inGrid) {
            for (ui::TEdit* field : RightHandSides) {
                if (watched != field->Widget() || !IsPlainEnter(*key)) continue;
                ui::RunGuarded([this, field] { FieldEnter(field); });
                // Consumed even where FieldEnter does nothing, so that Enter cannot go on to press
                // a button.
                return true;
            }
            return false;
        }
        if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier) {
            moveThroughCells(true);
            return true;
        }
        // Qt reports Shift+Tab as Key_Backtab with Shift still set, so the modifiers are not
        // compared here.
        if (key->key() == Qt::Key_Backtab) {
            moveThroughCells(false);
            return true;
        }
        // Only when the grid itself has the key: in an open cell editor Delete goes on erasing
        // characters.
        if (key->key() == Qt::Key_Delete && watched == grid) {
            deleteSelection();
            return true;
        }
        return false;
    };

    keys_ = std::make_unique<EventHook>([=, this](QObject* watched, QEvent* event) {
        if (watched == Window() && event->type() == QEvent::Close) {
            if (!MayClose()) {
                // Ignoring the event is what keeps the window open; returning true keeps the
                // window's own handling from accepting it after all.
                event->ignore();
                return true;
            }
            SavePlacement();
        }
        if (event->type() != QEvent::KeyPress || !IsWithin(Window(), watched)) return false;
        return key(watched, static_cast<QKeyEvent*>(event));
    });
    // On the application, because a filter on the window would not see keys sent to the controls
    // inside it. Destroying keys_ removes the filter.
    qApp->installEventFilter(keys_.get());

    const auto shortcut = [this](QKeySequence keys, void (TMatrixForm::*command)(ui::TObject*)) {
        auto* made = new QShortcut(keys, Window());
        QObject::connect(made, &QShortcut::activated, [this, command] { ui::RunGuarded([this, command] {
            (this->*command)(this);
        }); });
    };
    shortcut(QKeySequence(Qt::Key_F1), &TMatrixForm::HelpClick);
    // These two commands take no sender, so they do not fit the helper above.
    for (const auto& [keys, command] : {std::pair{QKeySequence::Save, &TMatrixForm::SaveShown},
                                        std::pair{QKeySequence::Print, &TMatrixForm::PrintShown}}) {
        auto* made = new QShortcut(keys, Window());
        QObject::connect(made, &QShortcut::activated, [this, command] { ui::RunGuarded([this, command] {
            (this->*command)();
        }); });
    }
    InstallTabKeys();
}

void TMatrixForm::InstallTabKeys() {
    const auto step = [this](int by) {
        const int count = ResultTabs->count();
        // Wraps at both ends. Adding the count keeps the remainder from going negative: with three
        // tabs, a step back from 0 is (0 - 1 + 3) % 3 = 2.
        ResultTabs->setCurrentIndex((ResultTabs->currentIndex() + by + count) % count);
    };
    for (const auto& [keys, by] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                   std::pair{QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}}) {
        auto* made = new QShortcut(keys, Window());
        QObject::connect(made, &QShortcut::activated, [step, by] { step(by); });
    }
    // Each tab's mnemonic (the letter after "&" in its title) is the tab bar's own shortcut.
    // The tab bar takes no focus of its own: the focus goes to what the tab shows.
    QObject::connect(ResultTabs, &QTabWidget::currentChanged, ResultTabs, [this] {
        QWidget* shown = ResultTabs->currentWidget();
        // Focus already inside the shown tab stays where it is.
        if (!shown || shown->isAncestorOf(QApplication::focusWidget())) return;
        if (shown == PracticeTab && Practice->Chain()) shown = Practice->OperationEdit;
        else if (shown == PracticeTab) shown = Practice->StartButton;
        shown->setFocus(Qt::TabFocusReason);
    });
}

void TMatrixForm::FieldEnter(ui::TEdit* field) {
    // Last by the size on screen, not by the array: with two equations it is the second field.
    ui::TEdit* const last = RightHandSides[Equations() - 1];
    if (field == last) {
        if (lastMethod_) Run(*lastMethod_);
        return;
    }
    // Relies on the fields following one another in the focus chain, as their consecutive tab
    // orders put them. The last field on screen has returned above, so the next one is still in
    // use.
    QWidget* next = field->Widget()->nextInFocusChain();
    next->setFocus(Qt::TabFocusReason);
}
