#include "TStringGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableView>

#include "CellModel.h"
#include "TForm.h"

namespace ui {
namespace {

// Hands the editor's text to the model on every keystroke, not only when the
// editor closes.
class LiveEditDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            auto* self = const_cast<LiveEditDelegate*>(this);
            connect(line, &QLineEdit::textEdited, self, [self, line] { emit self->commitData(line); });
        }
        return editor;
    }
};

}  // namespace

TStringGrid::TStringGrid(TForm& owner, const ControlDescription& description)
    : TControl(description, new QTableView(owner.Window())),
      view_(static_cast<QTableView*>(Widget())),
      model_(new CellModel(description.colCount, description.rowCount, view_)) {
    view_->setModel(model_);
    view_->setItemDelegate(new LiveEditDelegate(view_));
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    view_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    if (description.defaultRowHeight > 0) {
        view_->verticalHeader()->setMinimumSectionSize(1);
        view_->verticalHeader()->setDefaultSectionSize(description.defaultRowHeight + 1);
    }
}

TStringGrid::~TStringGrid() = default;

int TStringGrid::ColCount() const { return model_->ColCount(); }
int TStringGrid::RowCount() const { return model_->RowCount(); }

void TStringGrid::SetColCount(int count) { model_->Resize(count, model_->RowCount()); }

void TStringGrid::SetRowCount(int count) { model_->Resize(model_->ColCount(), count); }

std::string TStringGrid::Cells(int col, int row) const { return model_->Cell(col, row); }

void TStringGrid::SetCells(int col, int row, const std::string& text) { model_->SetCell(col, row, text); }

}  // namespace ui
