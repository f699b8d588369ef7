#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "QtText.h"

namespace app {
namespace {

static_assert(kShortenedHead + 1 + kShortenedTail == kLongestWholeMessage);

void ShowModalBox(const std::string& caption, const std::string& text) {
    const std::unique_ptr<QMessageBox> box = CreateErrorBox(caption, text);
    box->exec();
}

ErrorBoxPresenter& Presenter() {
    static ErrorBoxPresenter presenter = ShowModalBox;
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

void ShowErrorBox(const std::string& caption, const std::string& message) {
    Presenter()(caption, ErrorBoxText(message));
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) {
    Presenter() = presenter ? std::move(presenter) : ShowModalBox;
}

std::unique_ptr<QMessageBox> CreateErrorBox(const std::string& caption, const std::string& text) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, ui::ToQString(caption), ui::ToQString(text),
                                             QMessageBox::Ok, QApplication::activeWindow());
    // The text quotes what the user typed: "<b>" in it is shown, not obeyed.
    box->setTextFormat(Qt::PlainText);
    box->setWindowModality(Qt::ApplicationModal);
    return box;
}

}  // namespace app
