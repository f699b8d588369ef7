/*
 * Puts a typeset report view behind the common control interface: the constructor creates the
 * view, and later calls pass straight to it.
 */
#include "companion/TMemo.h"

#include "companion/ReportView.h"
#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {

// The base is built first with the new ReportView, so view_ can take it from Widget().
TMemo::TMemo(QWidget* parent, const ControlDescription& description)
    : TControl(description, new ReportView(parent)), view_(static_cast<ReportView*>(Widget())) {
    view_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    if (!description.accessibleName.empty())
        view_->setAccessibleName(ToQString(rtl::Win1251FromUtf8(description.accessibleName)));
}

void TMemo::SetReport(std::vector<linalg::ReportLine> lines, const linalg::NumberStyle& style) {
    view_->SetReport(std::move(lines), style);
}

std::string TMemo::PlainText() const { return view_->PlainText().toStdString(); }

void TMemo::Clear() { view_->Clear(); }

}  // namespace ui
