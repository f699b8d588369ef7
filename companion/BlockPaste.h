#pragma once
// A block of entries as a spreadsheet or a text copies it: rows on lines,
// entries separated by tabs, spaces or semicolons; and where such a block
// goes on the window's entries.
//
//   ParseBlock("1\t2\t3\r\n4\t5\t6\r\n")  -> {{"1","2","3"},{"4","5","6"}}
//   ParseBlock("1; −2")                   -> {{"1","-2"}}  (the typographic minus reads as "-")
//   PlaceBlock(3 rows x 4 columns, at (0, 0), 3 equations, 3 unknowns)
//                                         -> A filled, and b from the last column

#include <QString>
#include <optional>
#include <string>
#include <vector>

using Block = std::vector<std::vector<std::string>>;  // UTF-8 entries, rows of one length

// The block, or nothing when its rows differ in length or it holds no entry.
std::optional<Block> ParseBlock(const QString& text);

// The typographic minus U+2212 replaced by "-", which the entries read.
QString WithPlainMinus(QString text);

// Where a block pasted at cell (row, column) lands: it fills A from there,
// and b as well when it starts in the first column and has one column more
// than the unknowns.
struct BlockPlace {
    bool fits = false;
    bool fillsRightHandSide = false;
};
BlockPlace PlaceBlock(const Block& block, int row, int column, int equations, int unknowns);
