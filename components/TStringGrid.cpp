#include "components/TStringGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QTableView>

#include "components/CellModel.h"
#include "components/LineEditor.h"

namespace ui {
namespace {

constexpr int kDefaultColWidth = 64;
constexpr int kGridLineWidth = 1;
constexpr QRgb kGridLineColor = 0xC0C0C0;  // silver

// Each cell is edited in a LineEditor, so a cell of megabytes edits as fast
// as a short one. The editor hands its text to the model on every keystroke,
// not only when it closes; Escape in an open editor does nothing.
class LiveEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The editor opens with the cell's whole text selected, so typing
    // replaces it.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new LineEditor(parent, /*framed=*/false);
        editor->SetText(CellOf(index));
        editor->SelectAll();
        auto* self = const_cast<LiveEditDelegate*>(this);
        editor->OnEdited([self, editor] { emit self->commitData(editor); });
        return editor;
    }

    // The editor covers its cell exactly, however long the text grows.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setGeometry(option.rect);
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
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QStyledItemDelegate::eventFilter(editor, event);
    }

private:
    static const std::string& CellOf(const QModelIndex& index) {
        return static_cast<const CellModel*>(index.model())->Cell(index.column(), index.row());
    }
};

// The grid uses Enter itself: it opens the current cell's editor (and the
// open editor closes on it), so Enter in the grid never reaches a button.
// Tab leaves the grid for the next control, from an open editor too.
class GridView : public QTableView {
public:
    explicit GridView(QWidget* parent) : QTableView(parent) { setTabKeyNavigation(false); }

    // A grid always has a current cell: the top left one to begin with and
    // whenever its size changes. Making it current opens no editor.
    void MakeTopLeftCurrent() {
        movingCurrentFromCode_ = true;
        setCurrentIndex(model()->index(0, 0));
        movingCurrentFromCode_ = false;
    }

protected:
    // An editor closed by Tab or Shift+Tab asks for the next or previous
    // cell; the grid keeps the text and hands the focus on instead.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override {
        const bool tabbed =
            hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
        QTableView::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
        if (tabbed) focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
    }

    // A click on the current cell opens its editor at once, as a click on
    // any other cell does (Qt waits a double-click interval first).
    using QTableView::edit;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        if (movingCurrentFromCode_ && trigger == CurrentChanged) return false;
        return QTableView::edit(index, trigger == SelectedClicked ? CurrentChanged : trigger, event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && state() != EditingState) {
            QModelIndex cell = currentIndex().isValid() ? currentIndex() : model()->index(0, 0);
            if (cell.isValid()) {
                setCurrentIndex(cell);
                edit(cell);
            }
            event->accept();
            return;
        }
        QTableView::keyPressEvent(event);
    }

private:
    bool movingCurrentFromCode_ = false;
};

}  // namespace

TStringGrid::TStringGrid(QWidget* parent, const ControlDescription& description)
    : TControl(description, new GridView(parent)),
      view_(static_cast<QTableView*>(Widget())),
      model_(new CellModel(description.colCount, description.rowCount, view_)),
      rowHeight_(description.defaultRowHeight) {
    view_->setModel(model_);
    auto* grid = static_cast<GridView*>(view_);
    grid->MakeTopLeftCurrent();
    QObject::connect(model_, &QAbstractItemModel::modelReset, grid, [grid] { grid->MakeTopLeftCurrent(); });
    view_->setItemDelegate(new LiveEditDelegate(view_));
    view_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    for (QHeaderView* header : {view_->horizontalHeader(), view_->verticalHeader()}) {
        header->hide();
        header->setMinimumSectionSize(1);
    }
    SizeCells();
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

void TStringGrid::SetColCount(int count) { model_->Resize(count, model_->RowCount()); }

void TStringGrid::SetRowCount(int count) { model_->Resize(model_->ColCount(), count); }

std::string TStringGrid::Cells(int col, int row) const { return model_->Cell(col, row); }

void TStringGrid::SetCells(int col, int row, const std::string& text) { model_->SetCell(col, row, text); }

}  // namespace ui
