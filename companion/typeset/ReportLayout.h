#pragma once
// A worked report set for a width, as a textbook page: each report line one
// or more rows, a long display broken between terms before "=", "+", "−" or
// "~" (a sentence between words) and carried on indented on the next row, a
// matrix wider than the width set smaller or, past that, split by columns.
// No row is wider than the width, so nothing is clipped or scrolled sideways.
//
//   const ReportLayout page(report.Lines(), style, ReportFaces(14), 600);
//   page.Paint(painter, QPointF(8, 8), visibleRect);
//
// Units are those of the faces' pixel sizes: pixels on screen, points on a
// page (PagedReport paints them scaled).

#include <QFont>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"
#include "companion/typeset/Box.h"

class QPainter;

namespace typeset {

struct Faces {
    QFont regular;
    QFont bold;  // captions and verdicts
};
// The report's serif face at a size in units.
Faces ReportFaces(int pixelSize);

struct Row {
    Box box;
    qreal left = 0;             // the indent of a carried-on row
    qreal top = 0;              // of its ascent, from the top of the report
    int line = 0;               // the report line it sets
    bool keepWithNext = false;  // a caption's row, or a kept line's: no page ends after it
    bool pageBreakBefore = false;  // the first row of a line that begins a page

    qreal Bottom() const { return top + box.Height(); }
};

class ReportLayout {
public:
    ReportLayout(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style, const Faces& faces,
                 qreal width);

    const std::vector<Row>& Rows() const { return rows_; }
    qreal Height() const { return rows_.empty() ? 0 : rows_.back().Bottom(); }
    // The right end of the widest row.
    qreal Width() const;
    // Paints the rows that cross `visible` (report units), the report's top left at `origin`.
    void Paint(QPainter& painter, QPointF origin, const QRectF& visible) const;
    // The rows of a page that starts at row `first` and is `height` tall:
    // at least one, ending before a row that begins a page, and never on a
    // row kept with the next (unless the whole page is one kept run).
    int RowsOnPage(int first, qreal height) const;
    // The row at a height, the nearest one above or below past the ends; -1 when there is none.
    int RowAt(qreal y) const;

private:
    std::vector<Row> rows_;
};

}  // namespace typeset
