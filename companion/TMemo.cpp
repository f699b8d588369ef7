#include "companion/TMemo.h"

#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>

#include "components/DisplayScale.h"
#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {
namespace {

// The classic fixed-pitch bitmap face with Cyrillic, from the same Wine font
// set as the window font; the desktop's fixed-pitch font when it is missing.
constexpr const char* kMemoFontFile = "/usr/share/wine/fonts/courier.ttf";
constexpr int kMemoFontCharacterHeight = 13;

QFont MemoFont() {
    const int dpi = DisplayDpi();
    if (dpi != kDesignDpi) {
        // A scaled desktop: the bitmap face has no larger strike, so the
        // desktop's fixed-pitch outline face, grown by the scale.
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize((kMemoFontCharacterHeight * dpi + kDesignDpi / 2) / kDesignDpi);
        return font;
    }
    static const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(QString::fromLatin1(kMemoFontFile)));
    QFont font = families.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont(families.first());
    font.setPixelSize(kMemoFontCharacterHeight);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::NoAntialias));
    return font;
}

}  // namespace

TMemo::TMemo(QWidget* parent, const ControlDescription& description)
    : TControl(description, new QPlainTextEdit(parent)), memo_(static_cast<QPlainTextEdit*>(Widget())) {
    memo_->setReadOnly(true);
    // Selecting and scrolling by keyboard too, as in a classic read-only memo.
    memo_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    // Tab moves on to the next control, as from every other control.
    memo_->setTabChangesFocus(true);
    memo_->setFont(MemoFont());
    if (!description.accessibleName.empty())
        memo_->setAccessibleName(ToQString(rtl::Win1251FromUtf8(description.accessibleName)));
}

std::string TMemo::Text() const { return FromQString(memo_->toPlainText()); }

void TMemo::SetText(const std::string& text) { memo_->setPlainText(ToQString(text)); }

void TMemo::Clear() { memo_->clear(); }

}  // namespace ui
