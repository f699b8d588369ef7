// The companion on a desktop of any font size: run as it is and again with
// fonts at 192 dpi (companion_window_font_dpi_192), the spin boxes' arrow
// buttons grow with the text, and the save dialog opens large enough for the
// font it shows.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QFontMetrics>
#include <QSpinBox>
#include <QStyleOptionSpinBox>

#include "MatrixWindowFixture.h"
#include "companion/ReportFiles.h"
#include "components/DisplayScale.h"

namespace {

constexpr int kDesignedArrowButton = 16;  // the style's width at 96 dpi

TEST_F(MatrixWindowTest, SpinArrowsGrowWithTheText) {
    for (QSpinBox* box : {form.EquationsBox, form.UnknownsBox}) {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.frame = true;
        const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
        // 3/4 of the scale at least: the style rounds the buttons to its own proportions.
        EXPECT_GE(up.width() * 4 * ui::kDesignDpi, 3 * kDesignedArrowButton * ui::DisplayDpi()) << up.width();
        EXPECT_GE(up.width(), kDesignedArrowButton);
    }
}

TEST_F(MatrixWindowTest, TheSaveDialogFitsItsFont) {
    const std::unique_ptr<QFileDialog> dialog = ReportFileDialog(form.Window());
    const QFontMetrics metrics(dialog->font());
    EXPECT_GE(dialog->width(), 80 * metrics.averageCharWidth());
    EXPECT_GE(dialog->height(), 24 * metrics.lineSpacing());
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
}

}  // namespace
