#include "components/TStringGrid.h"

#include <QAccessible>
#include <QHeaderView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "components/CellModel.h"
#include "components/ClassicStyle.h"
#include "components/LineEditor.h"

namespace ui {
namespace {

constexpr int kDefaultColWidth = 64;
constexpr int kGridLineWidth = 1;
constexpr QRgb kGridLineColor = 0xC0C0C0;  // silver

class GridView;

// Each cell is edited in a LineEditor, so a cell of megabytes edits as fast
// as a short one. The editor hands its text to the model on every keystroke,
// not only when it closes. The keys that leave or close an open editor go to
// the grid before the editor sees them (GridView::KeyInEditor).
class LiveEditDelegate : public QStyledItemDelegate {
public:
    explicit LiveEditDelegate(GridView* grid);

    // The editor opens with the cell's whole text selected, so typing
    // replaces it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new LineEditor(parent, /*framed=*/false);
        editor->setAccessibleName(CellModel::CellName(index.column(), index.row()));
        editor->SetText(CellOf(index));
        editor->SelectAll();
        auto* self = const_cast<LiveEditDelegate*>(this);
        editor->OnEdited([self, editor] { emit self->commitData(editor); });
        return editor;
    }

    // The editor covers its cell's width, however long the text grows, and
    // the cell's text line: it centres its text in its height, which puts the
    // text where the cell draws it, CellTextTop() below the cell's top.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        const int line = editor->fontMetrics().height() + 2 * CellTextTop();
        editor->setGeometry(option.rect.x(), option.rect.y(), option.rect.width(),
                            std::min(line, option.rect.height()));
    }

    // Under its open editor a cell is blank: the editor holds its text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (IsBeingEdited(index)) return painter->fillRect(option.rect, option.palette.base());
        QStyledItemDelegate::paint(painter, option, index);
    }

    // The model echoes every committed keystroke back; writing the same text
    // into the open editor again would move its cursor and drop its undo.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* line = static_cast<LineEditor*>(editor);
        if (line->Text() != CellOf(index)) line->SetText(CellOf(index));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        static_cast<CellModel*>(model)->SetCell(index.column(), index.row(), static_cast<LineEditor*>(editor)->Text());
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool IsBeingEdited(const QModelIndex& index) const;

    static const std::string& CellOf(const QModelIndex& index) {
        return static_cast<const CellModel*>(index.model())->Cell(index.column(), index.row());
    }

    GridView* grid_;
};

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A key that opens the current cell's editor and goes on into it: a
// character, or Backspace, which then empties the cell.
bool TypesIntoCell(const QKeyEvent* key) {
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (key->key() == Qt::Key_Backspace) return true;
    const QString text = key->text();
    return !text.isEmpty() && text.front().isPrint();
}

// The grid moves its current cell by the keyboard with no editor open:
// arrows, Home/End (first and last column), Ctrl+Home/Ctrl+End (first and
// last cell), PgUp/PgDn (a page of rows); Shift with them selects a range.
// Enter or F2 opens the current cell's editor, a typed character opens it
// with that character in place of the cell's text, and a click on the
// current cell opens it. In an open editor Left/Right/Home/End move the caret;
// Enter closes it, Up/Down/PgUp/PgDn close it and move, Tab and Shift+Tab
// close it and leave the grid, each keeping the text; Escape does nothing.
// Tab leaves the grid for the next control, and Escape on a grid with no
// editor open goes to the window; so Enter in the grid never reaches a
// button.
class GridView : public QTableView {
public:
    explicit GridView(QWidget* parent) : QTableView(parent) {
        setTabKeyNavigation(false);
        setEditTriggers(SelectedClicked | DoubleClicked);
    }

    // Its cells go and come with the grid (see CellModel).
    void setVisible(bool visible) override {
        if (model()) static_cast<CellModel*>(model())->SetShown(visible);
        QTableView::setVisible(visible);
    }

    // A grid always has a current cell: the top left one to begin with and
    // whenever its size changes.
    void MakeTopLeftCurrent() { setCurrentIndex(model()->index(0, 0)); }

    // Closes the open cell editor, if any, keeping its text.
    void CloseEditor() {
        if (QWidget* editor = OpenEditor()) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

    // What the grid does with a key pressed in the open editor; false leaves
    // the key to the editor.
    bool KeyInEditor(QKeyEvent* key) {
        switch (key->key()) {
            case Qt::Key_Escape:
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                CloseEditor();
                return true;
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                CloseEditor();
                QTableView::keyPressEvent(key);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
                CloseEditor();
                focusNextPrevChild(key->key() == Qt::Key_Tab);
                return true;
            default:
                return false;
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // A key the open editor left unused is no move of the grid's.
        if (state() == EditingState) return event->ignore();
        if (IsEnter(event) || (event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier)) {
            OpenEditorOn(currentIndex());
            return event->accept();
        }
        if (TypesIntoCell(event)) {
            if (QWidget* editor = OpenEditorOn(currentIndex())) QCoreApplication::sendEvent(editor, event);
            return event->accept();
        }
        QTableView::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override {
        pressedOnCurrent_ = currentIndex().isValid() && indexAt(event->position().toPoint()) == currentIndex();
        QTableView::mousePressEvent(event);
    }

    // A click on the current cell opens its editor at once (Qt waits a
    // double-click interval first, and opens it on any selected cell).
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        if (trigger == SelectedClicked) return pressedOnCurrent_ && OpenEditorOn(index);
        return QTableView::edit(index, trigger, event);
    }

    // A grid has no search by typing: a typed character goes into a cell.
    void keyboardSearch(const QString&) override {}

    // A reader hears the current cell change only while the grid has the
    // focus: Qt's table tells every change, so a grid that gets a new size
    // elsewhere would claim the focus from the control that has it.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        if (!hasFocus()) return QAbstractItemView::currentChanged(current, previous);  // Qt's table but the reader's event
        QTableView::currentChanged(current, previous);
        updateMicroFocus();  // the window keeps the current cell in view
    }

    // A cell's name holds its text: a reader told of the new text hears it
    // when the cell next takes the focus, not the text it kept from before.
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override {
        QTableView::dataChanged(topLeft, bottomRight, roles);
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
            for (int col = topLeft.column(); col <= bottomRight.column(); ++col)
                TellCell(row, col, QAccessible::NameChanged);
    }

    // Entering the grid, or coming back to it from a cell's editor, a reader
    // hears the current cell with its text after the grid itself, whose own
    // focus event Qt sends once this handler has run.
    void focusInEvent(QFocusEvent* event) override {
        QTableView::focusInEvent(event);
        QMetaObject::invokeMethod(this, [this] {
            if (hasFocus()) TellCell(currentIndex().row(), currentIndex().column(), QAccessible::Focus);
        }, Qt::QueuedConnection);
    }

private:
    using QTableView::edit;

    // Tells a screen reader listening about a cell.
    void TellCell(int row, int col, QAccessible::Event what) {
        if (!QAccessible::isActive() || row < 0 || col < 0) return;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(this);
        if (!table || !table->tableInterface()) return;
        if (QAccessibleInterface* cell = table->tableInterface()->cellAt(row, col)) {
            QAccessibleEvent event(cell, what);
            QAccessible::updateAccessibility(&event);
        }
    }

    QWidget* OpenEditor() const { return state() == EditingState ? indexWidget(currentIndex()) : nullptr; }

    // The cell's editor, opened unless it was open already; null when the
    // cell cannot be edited.
    QWidget* OpenEditorOn(const QModelIndex& cell) {
        if (!cell.isValid()) return nullptr;
        if (QWidget* open = indexWidget(cell)) return open;
        setCurrentIndex(cell);
        QTableView::edit(cell, AllEditTriggers, nullptr);
        return indexWidget(cell);
    }

    bool pressedOnCurrent_ = false;
};

LiveEditDelegate::LiveEditDelegate(GridView* grid) : QStyledItemDelegate(grid), grid_(grid) {}

bool LiveEditDelegate::IsBeingEdited(const QModelIndex& index) const { return grid_->indexWidget(index) != nullptr; }

bool LiveEditDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && grid_->KeyInEditor(static_cast<QKeyEvent*>(event))) return true;
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, const ControlDescription& description)
    : TControl(description, new GridView(parent)),
      view_(static_cast<QTableView*>(Widget())),
      model_(new CellModel(description.colCount, description.rowCount, view_)),
      rowHeight_(description.defaultRowHeight) {
    // The headers are hidden and sized before the model comes, so Qt never
    // measures their captions for a size no one sees.
    for (QHeaderView* header : {view_->horizontalHeader(), view_->verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
    }
    SizeCells();
    view_->setModel(model_);
    auto* grid = static_cast<GridView*>(view_);
    grid->MakeTopLeftCurrent();
    QObject::connect(model_, &QAbstractItemModel::modelReset, grid, [grid] { grid->MakeTopLeftCurrent(); });
    view_->setItemDelegate(new LiveEditDelegate(grid));
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Mid, QColor::fromRgb(kGridLineColor));  // the grid lines' role
    view_->setPalette(palette);
    if (!description.accessibleName.empty())
        view_->setAccessibleName(QString::fromUtf8(description.accessibleName.c_str()));
}

TStringGrid::~TStringGrid() = default;

void TStringGrid::Scale(int measured, int designed) {
    TControl::Scale(measured, designed);
    SizeCells();
}

// A Qt section size includes its grid line.
void TStringGrid::SizeCells() {
    view_->horizontalHeader()->setDefaultSectionSize(Scaled(kDefaultColWidth) + kGridLineWidth);
    view_->verticalHeader()->setDefaultSectionSize(Scaled(rowHeight_) + kGridLineWidth);
}

int TStringGrid::ColCount() const { return model_->ColCount(); }
int TStringGrid::RowCount() const { return model_->RowCount(); }

// A new size closes the open cell editor, which keeps its text, as any move
// of the current cell does.
void TStringGrid::SetColCount(int count) {
    static_cast<GridView*>(view_)->CloseEditor();
    model_->Resize(count, model_->RowCount());
}

void TStringGrid::SetRowCount(int count) {
    static_cast<GridView*>(view_)->CloseEditor();
    model_->Resize(model_->ColCount(), count);
}

std::string TStringGrid::Cells(int col, int row) const { return model_->Cell(col, row); }

void TStringGrid::SetCells(int col, int row, const std::string& text) { model_->SetCell(col, row, text); }

}  // namespace ui
