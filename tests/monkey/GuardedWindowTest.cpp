#include "GuardedWindowTest.h"

#include <QTest>
#include <QWidget>

#include "app/frame/Application.h"

namespace {

// The reporter the application installs: the error box.
void ShowInErrorBox(const std::exception& exception) { frame::Application->ShowException(exception); }

}  // namespace

GuardedWindowTest::GuardedWindowTest()
    : errorBox_([this](const std::string&, const std::string& text) {
          ++boxes_;
          lastBox_ = text;
      }),
      // A box without a guard report came from an exception that got past the
      // guard into the event loop's own.
      guardReporter_([this](const std::exception& exception) {
          ++guardReports_;
          lastGuardReport_ = exception.what();
          ShowInErrorBox(exception);
      }),
      launcher_({
          [this](const std::string&) { ++openedDocuments_; return true; },
          [this](const std::string&) { ++startedPrograms_; return true; },
      }) {}

void GuardedWindowTest::SetUp() {
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.Window()));
    form_.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.Window()));
}
