#include "GuardedWindowTest.h"

#include <QTest>
#include <QWidget>

#include "Application.h"
#include "DecimalSeparator.h"
#include "Dispatch.h"
#include "ErrorBox.h"
#include "Shell.h"

namespace {

// The reporter the application installs: the error box.
void ShowInErrorBox(const std::exception& exception) { Application->ShowException(exception); }

}  // namespace

void GuardedWindowTest::SetUp() {
    app::SetErrorBoxPresenter([this](const std::string&, const std::string& text) {
        ++boxes_;
        lastBox_ = text;
    });
    // A box without a guard report came from an exception that got past the
    // guard into the event loop's own.
    ui::SetExceptionReporter([this](const std::exception& exception) {
        ++guardReports_;
        lastGuardReport_ = exception.what();
        ShowInErrorBox(exception);
    });
    shell::SetLauncher({
        [this](const std::string&) { ++openedDocuments_; return true; },
        [this](const std::string&) { ++startedPrograms_; return true; },
    });
    separatorBefore_ = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
    form_.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.Window()));
    form_.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.Window()));
}

void GuardedWindowTest::TearDown() {
    rtl::SetDecimalSeparator(separatorBefore_);
    shell::SetLauncher(shell::DesktopLauncher());
    ui::SetExceptionReporter(ShowInErrorBox);
    app::SetErrorBoxPresenter(nullptr);
}
