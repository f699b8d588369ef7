#include "MatrixWindowFixture.h"

#include <QTest>
#include <QWidget>

void MatrixWindowTest::SetUp() {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
}

void MatrixWindowTest::ExpectErrorBox(const std::string& text) {
    errorBoxes_.Expect(text);
}

std::string MatrixWindowTest::Output() const { return form.ResultMemo->PlainText(); }
