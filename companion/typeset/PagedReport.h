#pragma once
// A worked report on pages, from the same layout as the window's: A4 with
// margins, each page broken between rows (never inside a matrix, never
// after a caption), numbered at its foot, every sign inside the page. The
// text stays text: a PDF holds it in vector outlines, searchable and
// extractable.
//
//   QPdfWriter writer(&file);
//   PaintPages(report.Lines(), linalg::NumberStyle::Whole(','), writer);

#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

class QPagedPaintDevice;

namespace typeset {

// Sets the device's page to A4 with margins and paints the report on as
// many pages as it takes. False when the device cannot be painted on.
bool PaintPages(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style,
                QPagedPaintDevice& device);

}  // namespace typeset
