#pragma once
// The grid of editable cells. Cell texts are kept independently of the grid's
// size: cells that fall outside when it shrinks keep their texts, unseen, and
// show them again when it grows back; a cell never written reads as "".
// A cell's text follows its editor keystroke by keystroke, so a command run
// while a cell is being edited sees what was typed.

#include <string>

#include "components/TControl.h"

class QTableView;

namespace ui {

class CellModel;

class TStringGrid : public TControl {
public:
    TStringGrid(QWidget* parent, const ControlDescription& description);
    ~TStringGrid() override;

    int ColCount() const;
    int RowCount() const;
    void SetColCount(int count);
    void SetRowCount(int count);

    std::string Cells(int col, int row) const;
    void SetCells(int col, int row, const std::string& text);

    // The box and its cells.
    void Scale(int measured, int designed) override;

    QTableView* View() const { return view_; }

private:
    void SizeCells();

    QTableView* view_;
    CellModel* model_;  // owned by the view
    int rowHeight_;
};

}  // namespace ui
