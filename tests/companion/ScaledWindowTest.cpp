// The companion on a desktop of any font size: run as it is and again with
// fonts at 192 dpi (companion_window_font_dpi_192), the spin boxes' arrow
// buttons grow with the text, the window fits a small screen's width, and the
// save dialog opens large enough for the font it shows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleOptionSpinBox>
#include <QTabWidget>

#include "MatrixEntry.h"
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

// On a 1024 x 768 screen a system of six fits the window's width on every
// tab: rows of controls that do not fit side by side stack, the window grows
// downwards and scrolls only that way, and every control is whole.
TEST_F(MatrixWindowTest, ASystemOfSixFitsTheWidthOfASmallScreen) {
    ChooseSizeByTyping(form, 6, 6);
    form.Window()->resize(1024, 768);
    auto* scroller = form.Window()->findChild<QScrollArea*>();
    for (int tab = 0; tab < form.ResultTabs->count(); ++tab) {
        form.ResultTabs->setCurrentIndex(tab);
        QApplication::processEvents();
        SCOPED_TRACE(form.ResultTabs->tabText(tab).toStdString());
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible());
        const int shownWidth = scroller->viewport()->width();
        for (const QWidget* control : form.Client()->findChildren<QWidget*>()) {
            const bool checked = qobject_cast<const QAbstractButton*>(control) || qobject_cast<const QLineEdit*>(control) ||
                                 qobject_cast<const QAbstractSpinBox*>(control) ||
                                 qobject_cast<const QComboBox*>(control) || qobject_cast<const QGroupBox*>(control) ||
                                 qobject_cast<const QAbstractItemView*>(control);
            if (!checked || !control->isVisibleTo(form.Window())) continue;
            const QRect place(control->mapTo(form.Client(), QPoint(0, 0)), control->size());
            const std::string name = (control->objectName() + " " + control->accessibleName()).toStdString();
            EXPECT_GE(place.left(), 0) << name;
            EXPECT_LE(place.right(), shownWidth - 1) << name;
            if (qobject_cast<const QAbstractButton*>(control)) {
                EXPECT_GE(place.width(), control->minimumSizeHint().width()) << name << ": its caption cut short";
            }
        }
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

