#include "TEdit.h"

#include <QLineEdit>

#include "QtText.h"
#include "TForm.h"

namespace ui {

TEdit::TEdit(TForm& owner, const ControlDescription& description)
    : TControl(description, new QLineEdit(owner.Window())),
      edit_(static_cast<QLineEdit*>(Widget())) {}

std::string TEdit::Text() const { return FromQString(edit_->text()); }

void TEdit::SetText(const std::string& text) { edit_->setText(ToQString(text)); }

}  // namespace ui
