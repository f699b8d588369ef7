#pragma once
// A report as a LaTeX document that pdflatex compiles as it is, on A4 with
// the default margins. Text is set in T2A with the cm-super outline fonts
// (the same pdflatex and fonts the rest of the document uses, so no font
// needs to be named; LuaLaTeX would need a Cyrillic OpenType face chosen by
// name). Each line is a ragged-right paragraph and each formula a row of
// unbreakable terms (amsmath arrays between \left( \right) or bars), so TeX
// breaks a long formula between terms, the operator beginning the next line;
// a term wider than the line is scaled down to the line. Matrix rows are
// spaced apart so that stacked fractions in neighbouring rows never touch.

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"

namespace markup {

std::string LatexReport(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style);

}  // namespace markup
