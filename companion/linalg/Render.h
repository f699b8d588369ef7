#pragma once
// The two renderings of a worked report's lines made here (the file formats
// are companion/markup's).
//
// Plain text: UTF-8 lines for a fixed-pitch face; a display's matrices are
// laid out over several lines with its text on the middle one (of an even
// number of rows, the first below the middle); pivots framed in square
// brackets "[3]"; answer lines in ASCII.
// HTML: a page whose displays are tables (each matrix a table of its own),
// so a copied report pastes into a word processor with its columns aligned.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace linalg {

std::string RenderPlainText(const std::vector<ReportLine>& lines, const NumberStyle& style);
std::string RenderHtml(const std::vector<ReportLine>& lines, const NumberStyle& style);

}  // namespace linalg
