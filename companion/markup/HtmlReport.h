#pragma once
// A report as one HTML page: its text as paragraphs, its mathematics as
// MathML, which current browsers draw by themselves (no script). A long
// formula is several <math> elements side by side, broken between terms, so
// the page wraps it as it wraps words; a term too wide for an A4 page is set
// smaller. Matrices stand between stretched round brackets, determinants
// between bars, the augmented bar is the left border of the cells after it,
// and pivots stand in square brackets, as in the plain text.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

// "<!DOCTYPE html>\n<html lang="uk">…</html>\n", UTF-8.
std::string HtmlReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style);

// A report's prose as the page writes it: escaped, "_digits" as a subscript.
//   HtmlProse("R_2 ↔ R_1 & <") -> "R<sub>2</sub> ↔ R<sub>1</sub> &amp; &lt;"
std::string HtmlProse(const std::string& text);

}  // namespace markup
