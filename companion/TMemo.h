#pragma once
// The area of a command's report: the worked report typeset (ReportView),
// its text selectable and copyable with the keyboard (Ctrl+A, Ctrl+C).

#include <string>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"
#include "components/TControl.h"

class ReportView;

namespace ui {

class TMemo : public TControl {
public:
    TMemo(QWidget* parent, const ControlDescription& description);

    void SetReport(std::vector<linalg::ReportLine> lines, const linalg::NumberStyle& style);
    // What the area shows as UTF-8 plain text, each line ending in "\n".
    std::string PlainText() const;
    void Clear();

private:
    ReportView* view_;
};

}  // namespace ui
