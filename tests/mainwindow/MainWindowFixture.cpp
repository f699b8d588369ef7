/*
 * Puts a fresh window under a test's control and reports what its keys and clicks did. The
 * constructor turns guard reports and launches into counters; SetUp then hooks the buttons, shows
 * the window and waits until it is active. From there Reach prepares a stage and Press sends keys,
 * while TakeClicks empties the click record the button hooks fill.
 */
#include "tests/mainwindow/MainWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <utility>

#include "app/frame/Application.h"
#include "tests/mainwindow/SystemEntry.h"

// The header declares form last, so these hooks are in place before the window is built and
// outlast its destruction.
MainWindowTest::MainWindowTest()
    : // A box without a guard report came from an exception that got past the
      // guard into the event loop's own.
      guardReporter_([this](const std::exception& exception) {
          ++guardReports_;
          lastGuardReport_ = exception.what();
          frame::Application->ShowException(exception);
      }),
      launcher_({
          [this](const std::string&) { ++openedDocuments_; return true; },
          [this](const std::string&) { ++startedPrograms_; return true; },
      }) {}

void MainWindowTest::SetUp() {
    for (ui::TBitBtn* button : {form.BitBtn1, form.BitBtn2, form.BitBtn3, form.BitBtn4, form.BitBtn5, form.BitBtn6}) {
        auto* widget = static_cast<QAbstractButton*>(button->Widget());
        QObject::connect(widget, &QAbstractButton::clicked, widget,
                         [this, button] { clicks_.push_back(button->Name()); });
    }
    form.Show();
    QWidget* window = form.Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

QWidget* MainWindowTest::Control(const QString& name) const {
    auto* control = form.Client()->findChild<QWidget*>(name);
    // A function returning a value cannot use ASSERT_NE, so an unknown name fails the test but the
    // caller still gets null.
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

QString MainWindowTest::FocusedControl() const {
    // The control is the focused widget or the nearest named one holding it
    // (a cell editor's grid); Qt names its own inner widgets "qt_...".
    for (QWidget* w = QApplication::focusWidget(); w && form.Client()->isAncestorOf(w); w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QStringLiteral("qt_"))) return w->objectName();
    return {};
}

bool MainWindowTest::CellEditorHasFocus() const {
    const QWidget* focused = QApplication::focusWidget();
    // Focus on the grid itself does not count, only on a widget inside it.
    return focused && focused != form.StringGrid1->Widget() && form.StringGrid1->Widget()->isAncestorOf(focused);
}

void MainWindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focused = QApplication::focusWidget();
    // This leaves Press alone; the calling test runs on, marked as failed.
    ASSERT_NE(focused, nullptr) << "no widget has the focus";
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    // The grid closes its cell editor through a queued call.
    QCoreApplication::processEvents();
}

void MainWindowTest::Reach(Stage stage) {
    switch (stage) {
        case Stage::Started: break;
        case Stage::Order2Accepted: AcceptOrder(form, 2); break;
        case Stage::Order3Accepted: AcceptOrder(form, 3); break;
        case Stage::Order2Solved:
            AcceptOrder(form, 2);
            // Right-hand sides come first, then the rows: 2x + y = 3 and x + 3y = 5, so Delta = 5,
            // x = 0.8, y = 1.4.
            Enter(form, {{"3", "5"}, {{"2", "1"}, {"1", "3"}}});
            Click(form.BitBtn2);
            break;
    }
    TakeClicks();
}

const char* StageName(Stage stage) {
    switch (stage) {
        case Stage::Started: return "started";
        case Stage::Order2Accepted: return "order 2 accepted";
        case Stage::Order3Accepted: return "order 3 accepted";
        case Stage::Order2Solved: return "order 2 solved";
    }
    return "?";
}

// Unlike a plain move, the exchange guarantees an empty record for the next clicks.
std::vector<std::string> MainWindowTest::TakeClicks() { return std::exchange(clicks_, {}); }

QImage MainWindowTest::Grab() const { return form.Window()->grab().toImage(); }
