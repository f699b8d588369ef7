#pragma once
// A report as RTF with its formulas as RTF's Office Math groups ({\mmath …}),
// for the clipboard: Word and LibreOffice Writer paste it with editable
// equations, matrices and fractions kept. Broken between terms as the DOCX is.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

// "{\rtf1…}", ASCII (everything else as \uN?).
std::string RtfReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style);

}  // namespace markup
