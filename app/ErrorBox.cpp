#include "ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "QtText.h"

namespace app {
namespace {

void ShowModalBox(const std::string& caption, const std::string& text) {
    QMessageBox box(QMessageBox::Critical, ui::ToQString(caption), ui::ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

ErrorBoxPresenter& Presenter() {
    static ErrorBoxPresenter presenter = ShowModalBox;
    return presenter;
}

}  // namespace

std::string ErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + '.';
    return message;
}

void ShowErrorBox(const std::string& caption, const std::string& message) {
    Presenter()(caption, ErrorBoxText(message));
}

void SetErrorBoxPresenter(ErrorBoxPresenter presenter) {
    Presenter() = presenter ? std::move(presenter) : ShowModalBox;
}

}  // namespace app
