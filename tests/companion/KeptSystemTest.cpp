// The companion keeps the system typed: a window opened after another shows
// the sizes, cells and fields typed there, shown or not; «Очистити» empties
// what is kept; and closing asks first only while a report would be lost.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "companion/KeptSystem.h"

namespace {

// A 6 × 6 system with a fraction, a decimal, an exponent and an entry not yet a number.
const SystemTexts kSixBySix = {{"1", "-2", "3.5", "0", "7/3", "1E400"},
                               {{"2", "1", "0", "-1", "3", "1"},
                                {"1", "-3", "2", "0", "1/2", "4"},
                                {"0", "4", "-1", "2", "1", "-5"},
                                {"5", "0", "1", "1", "-2", "6"},
                                {"1", "1", "1", "1", "1", "1E-4900"},
                                {"9", "8", "7", "6", "5", "x"}}};

void ExpectShows(const TMatrixForm& form, const SystemTexts& system) {
    ASSERT_EQ(form.Equations(), int(system.rows.size()));
    ASSERT_EQ(form.Unknowns(), int(system.rows[0].size()));
    for (int row = 0; row < form.Equations(); ++row) {
        for (int col = 0; col < form.Unknowns(); ++col)
            EXPECT_EQ(form.CoefficientGrid->Cells(col, row), system.rows[row][col]) << row << ", " << col;
        EXPECT_EQ(form.RightHandSides[row]->Text(), system.b[row]) << row;
    }
}

TEST_F(MatrixWindowTest, TheNextWindowShowsTheSystemTyped) {
    form.SetSize(6, 6);
    EnterByTyping(form, kSixBySix);
    // Cells that fall outside a smaller size are kept too, as the window keeps them.
    form.SetSize(2, 3);
    QApplication::processEvents();
    {
        TMatrixForm next;
        EXPECT_EQ(next.Equations(), 2);
        EXPECT_EQ(next.Unknowns(), 3);
        next.SetSize(6, 6);
        ExpectShows(next, kSixBySix);
    }
    ASSERT_TRUE(StoredSystem().has_value());
    EXPECT_EQ(StoredSystem()->cells[4][5], "1E-4900");
}

TEST_F(MatrixWindowTest, ClearEmptiesTheKeptSystem) {
    form.SetSize(6, 6);
    EnterByTyping(form, kSixBySix);
    Click(form.ClearButton);
    QApplication::processEvents();
    TMatrixForm next;
    EXPECT_EQ(next.Equations(), 6);
    EXPECT_EQ(StoredSystem(), (KeptSystem{6, 6, {}, {}}));
    EXPECT_EQ(next.CoefficientGrid->Cells(0, 0), "");
}

// Escape closes at once unless a report not yet saved, copied or printed
// would be lost; then it asks, and "no" keeps the window.
TEST_F(MatrixWindowTest, ClosingAsksOnlyWhenAReportWouldBeLost) {
    struct Case {
        const char* name;
        bool runMethod, copyReport, answer;
        bool asked, closed;
    };
    const Case kCases[] = {
        {"nothing shown", false, false, false, false, true},
        {"a report shown, the user stays", true, false, false, true, false},
        {"a report shown, the user closes", true, false, true, true, true},
        {"a report copied", true, true, false, false, true},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.name);
        TMatrixForm window;
        window.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Window()));
        int asked = 0;
        window.confirmClose = [&](QWidget*) {
            ++asked;
            return test.answer;
        };
        EnterByTyping(window, {{"1", "2"}, {{"1", "0"}, {"0", "1"}}});
        if (test.runMethod) Click(window.ButtonOf(linalg::Method::Gauss));
        if (test.copyReport) Click(window.CopyButton);
        QTest::keyClick(window.RightHandSides[0]->Widget(), Qt::Key_Escape);
        EXPECT_EQ(asked, test.asked ? 1 : 0);
        EXPECT_EQ(window.Window()->isVisible(), !test.closed);
    }
}

}  // namespace
