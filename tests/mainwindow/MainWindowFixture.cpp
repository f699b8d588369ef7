#include "MainWindowFixture.h"

#include <QTest>
#include <QWidget>

namespace {

// These tests never click Help or the option button: whatever would reach
// the desktop is a fault, and is kept from it.
bool NothingForTheDesktop(const char* operation, const std::string& path) {
    ADD_FAILURE() << "asked the desktop to " << operation << " " << path;
    return false;
}

}  // namespace

MainWindowTest::MainWindowTest()
    : launcher_({
          [](const std::string& path) { return NothingForTheDesktop("open", path); },
          [](const std::string& path) { return NothingForTheDesktop("start", path); },
      }) {}

void MainWindowTest::SetUp() {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
}

void MainWindowTest::ExpectErrorBox(const std::string& text) {
    errorBoxes_.Expect(text);
}
