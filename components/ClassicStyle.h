#pragma once
// Qt's "Windows" style, drawn as the classic desktop draws its controls where
// the two differ:
// - a push button's bevel fills its whole rectangle; only the default button
//   gives up its outer pixel row to the black default frame (Qt keeps a
//   margin round every button that may become default);
// - an edit's sunken border is drawn as the grid's, its inner light line in
//   the palette's midlight (the button face);
// - a grid cell shows its text from the cell's left edge, cut at the cell's
//   edge; the current cell of the focused grid keeps the cell colour inside a
//   dotted focus rectangle, every other selected cell (the current cell of a
//   grid without the focus too) is drawn in the highlight colours;
// - a radio button's round mark grows with its font's text height, as the
//   control does, and is drawn pixel for pixel, unsmoothed, when unscaled.

class QStyle;

namespace ui {

// A cell's text starts two pixels right of the cell's corner, where the
// cell's open editor puts it, and CellTextTop() below it: two pixels at 96
// dpi, growing with the text on a desktop of larger fonts, as the rows do.
inline constexpr int kCellTextLeft = 2;
int CellTextTop();

// A grid whose view carries this property set to true marks a cell's text
// cut at the cell's edge with "…", so that a long entry never reads as a
// shorter number ("3000000000000" is not shown as "300000000000").
inline constexpr char kMarkCutCells[] = "markCutCells";

QStyle* CreateClassicStyle();

}  // namespace ui
