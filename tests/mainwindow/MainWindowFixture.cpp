#include "MainWindowFixture.h"

#include <QTest>
#include <QWidget>

#include "Application.h"
#include "DecimalSeparator.h"
#include "ErrorBox.h"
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
    app::SetErrorBoxPresenter([this](const std::string& caption, const std::string& text) {
        errorBoxes_.push_back({caption, text});
    });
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
    for (const ShownBox& box : errorBoxes_)
        ADD_FAILURE() << "unexpected error box \"" << box.caption << "\": " << box.text;
    rtl::SetDecimalSeparator(separatorBefore_);
    shell::SetLauncher(shell::DesktopLauncher());
    app::SetErrorBoxPresenter(nullptr);
}

void MainWindowTest::ExpectErrorBox(const std::string& text) {
    ASSERT_EQ(errorBoxes_.size(), 1u) << "error boxes shown by the last command";
    EXPECT_EQ(errorBoxes_.front().caption, Application->Title());
    EXPECT_EQ(errorBoxes_.front().text, text);
    errorBoxes_.clear();
}
