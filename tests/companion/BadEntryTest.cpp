// A bad entry: the main window's error box and message, the last report left
// as it was, and the window working again once the entry is put right.

#include <gtest/gtest.h>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"

namespace {

// x + 2y = 1, 3x + 4y = 0.
const SystemTexts kGood = {{"1", "0"}, {{"1", "2"}, {"3", "4"}}};
// 2x = 2, 2y = 2: every command's report differs from any of kGood's.
const SystemTexts kPutRight = {{"2", "2"}, {{"2", "0"}, {"0", "2"}}};

struct BadEntryCase {
    const char* name;
    SystemTexts system;
    ui::TBitBtn* TMatrixForm::*button;
    const char* box;  // the error box's text
};

const BadEntryCase kBadEntries[] = {
    {"comma with the '.' separator", {{"1", "0"}, {{"1", "2"}, {"3", "4,5"}}}, &TMatrixForm::DeterminantsButton,
     "'4,5' is not a valid floating point value."},
    {"letters in b", {{"1", "abc"}, {{"1", "2"}, {"3", "4"}}}, &TMatrixForm::GaussButton,
     "'abc' is not a valid floating point value."},
    {"empty b", {{"", "0"}, {{"1", "2"}, {"3", "4"}}}, &TMatrixForm::RanksButton,
     "'' is not a valid floating point value."},
    {"exponent out of range", {{"1", "0"}, {{"1E5000", "2"}, {"3", "4"}}}, &TMatrixForm::InverseButton,
     "'1E5000' is not a valid floating point value."},
    {"space inside a number", {{"1", "0"}, {{"1", "2"}, {"3 4", "4"}}}, &TMatrixForm::TransposeButton,
     "'3 4' is not a valid floating point value."},
    // The coefficients are read before the right-hand sides.
    {"the first bad entry counts", {{"y", "0"}, {{"1", "2"}, {"3", "x"}}}, &TMatrixForm::GaussButton,
     "'x' is not a valid floating point value."},
};

TEST_F(MatrixWindowTest, ABadEntryShowsTheErrorBoxAndTheWindowCarriesOn) {
    for (const BadEntryCase& entry : kBadEntries) {
        SCOPED_TRACE(entry.name);
        EnterByTyping(form, kGood);
        Click(form.TransposeButton);
        const std::string lastReport = Output();

        EnterByTyping(form, entry.system);
        Click(form.*entry.button);
        ExpectErrorBox(entry.box);
        EXPECT_EQ(Output(), lastReport);

        EnterByTyping(form, kPutRight);
        Click(form.*entry.button);
        EXPECT_NE(Output(), lastReport) << "the command runs again once the entry is right";
    }
}

// Transpose and inverse need A alone: a right-hand side still empty is no error.
TEST_F(MatrixWindowTest, TransposeAndInverseLeaveTheRightHandSidesUnread) {
    EnterByTyping(form, {{}, {{"1", "2"}, {"3", "4"}}});
    Click(form.TransposeButton);
    EXPECT_EQ(Output(),
              "Транспонована матриця:\n"
              "1  3\n"
              "2  4\n");
    Click(form.InverseButton);
    EXPECT_NE(Output().find("Обернена матриця:"), std::string::npos);
}

}  // namespace
