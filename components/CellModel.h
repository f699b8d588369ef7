#pragma once
// The table model behind a string grid: a sparse store of Windows-1251 cell
// texts addressed column first, and the grid's current size as a window onto
// it. While its grid is hidden it shows the view no cells: Qt's table would
// tell a screen reader that every cell of a hidden grid is visible.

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
    void SetShown(bool shown);

    // The text of a cell; empty for one never written.
    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);

    // A cell as screen readers name it, by its place: "a12" is row 1, column 2.
    static QString CellName(int col, int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int colCount_;
    int rowCount_;
    bool shown_ = true;
    std::map<std::pair<int, int>, std::string> cells_;  // (col, row) -> text
};

}  // namespace ui
