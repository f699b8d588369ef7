/*
 * Shows a caption in a QLabel whose size is measured from the text, not taken from the
 * description. Construction, SetCaption and Scale each end by fitting the label, once its font and
 * text are in place.
 */
#include "components/TLabel.h"

#include <QFontMetrics>
#include <QLabel>

#include "components/ClassicLook.h"
#include "components/QtText.h"
#include "components/StatusAccessible.h"
#include "rtl/Win1251.h"

namespace ui {

TLabel::TLabel(QWidget* parent, const ControlDescription& description)
    : TControl(description, new QLabel(parent)), label_(static_cast<QLabel*>(Widget())) {
    label_->setAutoFillBackground(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(false);
    if (description.font == FontRole::Title) {
        label_->setFont(TitleFont());
        QPalette palette = label_->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(description.fontColor));
        label_->setPalette(palette);
    }
    if (description.reportsResults) StatusAccessible::Mark(label_);
    SetCaption(rtl::Win1251FromUtf8(description.caption));
}

void TLabel::Announce(const std::string& news) { StatusAccessible::Announce(label_, ToQString(news)); }

std::string TLabel::Caption() const { return caption_; }

void TLabel::SetCaption(const std::string& caption) {
    // The bytes are kept as given, so Caption() returns them untouched by the conversion to
    // QString.
    caption_ = caption;
    label_->setText(ToQString(caption));
    FitToCaption();
}

// The caption's extent in the label's font, keeping the left and top edges;
// an empty caption measures as one space.
void TLabel::FitToCaption() {
    const QFontMetrics metrics(label_->font());
    const QString text = label_->text();
    label_->resize(metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text), metrics.height());
}

void TLabel::Scale(int measured, int designed) {
    TControl::Scale(measured, designed);
    // A font equal to the parent's is the window font, whose height is already the measured one;
    // only a differing font, such as the title's, is scaled. A 24-pixel font at 16 over 13 becomes
    // (384 + 6) / 13 = 30.
    if (label_->font() != label_->parentWidget()->font()) {
        QFont font = label_->font();
        font.setPixelSize((font.pixelSize() * measured + designed / 2) / designed);
        label_->setFont(font);
    }
    FitToCaption();
}

}  // namespace ui
