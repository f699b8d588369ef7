/*
 * Forwards text, selection and change notices to a LineEditor, and takes the field's height from
 * its font when the form is scaled.
 */
#include "components/TEdit.h"

#include "components/LineEditor.h"
#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {
namespace {

// An edit is as high as its font's text plus its border and margins.
constexpr int kBorderAndMargins = 8;

}  // namespace

TEdit::TEdit(QWidget* parent, const ControlDescription& description)
    : TControl(description, new LineEditor(parent)), edit_(static_cast<LineEditor*>(Widget())) {
    if (!description.accessibleName.empty())
        edit_->setAccessibleName(ToQString(rtl::Win1251FromUtf8(description.accessibleName)));
}

std::string TEdit::Text() const { return edit_->Text(); }

void TEdit::SetText(const std::string& text) { edit_->SetText(text); }

void TEdit::SelectAll() { edit_->SelectAll(); }

void TEdit::OnChange(std::function<void()> changed) { edit_->OnEdited(std::move(changed)); }

void TEdit::Scale(int measured, int designed) {
    TControl::Scale(measured, designed);
    // Replaces the height TControl::Scale has just set, keeping its width. With a font 16 pixels
    // high the field becomes 16 + 8 = 24, whatever height was designed.
    edit_->resize(edit_->width(), edit_->fontMetrics().height() + kBorderAndMargins);
}

}  // namespace ui
