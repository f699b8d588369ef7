#include "companion/TMemo.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "companion/linalg/Document.h"
#include "components/DisplayScale.h"
#include "components/QtText.h"
#include "rtl/Win1251.h"

namespace ui {
namespace {

// A fixed-pitch face that has every sign a report uses (Δ, ≈, the bars and
// bracket pieces, the fraction rule), so none falls back to another face.
constexpr const char* kMemoFontFamily = "DejaVu Sans Mono";
constexpr int kMemoFontCharacterHeight = 13;

QFont MemoFont() {
    // An outline face, so on a scaled desktop it simply grows by the scale.
    QFont font(QString::fromLatin1(kMemoFontFamily));
    font.setStyleHint(QFont::Monospace);
    font.setPixelSize(ScaledToDisplay(kMemoFontCharacterHeight));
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

void TMemo::SetReport(const linalg::Document& report) {
    memo_->clear();
    QTextCursor cursor(memo_->document());
    QTextCharFormat plain, caption;
    caption.setFontWeight(QFont::Bold);
    cursor.beginEditBlock();
    for (const linalg::DocumentLine& line : report.Content()) {
        cursor.insertText(QString::fromStdString(line.text), line.caption ? caption : plain);
        cursor.insertBlock(QTextBlockFormat(), plain);
    }
    cursor.endEditBlock();
    memo_->moveCursor(QTextCursor::Start);
}

std::string TMemo::PlainText() const { return memo_->toPlainText().toStdString(); }

void TMemo::Clear() { memo_->clear(); }

}  // namespace ui
