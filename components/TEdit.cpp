#include "components/TEdit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <limits>

#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {
namespace {

// An edit is as high as its font's text plus its border and margins.
constexpr int kBorderAndMargins = 8;

// Entering the field from the keyboard selects its whole text; a mouse click
// places the cursor and selects nothing.
class EntryField : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (event->reason() == Qt::MouseFocusReason) deselect();
    }
};

}  // namespace

TEdit::TEdit(QWidget* parent, const ControlDescription& description)
    : TControl(description, new EntryField(parent)), edit_(static_cast<QLineEdit*>(Widget())) {
    edit_->setMaxLength(std::numeric_limits<int>::max());  // no length limit of its own
    if (!description.accessibleName.empty())
        edit_->setAccessibleName(ToQString(rtl::Win1251FromUtf8(description.accessibleName)));
}

std::string TEdit::Text() const { return FromQString(edit_->text()); }

// A text the program writes shows from its first character, caret at 0.
void TEdit::SetText(const std::string& text) {
    edit_->setText(ToQString(text));
    edit_->setCursorPosition(0);
}

void TEdit::Scale(int measured, int designed) {
    TControl::Scale(measured, designed);
    edit_->resize(edit_->width(), edit_->fontMetrics().height() + kBorderAndMargins);
}

}  // namespace ui
