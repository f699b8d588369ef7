#include "TLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include "QtText.h"
#include "TForm.h"
#include "Win1251.h"

namespace ui {

TLabel::TLabel(TForm& owner, const ControlDescription& description)
    : TControl(description, new QLabel(owner.Window())),
      label_(static_cast<QLabel*>(Widget())) {
    label_->setAutoFillBackground(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(false);
    SetCaption(rtl::Win1251FromUtf8(description.caption));
}

std::string TLabel::Caption() const { return caption_; }

void TLabel::SetCaption(const std::string& caption) {
    caption_ = caption;
    const QString text = ToQString(caption);
    label_->setText(text);
    // Auto size: the caption's extent in the label's font, keeping the left
    // and top edges; an empty caption measures as one space.
    const QFontMetrics metrics(label_->font());
    const QString measured = text.isEmpty() ? QStringLiteral(" ") : text;
    label_->resize(metrics.horizontalAdvance(measured), metrics.height());
}

}  // namespace ui
