#include "components/CellModel.h"

#include "components/AccessibleText.h"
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

void CellModel::SetShown(bool shown) {
    if (shown == shown_) return;
    beginResetModel();
    shown_ = shown;
    endResetModel();
}

const std::string& CellModel::Cell(int col, int row) const {
    static const std::string kNeverWritten;
    const auto found = cells_.find({col, row});
    return found == cells_.end() ? kNeverWritten : found->second;
}

void CellModel::SetCell(int col, int row, const std::string& text) {
    cells_[{col, row}] = text;
    if (shown_ && col < colCount_ && row < rowCount_) {
        const QModelIndex changed = index(row, col);
        emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
    }
}

QString CellModel::CellName(int col, int row) { return QStringLiteral("a%1%2").arg(row + 1).arg(col + 1); }

int CellModel::rowCount(const QModelIndex& parent) const { return parent.isValid() || !shown_ ? 0 : rowCount_; }

int CellModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !shown_ ? 0 : colCount_;
}

// The grid shows no headers, and a cell's name says its place: a screen
// reader hears no numbered header before each column's cell.
QVariant CellModel::headerData(int, Qt::Orientation, int) const { return {}; }

QVariant CellModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole)
        return ToQString(std::string_view(Cell(index.column(), index.row())).substr(0, kLongestDrawnText));
    if (role == Qt::EditRole) return ToQString(Cell(index.column(), index.row()));
    // A screen reader hears a cell's name, then its text, or the start and
    // the length of a long one.
    if (role == Qt::AccessibleTextRole)
        return CellName(index.column(), index.row()) + QStringLiteral(" = ") +
               AccessibleExcerpt(Cell(index.column(), index.row()));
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
