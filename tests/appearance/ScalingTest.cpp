// A window designed for another text height than the window font's: every
// control moves and grows by measured / designed (fields keep their height,
// a title's own font grows too), and the window keeps its size, scrolling
// its client area when the controls no longer fit.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include "components/ClassicLook.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TForm.h"
#include "components/TLabel.h"
#include "components/TRadioButton.h"
#include "components/TStringGrid.h"
#include "QtPrinting.h"

namespace {

using ui::Bounds;

// The window font measures 13; designed for 10 everything grows by 1.3.
constexpr int kMeasured = 13;
constexpr int kSmallDesign = 10;

class ScaledForm : public ui::TForm {
public:
    explicit ScaledForm(int designTextHeight) : TForm("ScaledForm") {
        SetCaption("Scaled");
        SetOuterBounds({100, 100, 300, 250});
        Create<ui::TLabel>({.name = "Title", .bounds = {160, 0, 1, 1}, .caption = "Title",
                            .font = ui::FontRole::Title, .fontColor = 0xFFFFFF});
        Create<ui::TLabel>({.name = "Caption", .bounds = {16, 296, 1, 1}, .caption = "X="});
        Create<ui::TRadioButton>({.name = "Radio", .bounds = {16, 40, 113, 17}, .tabOrder = 1, .checked = true});
        Create<ui::TStringGrid>({.name = "Grid", .bounds = {8, 120, 137, 57}, .tabOrder = 2, .colCount = 2,
                                 .rowCount = 2, .defaultRowHeight = 25});
        Create<ui::TEdit>({.name = "Field", .bounds = {48, 296, 57, 21}, .tabOrder = 3});
        Create<ui::TBitBtn>({.name = "Button", .bounds = {312, 344, 145, 25}, .tabOrder = 4, .caption = "OK",
                             .buttonKind = ui::ButtonKind::Ok});
        FinishCreation(designTextHeight);
    }
};

QWidget* ControlOf(const ScaledForm& form, const char* name) {
    return form.Client()->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QScrollArea* ScrollerOf(const ScaledForm& form) { return form.Window()->findChild<QScrollArea*>(); }

TEST(ScalingTest, ControlsScaleByMeasuredOverDesignedTextHeight) {
    ASSERT_EQ(QFontMetrics(ui::WindowFont()).height(), kMeasured);
    ScaledForm form(kSmallDesign);
    const struct {
        const char* name;
        QRect bounds;
    } kScaled[] = {
        {"Radio", {21, 52, 147, 22}},
        {"Grid", {10, 156, 178, 74}},
        {"Field", {62, 385, 74, 21}},    // the height stays the font's
        {"Button", {406, 447, 189, 33}},
    };
    for (const auto& expected : kScaled)
        EXPECT_EQ(ControlOf(form, expected.name)->geometry(), expected.bounds) << expected.name;

    // Labels move and size themselves to their captions; the title's own
    // font grows from 19 to 25 pixels, the window font stays.
    const auto* title = qobject_cast<QLabel*>(ControlOf(form, "Title"));
    EXPECT_EQ(title->font().pixelSize(), 25);
    const QFontMetrics titleMetrics(title->font());
    EXPECT_EQ(title->geometry(), QRect(208, 0, titleMetrics.horizontalAdvance("Title"), titleMetrics.height()));
    const auto* caption = qobject_cast<QLabel*>(ControlOf(form, "Caption"));
    EXPECT_EQ(caption->font().pixelSize(), 11);
    EXPECT_EQ(caption->geometry(), QRect(21, 385, 13, 13));
}

TEST(ScalingTest, WindowKeepsItsSizeAndScrollsToTheGrownControls) {
    ScaledForm form(kSmallDesign);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    EXPECT_EQ(form.Window()->frameGeometry().size(), QSize(300, 250));
    // The client reaches to the lower right corner of the grown button.
    EXPECT_EQ(form.Client()->minimumSize(), QSize(406 + 189, 447 + 33));
    QScrollArea* scroller = ScrollerOf(form);
    ASSERT_NE(scroller, nullptr);
    EXPECT_TRUE(scroller->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(scroller->verticalScrollBar()->isVisible());
    EXPECT_EQ(form.Client()->size(), QSize(595, 480));
    // Scroll bars are not tab stops.
    EXPECT_EQ(scroller->horizontalScrollBar()->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_EQ(scroller->verticalScrollBar()->focusPolicy() & Qt::TabFocus, 0);
}

// Tab to a control outside the window's view scrolls it into view.
TEST(ScalingTest, TabScrollsTheFocusedControlIntoView) {
    ScaledForm form(kSmallDesign);
    form.Show();
    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    QWidget* button = ControlOf(form, "Button");
    QWidget* field = ControlOf(form, "Field");
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), button);
    QScrollArea* scroller = ScrollerOf(form);
    const QRect shown(form.Client()->mapFrom(scroller->viewport(), QPoint(0, 0)), scroller->viewport()->size());
    EXPECT_TRUE(shown.contains(button->geometry())) << "button outside the view";
}

// The part of the client area the window shows.
QRect Shown(const ScaledForm& form) {
    const QScrollArea* scroller = ScrollerOf(form);
    return {form.Client()->mapFrom(scroller->viewport(), QPoint(0, 0)), scroller->viewport()->size()};
}

// Keys a field leaves unused stay with it: the window does not scroll under
// them, so what is typed next is typed where the user sees it.
TEST(ScalingTest, KeysInAFieldNeverScrollTheWindow) {
    ScaledForm form(kSmallDesign);
    form.Show();
    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    QWidget* field = ControlOf(form, "Field");
    field->setFocus(Qt::OtherFocusReason);
    const QRect before = Shown(form);
    ASSERT_TRUE(before.contains(field->geometry())) << "the focused field is not in view";
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Down, Qt::Key_PageDown}) {
        QTest::keyClick(field, key);
        EXPECT_EQ(Shown(form), before) << "key " << key;
        EXPECT_EQ(QApplication::focusWidget(), field);
    }
}

// Focus given by code, not by Tab, brings the control into view too.
TEST(ScalingTest, FocusScrollsTheControlIntoView) {
    ScaledForm form(kSmallDesign);
    form.Show();
    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    for (const char* name : {"Button", "Radio", "Field", "Grid"}) {
        QWidget* control = ControlOf(form, name);
        control->setFocus(Qt::OtherFocusReason);
        EXPECT_TRUE(Shown(form).intersects(control->geometry())) << name;
        if (control->width() <= Shown(form).width() && control->height() <= Shown(form).height()) {
            EXPECT_TRUE(Shown(form).contains(control->geometry())) << name;
        }
    }
}

// A field comes into view with the label that names it ("X=" before x),
// wherever the window was scrolled to before.
TEST(ScalingTest, FocusBringsTheFieldsLabelIntoViewWithIt) {
    ScaledForm form(kSmallDesign);
    form.Show();
    form.Window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.Window()));
    QWidget* field = ControlOf(form, "Field");
    QWidget* caption = ControlOf(form, "Caption");
    for (const char* from : {"Button", "Radio", "Grid"}) {
        ControlOf(form, from)->setFocus(Qt::OtherFocusReason);
        field->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(Shown(form).contains(field->geometry())) << "from " << from;
        EXPECT_TRUE(Shown(form).contains(caption->geometry())) << "the label, from " << from;
    }
}

// Designed for the measured height, nothing moves and nothing scrolls.
TEST(ScalingTest, MatchingTextHeightLeavesTheControlsAlone) {
    ScaledForm form(kMeasured);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.Window()));
    EXPECT_EQ(ControlOf(form, "Button")->geometry(), QRect(312, 344, 145, 25));
    EXPECT_EQ(ControlOf(form, "Field")->geometry(), QRect(48, 296, 57, 21));
    EXPECT_EQ(form.Client()->minimumSize(), QSize(457, 369));
}

}  // namespace
