#include "MatrixWindowFixture.h"

#include <QTest>
#include <QWidget>

#include "rtl/Win1251.h"

void MatrixWindowTest::SetUp() {
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
}

void MatrixWindowTest::ExpectErrorBox(const std::string& text) {
    errorBoxes_.Expect(text);
}

std::string MatrixWindowTest::Output() const { return rtl::Utf8FromWin1251(form.ResultMemo->Text()); }
