// The window itself: how it opens, what Accept changes, and the ways it
// closes.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "rtl/Win1251.h"

namespace {

TEST_F(MatrixWindowTest, OpensWithOrderTwoAcceptedAndNothingShown) {
    EXPECT_EQ(rtl::Utf8FromWin1251(form.Caption()), "Kelvano — дії з матрицею");
    EXPECT_EQ(form.CoefficientGrid->ColCount(), 2);
    EXPECT_EQ(form.CoefficientGrid->RowCount(), 2);
    EXPECT_TRUE(form.RightHandSide2->Widget()->isVisible());
    EXPECT_FALSE(form.RightHandSide3->Widget()->isVisible());
    EXPECT_EQ(Output(), "");
    auto* memo = qobject_cast<QPlainTextEdit*>(form.ResultMemo->Widget());
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isReadOnly());
}

SystemTexts IdentityOfOrder(int order) {
    SystemTexts identity;
    for (int row = 0; row < order; ++row) {
        identity.rows.emplace_back(order, "0");
        identity.rows.back()[row] = "1";
        identity.b.push_back("1");
    }
    return identity;
}

struct OrderCase {
    int order;
    bool thirdRightHandSideShown;
};

TEST_F(MatrixWindowTest, AcceptSizesTheEntriesAndClearsTheLastReport) {
    for (const OrderCase& row : {OrderCase{3, true}, OrderCase{2, false}, OrderCase{3, true}}) {
        SCOPED_TRACE(row.order);
        EnterByTyping(form, IdentityOfOrder(form.CoefficientGrid->ColCount()));
        Click(form.TransposeButton);
        ASSERT_NE(Output(), "");
        AcceptOrderByClicks(form, row.order);
        EXPECT_EQ(form.CoefficientGrid->ColCount(), row.order);
        EXPECT_EQ(form.CoefficientGrid->RowCount(), row.order);
        EXPECT_EQ(form.RightHandSide3->Widget()->isVisible(), row.thirdRightHandSideShown);
        EXPECT_EQ(Output(), "");
    }
}

TEST_F(MatrixWindowTest, CloseButtonClosesTheWindow) {
    Click(form.CloseButton);
    EXPECT_FALSE(form.Window()->isVisible());
}

TEST_F(MatrixWindowTest, EscapeClosesTheWindow) {
    QTest::keyClick(form.RightHandSide1->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(form.Window()->isVisible());
}

}  // namespace
