#include "MatrixWindowFixture.h"

#include <QTest>
#include <QWidget>

#include "Application.h"
#include "DecimalSeparator.h"

void MatrixWindowTest::SetUp() {
    separatorBefore_ = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
}

void MatrixWindowTest::TearDown() {
    rtl::SetDecimalSeparator(separatorBefore_);
}

void MatrixWindowTest::ExpectErrorBox(const std::string& text) {
    errorBoxes_.Expect(text);
}

std::string MatrixWindowTest::Output() const { return form.ResultMemo->PlainText(); }
