#include "MatrixWindowFixture.h"

#include <QTest>
#include <QWidget>

#include "Application.h"
#include "DecimalSeparator.h"
#include "ErrorBox.h"
#include "Win1251.h"

void MatrixWindowTest::SetUp() {
    app::SetErrorBoxPresenter([this](const std::string& caption, const std::string& text) {
        errorBoxes_.push_back({caption, text});
    });
    separatorBefore_ = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
}

void MatrixWindowTest::TearDown() {
    for (const ShownBox& box : errorBoxes_)
        ADD_FAILURE() << "unexpected error box \"" << box.caption << "\": " << box.text;
    rtl::SetDecimalSeparator(separatorBefore_);
    app::SetErrorBoxPresenter(nullptr);
}

void MatrixWindowTest::ExpectErrorBox(const std::string& text) {
    ASSERT_EQ(errorBoxes_.size(), 1u) << "error boxes shown by the last command";
    EXPECT_EQ(errorBoxes_.front().caption, Application->Title());
    EXPECT_EQ(errorBoxes_.front().text, text);
    errorBoxes_.clear();
}

std::string MatrixWindowTest::Output() const { return rtl::Utf8FromWin1251(form.ResultMemo->Text()); }
