#pragma once
// A report as a Word document (.docx, Office Open XML): its text as
// paragraphs, each formula a native Word equation (Office Math), which Word
// and LibreOffice open as editable formulas. A long formula is several
// equations in a row, broken between terms, which the paragraph wraps like
// words; a term too wide for the A4 page is set smaller. The page is A4 with
// 2 cm margins.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

// The package's bytes (a zip of [Content_Types].xml, _rels/.rels and word/document.xml).
std::string DocxReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style);

}  // namespace markup
