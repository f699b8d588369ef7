#pragma once
// A worked report's lines as plain text, the one rendering made here (the
// file formats, HTML among them, are companion/markup's).
//
// UTF-8 lines for a fixed-pitch face; a display's matrices are laid out over
// several lines with its text on the middle one (of an even number of rows,
// the first below the middle); pivots framed in square brackets "[3]";
// answer lines in ASCII.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace linalg {

std::string RenderPlainText(const std::vector<ReportLine>& lines, const NumberStyle& style);

}  // namespace linalg
