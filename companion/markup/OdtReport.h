#pragma once
// A report as an OpenDocument text (.odt): its text as paragraphs, each
// formula an embedded formula object (MathML in "Object N/content.xml", the
// way the word processor's formula editor stores one), so every matrix can
// be opened and edited there. A long formula is several objects in a row,
// broken between terms, which the paragraph wraps like words; a term too wide
// for the A4 page is set smaller. The page is A4 with 2 cm margins.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

// The package's bytes (a zip whose first entry, stored, is "mimetype").
std::string OdtReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style);

}  // namespace markup
