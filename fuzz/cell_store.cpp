// The grid's cell store under any sequence of writes, resizes and reads,
// against a plain map: every cell reads back as last written (or empty), also
// outside the current size; what a cell draws is the start of its text; what
// a screen reader gets is bounded however long the text.
//
// Input: a sequence of operations, one byte each, then its operands:
//   0: write   col, row, length byte (a long run when its top bit is set), text
//   1: resize  cols, rows (1..8)
//   2: read    col, row

#include <QCoreApplication>
#include <QModelIndex>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "FuzzCheck.h"
#include "components/AccessibleText.h"
#include "components/CellModel.h"
#include "components/QtText.h"

namespace {

constexpr size_t kLongestAccessibleText = 300;

struct Input {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    bool More() const { return at < size; }
    uint8_t Byte() { return at < size ? data[at++] : 0; }
};

void CheckCell(const ui::CellModel& model, const std::map<std::pair<int, int>, std::string>& expected, int col,
               int row) {
    const auto found = expected.find({col, row});
    const std::string& text = found == expected.end() ? std::string() : found->second;
    FUZZ_CHECK(model.Cell(col, row) == text, "a cell does not read back as written");
    if (col >= model.ColCount() || row >= model.RowCount()) return;
    const QModelIndex index = model.index(row, col);
    const QString drawn = model.data(index, Qt::DisplayRole).toString();
    FUZZ_CHECK(ui::ToQString(text).startsWith(drawn), "a cell draws what is not its text's start");
    FUZZ_CHECK(!drawn.isEmpty() || text.empty(), "a written cell draws nothing");
    const QString accessible = model.data(index, Qt::AccessibleTextRole).toString();
    FUZZ_CHECK(accessible.size() <= static_cast<qsizetype>(kLongestAccessibleText), "an unbounded accessible text");
    FUZZ_CHECK(accessible.startsWith(QStringLiteral("a%1%2 = ").arg(row + 1).arg(col + 1)), "a cell's name lost its place");
    FUZZ_CHECK(accessible.endsWith(ui::AccessibleExcerpt(text)), "a cell's name does not end in its text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ui::CellModel model(2, 2, nullptr);
    std::map<std::pair<int, int>, std::string> expected;
    Input input{data, size};
    while (input.More()) {
        switch (input.Byte() % 3) {
            case 0: {
                const int col = input.Byte() % 10, row = input.Byte() % 10;
                const uint8_t length = input.Byte();
                std::string text;
                if (length & 0x80) text.assign((length & 0x7F) * 100, static_cast<char>(input.Byte()));
                else
                    for (int i = 0; i < length && input.More(); ++i) text += static_cast<char>(input.Byte());
                model.SetCell(col, row, text);
                expected[{col, row}] = text;
                CheckCell(model, expected, col, row);
                break;
            }
            case 1: {
                const int cols = 1 + input.Byte() % 8, rows = 1 + input.Byte() % 8;
                model.Resize(cols, rows);
                FUZZ_CHECK(model.columnCount() == cols && model.rowCount() == rows, "the size did not take");
                break;
            }
            default: {
                const int col = input.Byte() % 10, row = input.Byte() % 10;
                CheckCell(model, expected, col, row);
            }
        }
    }
    for (const auto& [place, text] : expected) CheckCell(model, expected, place.first, place.second);
    return 0;
}
