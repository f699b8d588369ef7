#include "TForm.h"

#include <QWidget>
#include <algorithm>

#include "QtText.h"
#include "TControl.h"

namespace ui {

TForm::TForm(const char* name) : TObject(name), window_(std::make_unique<QWidget>()) {
    window_->setObjectName(QString::fromLatin1(name));
}

TForm::~TForm() = default;

std::string TForm::Caption() const { return FromQString(window_->windowTitle()); }

void TForm::SetCaption(const std::string& caption) { window_->setWindowTitle(ToQString(caption)); }

void TForm::Show() { window_->show(); }

void TForm::Close() { window_->close(); }

void TForm::Adopt(std::unique_ptr<TObject> component) {
    if (auto* control = dynamic_cast<TControl*>(component.get())) controls_.push_back(control);
    components_.push_back(std::move(component));
}

void TForm::ApplyTabOrder() {
    std::vector<TControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const TControl* c) { return c->TabOrder() >= 0; });
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->Widget(), stops[i]->Widget());
}

}  // namespace ui
