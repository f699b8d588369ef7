#include "components/CellModel.h"

#include "components/QtText.h"

namespace ui {
namespace {

// A cell draws the start of its text, cut at its edge. Handing a text of a
// million characters to the painter would have it lay out the whole text on
// every repaint, a second each, only to cut it; the start is enough to fill
// any cell.
constexpr size_t kLongestDrawnText = 1000;

}  // namespace

CellModel::CellModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent), colCount_(colCount), rowCount_(rowCount) {}

void CellModel::Resize(int colCount, int rowCount) {
    if (colCount == colCount_ && rowCount == rowCount_) return;
    beginResetModel();
    colCount_ = colCount;
    rowCount_ = rowCount;
    endResetModel();
}

std::string CellModel::Cell(int col, int row) const {
    const auto found = cells_.find({col, row});
    return found == cells_.end() ? std::string() : found->second;
}

void CellModel::SetCell(int col, int row, const std::string& text) {
    cells_[{col, row}] = text;
    if (col < colCount_ && row < rowCount_) {
        const QModelIndex changed = index(row, col);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
}

int CellModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowCount_; }

int CellModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : colCount_;
}

QVariant CellModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
        return ToQString(std::string_view(Cell(index.column(), index.row())).substr(0, kLongestDrawnText));
    if (role == Qt::EditRole) return ToQString(Cell(index.column(), index.row()));
    // Screen readers name a cell by its place: "a12" is row 1, column 2.
    if (role == Qt::AccessibleTextRole)
        return QStringLiteral("a%1%2 = %3")
            .arg(index.row() + 1)
            .arg(index.column() + 1)
            .arg(ToQString(Cell(index.column(), index.row())));
    return {};
}

bool CellModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    SetCell(index.column(), index.row(), FromQString(value.toString()));
    return true;
}

Qt::ItemFlags CellModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

}  // namespace ui
