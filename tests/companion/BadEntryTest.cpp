// A bad entry: the error box with the companion's caption and a Ukrainian
// message naming the cell or field, the entries and the last report left as
// they were, and the window working again once the entry is put right.

#include <gtest/gtest.h>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "app/frame/Application.h"
#include "rtl/Win1251.h"

namespace {

// x + 2y = 1, 3x + 4y = 0.
const SystemTexts kGood = {{"1", "0"}, {{"1", "2"}, {"3", "4"}}};
// 2x = 2, 2y = 2: every command's report differs from any of kGood's.
const SystemTexts kPutRight = {{"2", "2"}, {{"2", "0"}, {"0", "2"}}};

const std::string kHow = " Число записують цілим (12), десятковим дробом (-0.5, 1.5E-3) або звичайним дробом (1/3).";

struct BadEntryCase {
    const char* name;
    SystemTexts system;
    ui::TBitBtn* TMatrixForm::*button;
    std::string box;  // the error box's text, UTF-8
};

const BadEntryCase kBadEntries[] = {
    {"comma with the '.' separator", {{"1", "0"}, {{"1", "2"}, {"3", "4,5"}}}, &TMatrixForm::DeterminantsButton,
     "Клітинка a22 матриці A: «4,5» не є числом: дробову частину тут відділяють крапкою «.»." + kHow},
    {"letters in b", {{"1", "abc"}, {{"1", "2"}, {"3", "4"}}}, &TMatrixForm::GaussButton,
     "Поле b2: «abc» не є числом." + kHow},
    {"empty b", {{"", "0"}, {{"1", "2"}, {"3", "4"}}}, &TMatrixForm::RanksButton, "Поле b1: «» не є числом." + kHow},
    {"exponent out of range", {{"1", "0"}, {{"1E5000", "2"}, {"3", "4"}}}, &TMatrixForm::InverseButton,
     "Клітинка a11 матриці A: «1E5000» виходить за межі допустимих чисел." + kHow},
    {"space inside a number", {{"1", "0"}, {{"1", "2"}, {"3 4", "4"}}}, &TMatrixForm::TransposeButton,
     "Клітинка a21 матриці A: «3 4» не є числом." + kHow},
    {"zero denominator", {{"1", "0"}, {{"1", "2/0"}, {"3", "4"}}}, &TMatrixForm::GaussButton,
     "Клітинка a12 матриці A: у дробі «2/0» знаменник дорівнює нулю." + kHow},
    // The coefficients are read before the right-hand sides.
    {"the first bad entry counts", {{"y", "0"}, {{"1", "2"}, {"3", "x"}}}, &TMatrixForm::GaussButton,
     "Клітинка a22 матриці A: «x» не є числом." + kHow},
};

SystemTexts Entries(const TMatrixForm& form) {
    SystemTexts entries;
    const ui::TEdit* const fields[] = {form.RightHandSide1, form.RightHandSide2, form.RightHandSide3};
    const int order = form.CoefficientGrid->ColCount();
    for (int row = 0; row < order; ++row) {
        entries.rows.emplace_back();
        for (int col = 0; col < order; ++col) entries.rows.back().push_back(form.CoefficientGrid->Cells(col, row));
        entries.b.push_back(fields[row]->Text());
    }
    return entries;
}

bool operator==(const SystemTexts& left, const SystemTexts& right) {
    return left.rows == right.rows && left.b == right.b;
}

TEST_F(MatrixWindowTest, ABadEntryShowsTheErrorBoxAndTheWindowCarriesOn) {
    for (const BadEntryCase& entry : kBadEntries) {
        SCOPED_TRACE(entry.name);
        EnterByTyping(form, kGood);
        Click(form.TransposeButton);
        const std::string lastReport = Output();

        EnterByTyping(form, entry.system);
        Click(form.*entry.button);
        ExpectErrorBox(rtl::Win1251FromUtf8(entry.box));
        EXPECT_EQ(Output(), lastReport);
        EXPECT_TRUE(Entries(form) == entry.system) << "what was typed stays in place";

        EnterByTyping(form, kPutRight);
        Click(form.*entry.button);
        EXPECT_NE(Output(), lastReport) << "the command runs again once the entry is right";
    }
}

// The error box is the companion's: it carries the window's own caption.
TEST_F(MatrixWindowTest, ErrorBoxesCarryTheWindowsCaption) {
    EXPECT_EQ(rtl::Utf8FromWin1251(frame::Application->Title()), "Kelvano — дії з матрицею");
    EXPECT_EQ(frame::Application->Title(), form.Caption());
}

// Transpose and inverse need A alone: a right-hand side still empty is no error.
TEST_F(MatrixWindowTest, TransposeAndInverseLeaveTheRightHandSidesUnread) {
    EnterByTyping(form, {{}, {{"1", "2"}, {"3", "4"}}});
    Click(form.TransposeButton);
    EXPECT_EQ(Output(),
              "Транспонована матриця:\n"
              "⎛1  3⎞\n"
              "⎝2  4⎠\n");
    Click(form.InverseButton);
    EXPECT_NE(Output().find("Обернена матриця:"), std::string::npos);
}

}  // namespace
