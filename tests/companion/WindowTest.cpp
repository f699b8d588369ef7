// The window itself: how it opens, what Accept changes, and the ways it
// closes.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTableView>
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

// x + 2y = 1, 3x + 4y = 0 and, typed over it, 2x = 2, 2y = 2.
const SystemTexts kFirst = {{"1", "0"}, {{"1", "2"}, {"3", "4"}}};
const SystemTexts kSecond = {{"2", "2"}, {{"2", "0"}, {"0", "2"}}};

struct EnterCase {
    const char* name;
    int order;
    ui::TEdit* TMatrixForm::*field;
    bool reruns;                         // the last field: the last operation runs on the new entries
    ui::TEdit* TMatrixForm::*focusNext;  // otherwise the focus moves on to this field
};

const EnterCase kEnters[] = {
    {"b1 of order 2", 2, &TMatrixForm::RightHandSide1, false, &TMatrixForm::RightHandSide2},
    {"b2 of order 2, the last", 2, &TMatrixForm::RightHandSide2, true, nullptr},
    {"b1 of order 3", 3, &TMatrixForm::RightHandSide1, false, &TMatrixForm::RightHandSide2},
    {"b2 of order 3", 3, &TMatrixForm::RightHandSide2, false, &TMatrixForm::RightHandSide3},
    {"b3 of order 3, the last", 3, &TMatrixForm::RightHandSide3, true, nullptr},
};

SystemTexts OfOrder(const SystemTexts& system, int order) {
    if (order == 2) return system;
    SystemTexts grown = system;
    for (auto& row : grown.rows) row.push_back("0");
    grown.rows.push_back({"0", "0", "1"});
    grown.b.push_back("1");
    return grown;
}

// Enter in a field never reaches «Прийняти», which would wipe the report.
TEST_F(MatrixWindowTest, EnterInAFieldKeepsTheReportAndInTheLastOneRunsTheLastOperationAgain) {
    for (const EnterCase& row : kEnters) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(std::string(row.name) + (key == Qt::Key_Enter ? ", keypad Enter" : ", Return"));
            AcceptOrderByClicks(form, row.order);
            EnterByTyping(form, OfOrder(kFirst, row.order));
            Click(form.GaussButton);
            const std::string firstReport = Output();
            ASSERT_NE(firstReport, "");
            EnterByTyping(form, OfOrder(kSecond, row.order));

            QWidget* field = (form.*row.field)->Widget();
            field->setFocus();
            QTest::keyClick(field, key);
            if (row.reruns) {
                const std::string afterEnter = Output();
                EXPECT_NE(afterEnter, firstReport);
                Click(form.GaussButton);
                EXPECT_EQ(Output(), afterEnter) << "Enter ran the Gauss method on the new entries";
            } else {
                EXPECT_EQ(Output(), firstReport);
                EXPECT_EQ(QApplication::focusWidget(), (form.*row.focusNext)->Widget());
            }
        }
    }
}

TEST_F(MatrixWindowTest, EnterInTheLastFieldBeforeAnyOperationDoesNothing) {
    EnterByTyping(form, kFirst);
    QTest::keyClick(form.RightHandSide2->Widget(), Qt::Key_Return);
    EXPECT_EQ(Output(), "");
    EXPECT_EQ(form.CoefficientGrid->ColCount(), 2);
}

// A cell keeps Enter for its editor: the report stays.
TEST_F(MatrixWindowTest, EnterInACellKeepsTheReport) {
    EnterByTyping(form, kFirst);
    Click(form.RanksButton);
    const std::string report = Output();
    TypeIntoCell(form.CoefficientGrid, 0, 0, "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Output(), report);
}

// Ctrl+A, Ctrl+C in the report: the plain text as shown, answer lines last.
TEST_F(MatrixWindowTest, CtrlCCopiesTheSelectedReportText) {
    EnterByTyping(form, {{"2", "2"}, {{"2", "0"}, {"0", "-4"}}});
    Click(form.GaussButton);
    QGuiApplication::clipboard()->clear();
    QWidget* memo = form.ResultMemo->Widget();
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), Output());
    EXPECT_TRUE(copied.endsWith(QStringLiteral("Єдиний розв'язок:\nx = 1\ny = -1/2 (-0.5)\n"))) << copied.toStdString();

    // A part of it: the selection only.
    QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Роз"));
}

// «Копіювати звіт» copies the whole report, every digit of long numbers
// included, as plain text and as HTML with the captions in bold.
TEST_F(MatrixWindowTest, CopyReportCopiesTheWholeReportAsTextAndHtml) {
    const std::string big = "1" + std::string(60, '0');
    EnterByTyping(form, {{big, "1"}, {{big, "0"}, {"0", "3"}}});
    Click(form.GaussButton);
    EXPECT_NE(Output().find("1000000000000000…0000000000000000 [61 цифра]"), std::string::npos) << Output();

    QGuiApplication::clipboard()->clear();
    Click(form.CopyButton);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    const std::string text = copied->text().toStdString();
    EXPECT_NE(text.find(big + "  0  |  " + big), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("Єдиний розв'язок:\nx = 1\ny = 1/3 (≈0.333333333333333)\n")) << text;
    EXPECT_EQ(text.find("цифр"), std::string::npos);
    const std::string html = copied->html().toStdString();
    EXPECT_NE(html.find("<b>Єдиний розв'язок:</b>"), std::string::npos) << html;
    EXPECT_NE(html.find(big), std::string::npos);
}

struct HelpRequest {
    std::string path, section;
};

struct HelpCase {
    const char* name;
    std::function<void(TMatrixForm&)> ask;
};

// F1 from any control, or the button: the companion's section of the help
// page, handed to the desktop.
TEST_F(MatrixWindowTest, F1AndTheHelpButtonOpenTheCompanionsHelpSection) {
    std::vector<HelpRequest> requests;
    const LauncherGuard launcher({[](const std::string&) { return true; }, [](const std::string&) { return true; },
                                  [&](const std::string& path, const std::string& section) {
                                      requests.push_back({path, section});
                                      return true;
                                  }});
    const HelpCase kAsks[] = {
        {"F1 in a field", [](TMatrixForm& f) { QTest::keyClick(f.RightHandSide1->Widget(), Qt::Key_F1); }},
        {"F1 in the grid", [](TMatrixForm& f) { QTest::keyClick(f.CoefficientGrid->View(), Qt::Key_F1); }},
        {"F1 on a button", [](TMatrixForm& f) { QTest::keyClick(f.GaussButton->Widget(), Qt::Key_F1); }},
        {"F1 in the report", [](TMatrixForm& f) { QTest::keyClick(f.ResultMemo->Widget(), Qt::Key_F1); }},
        {"the button", [](TMatrixForm& f) { Click(f.HelpButton); }},
    };
    for (const HelpCase& ask : kAsks) {
        SCOPED_TRACE(ask.name);
        requests.clear();
        ask.ask(form);
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_TRUE(requests[0].path.ends_with("/Page/index.htm")) << requests[0].path;
        EXPECT_EQ(requests[0].section, "companion");
        EXPECT_TRUE(form.Window()->isVisible());
    }
}

TEST_F(MatrixWindowTest, EscapeClosesTheWindow) {
    QTest::keyClick(form.RightHandSide1->Widget(), Qt::Key_Escape);
    EXPECT_FALSE(form.Window()->isVisible());
}

}  // namespace
