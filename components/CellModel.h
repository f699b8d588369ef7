#pragma once
// The table model behind a string grid: a sparse store of Windows-1251 cell
// texts addressed column first, and the grid's current size as a window onto
// it.

#include <QAbstractTableModel>
#include <map>
#include <string>
#include <utility>

namespace ui {

class CellModel : public QAbstractTableModel {
public:
    CellModel(int colCount, int rowCount, QObject* parent);

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    void Resize(int colCount, int rowCount);

    // The text of a cell; empty for one never written.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    int colCount_;
    int rowCount_;
    std::map<std::pair<int, int>, std::string> cells_;  // (col, row) -> text
};

}  // namespace ui
