#include "MainWindowFixture.h"

#include <QTest>
#include <QWidget>

#include "Application.h"
#include "DecimalSeparator.h"
#include "Shell.h"

namespace {

// These tests never click Help or the option button: whatever would reach
// the desktop is a fault, and is kept from it.
bool NothingForTheDesktop(const char* operation, const std::string& path) {
    ADD_FAILURE() << "asked the desktop to " << operation << " " << path;
    return false;
}

}  // namespace

void MainWindowTest::SetUp() {
    shell::SetLauncher({
        [](const std::string& path) { return NothingForTheDesktop("open", path); },
        [](const std::string& path) { return NothingForTheDesktop("start", path); },
    });
    separatorBefore_ = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
}

void MainWindowTest::TearDown() {
    rtl::SetDecimalSeparator(separatorBefore_);
    shell::SetLauncher(shell::DesktopLauncher());
}

void MainWindowTest::ExpectErrorBox(const std::string& text) {
    errorBoxes_.Expect(text);
}
