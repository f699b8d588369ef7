#include "app/frame/ErrorBox.h"

#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>

#include "components/QtText.h"

namespace frame {
namespace {

static_assert(kShortenedHead + 1 + kShortenedTail == kLongestWholeMessage);

// Qt breaks a line of the box only between words, and for a word wider than
// the screen (a pasted number) it sizes the box as if the word fitted and
// cuts the text off. A zero-width space every few characters of a long run
// gives the line places to break; it shows as nothing.
constexpr int kLongestUnbrokenRun = 32;
constexpr char16_t kZeroWidthSpace = u'\u200B';

QString WithBreakOpportunities(const QString& text) {
    QString broken;
    broken.reserve(text.size() + text.size() / kLongestUnbrokenRun);
    int run = 0;
    for (QChar c : text) {
        if (c.isSpace()) {
            run = 0;
        } else if (run == kLongestUnbrokenRun) {
            broken += kZeroWidthSpace;
            run = 0;
        }
        ++run;
        broken += c;
    }
    return broken;
}

// The real box for a caption and the text it shows.
std::unique_ptr<QMessageBox> BoxShowing(const std::string& caption, const QString& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, ui::ToQString(caption),
                                             WithBreakOpportunities(text), QMessageBox::Ok,
                                             QApplication::activeWindow());
    // The text quotes what the user typed: "<b>" in it is shown, not obeyed.
    box->setTextFormat(Qt::PlainText);
    // The button says OK whatever language Qt's own texts are in.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setWindowModality(Qt::ApplicationModal);
    // A message box: a title bar with the close control only. (Setting the
    // modality resets the flags, so they come after it.)
    box->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Sized to its text and fixed there: a desktop then offers no resizing
    // and no maximising (openbox goes by the size, not by the flags above).
    box->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return box;
}

// Empty: the real box.
ErrorBoxPresenter& Presenter() {
    static ErrorBoxPresenter presenter;
    return presenter;
}

std::string ShortenedInTheMiddle(const std::string& message) {
    if (message.size() <= kLongestWholeMessage) return message;
    std::string shortened;
    shortened.reserve(kLongestWholeMessage);
    shortened.append(message, 0, kShortenedHead);
    shortened += kEllipsis;
    shortened.append(message, message.size() - kShortenedTail, kShortenedTail);
    return shortened;
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
    // The tail keeps the message's last character, so the full stop follows
    // the whole message's end either way.
    std::string text = ShortenedInTheMiddle(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

void ShowErrorBox(const std::string& caption, const std::string& message, const std::string& written) {
    const std::string text = ErrorBoxText(message);
    if (Presenter()) return Presenter()(caption, text);
    QString shown = ui::ToQString(text);
    if (!written.empty() && message.size() <= kLongestWholeMessage) {
        shown = QString::fromUtf8(written.data(), qsizetype(written.size()));
        if (text.size() > message.size()) shown += QLatin1Char('.');  // the full stop ErrorBoxText adds
    }
    BoxShowing(caption, shown)->exec();
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) { Presenter() = std::move(presenter); }

std::unique_ptr<QMessageBox> CreateErrorBox(const std::string& caption, const std::string& text) {
    return BoxShowing(caption, ui::ToQString(text));
}

}  // namespace frame
