#include "components/TForm.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

#include "components/ClassicLook.h"
#include "components/DialogButton.h"
#include "components/QtText.h"
#include "components/TControl.h"
#include "components/TRadioButton.h"
#include "components/TRadioGroup.h"

namespace ui {

// The top-level widget: hands the keys no control used to the form, and fits
// its outer frame to the stored size once the desktop has framed it.
class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form) : form_(form) {}

    void SetOuterSize(int width, int height) {
        outerWidth_ = width;
        outerHeight_ = height;
        FitOuterSize();
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const int key = event->key();
        if (plain && (key == Qt::Key_Return || key == Qt::Key_Enter) && form_.DispatchEnter()) return;
        if (plain && key == Qt::Key_Escape && form_.DispatchEscape()) return;
        QWidget::keyPressEvent(event);
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Move) FitOuterSize();
        return QWidget::event(event);
    }

private:
    // Until the desktop draws a frame, the classic one is assumed: a 4-pixel
    // sizing border and a 19-pixel title bar.
    void FitOuterSize() {
        if (outerWidth_ == 0 || fitted_) return;
        const QSize frame = frameGeometry().size() - geometry().size();
        if (frame.isEmpty()) {
            resize(outerWidth_ - 2 * kClassicBorder, outerHeight_ - 2 * kClassicBorder - kClassicTitle);
        } else {
            resize(outerWidth_ - frame.width(), outerHeight_ - frame.height());
            fitted_ = true;
        }
    }

    static constexpr int kClassicBorder = 4;
    static constexpr int kClassicTitle = 19;
    TForm& form_;
    int outerWidth_ = 0, outerHeight_ = 0;
    bool fitted_ = false;
};

// The client area's scroller, shown when the window is smaller than its
// controls (a high scale on a small screen). The keys a control leaves unused
// (Up, Down, PgUp and PgDn in a field) go on to the window and never scroll
// it; it scrolls instead to keep the focus in view: the focused control with
// the label that names it, and in it the caret or the current cell as the
// control reports them to the input method.
class FormScroller : public QScrollArea {
public:
    explicit FormScroller(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setFocusPolicy(Qt::NoFocus);
        setWidgetResizable(true);
        focusMoved_ = QObject::connect(qApp, &QApplication::focusChanged, this,
                                       [this](QWidget*, QWidget* now) { Follow(now); });
        caretMoved_ = QObject::connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this,
                                       [this] { Follow(QApplication::focusWidget()); });
    }
    // QWidget's destructor moves the focus away from the controls it deletes,
    // after this scroller has stopped being one.
    ~FormScroller() override {
        QObject::disconnect(focusMoved_);
        QObject::disconnect(caretMoved_);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

private:
    static constexpr int kMargin = 4;  // pixels of the surroundings kept in view
    QMetaObject::Connection focusMoved_, caretMoved_;

    // A control with the label that names it: the nearest label on its row
    // that ends just before it ("X=" before the result x), which the user
    // must see to know what the control holds.
    static QRect WithItsLabel(const QWidget* control) {
        QRect area = control->geometry();
        const QLabel* nearest = nullptr;
        for (const QLabel* label : control->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const QRect at = label->geometry();
            const bool onItsRow = at.center().y() >= area.top() && at.center().y() <= area.bottom();
            const bool justBefore = at.right() < area.left() && area.left() - at.right() <= 2 * area.height();
            if (label->isVisible() && onItsRow && justBefore && (!nearest || at.right() > nearest->geometry().right()))
                nearest = label;
        }
        return nearest ? area.united(nearest->geometry()) : area;
    }

    void EnsureAreaVisible(const QRect& area) {
        ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + kMargin, area.height() / 2 + kMargin);
    }

    void Follow(QWidget* focused) {
        if (!focused || !widget() || !widget()->isAncestorOf(focused)) return;
        if (focused->parentWidget() == widget()) EnsureAreaVisible(WithItsLabel(focused));
        ensureWidgetVisible(focused, kMargin, kMargin);
        const QRect caret = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        if (!caret.isValid()) return;
        const QPoint centre = focused->mapTo(widget(), caret.center());
        ensureVisible(centre.x(), centre.y(), caret.width() / 2 + kMargin, caret.height() / 2 + kMargin);
    }
};

TForm::TForm(const char* name) : TObject(name), window_(new FormWindow(*this)), client_(new QWidget) {
    window_->setObjectName(QString::fromLatin1(name));
    client_->setFont(WindowFont());
    auto* scroller = new FormScroller(window_);
    scroller->setWidget(client_);
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroller);
    QObject::connect(qApp, &QApplication::focusChanged, window_, [this] { ShowDefaultFrames(); });
}

// Components first: their destructors never touch the widgets.
TForm::~TForm() {
    QObject::disconnect(qApp, nullptr, window_, nullptr);
    buttons_.clear();
    controls_.clear();
    components_.clear();
    delete window_;
}

QWidget* TForm::Window() const { return window_; }

std::string TForm::Caption() const { return FromQString(window_->windowTitle()); }

void TForm::SetCaption(const std::string& caption) { window_->setWindowTitle(ToQString(caption)); }

void TForm::SetColor(unsigned rgb) {
    QPalette palette = client_->palette();
    palette.setColor(QPalette::Window, QColor::fromRgb(rgb));
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
}

void TForm::SetIcon(const QIcon& icon) { window_->setWindowIcon(icon); }

void TForm::SetOuterBounds(const Bounds& outer) {
    window_->move(outer.left, outer.top);
    window_->SetOuterSize(outer.width, outer.height);
}

void TForm::Show() {
    window_->show();
    if (activeControl_ && activeControl_->isVisibleTo(window_) && activeControl_->isEnabled()) {
        activeControl_->setFocus(Qt::TabFocusReason);
        ShowDefaultFrames();
        return;
    }
    for (QWidget* stop = client_->nextInFocusChain(); stop != client_; stop = stop->nextInFocusChain()) {
        if (stop->isVisibleTo(window_) && stop->isEnabled() && (stop->focusPolicy() & Qt::TabFocus)) {
            stop->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    ShowDefaultFrames();
}

void TForm::Close() { window_->close(); }

void TForm::Adopt(std::unique_ptr<TObject> component) {
    if (auto* control = dynamic_cast<TControl*>(component.get())) controls_.push_back(control);
    if (auto* button = dynamic_cast<DialogButton*>(component.get())) buttons_.push_back(button);
    components_.push_back(std::move(component));
}

void TForm::FinishCreation(int designTextHeight) {
    const int measured = QFontMetrics(client_->font()).height();
    if (measured != designTextHeight) ScaleControls(measured, designTextHeight);
    QRect extent;
    for (const TControl* control : controls_) extent |= control->Widget()->geometry();
    client_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
    PutRadioButtonsInGroups();
    ApplyTabOrder();
}

void TForm::ScaleControls(int measured, int designed) {
    for (TControl* control : controls_) control->Scale(measured, designed);
}

void TForm::PutRadioButtonsInGroups() {
    for (TControl* control : controls_) {
        auto* group = dynamic_cast<TRadioGroup*>(control);
        if (!group) continue;
        for (TControl* radio : controls_)
            if (dynamic_cast<TRadioButton*>(radio) && group->Covers(*radio)) group->Hold(*radio);
    }
}

void TForm::ApplyTabOrder() {
    std::vector<TControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const TControl* c) { return c->TabOrder() >= 0; });
    std::stable_sort(stops.begin(), stops.end(),
                     [](const TControl* a, const TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1]->Widget(), stops[i]->Widget());
}

bool TForm::DispatchEnter() {
    for (DialogButton* button : buttons_)
        if (button->HasFocus()) return button->ClickIfUsable();
    for (DialogButton* button : buttons_)
        if (button->IsDefault() && button->ClickIfUsable()) return true;
    return false;
}

bool TForm::DispatchEscape() {
    for (DialogButton* button : buttons_)
        if (button->IsCancel() && button->ClickIfUsable()) return true;
    return false;
}

// Default buttons show their frame while the focus is not on a bitmap button;
// a focused bitmap button shows its own.
void TForm::ShowDefaultFrames() {
    const bool focusOnButton =
        std::any_of(buttons_.begin(), buttons_.end(), [](const DialogButton* b) { return b->HasFocus(); });
    for (DialogButton* button : buttons_)
        button->ShowDefaultFrame(focusOnButton ? button->HasFocus() : button->IsDefault());
}

}  // namespace ui
