/*
 * Drives a real TForm1 window with keys and mouse clicks for the tests built on this fixture. The
 * constructor hands the guards a recorder for error boxes and launch calls that do nothing, SetUp
 * shows the window and waits until it is active, Reach takes it to a stage, and Press sends keys
 * to whatever then holds the focus. Clicks and error texts gather in two lists: TakeClicks empties
 * the first, and TearDown turns the second into test failures.
 */
#include "ShownWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <utility>


ShownWindowTest::ShownWindowTest()
    : errorBox_([this](const std::string&, const std::string& text) { errorBoxes_.push_back(text); }),
      launcher_({[](const std::string&) { return true; }, [](const std::string&) { return true; }}) {}

void ShownWindowTest::SetUp() {
    for (ui::TBitBtn* button : {form.BitBtn1, form.BitBtn2, form.BitBtn3, form.BitBtn4, form.BitBtn5, form.BitBtn6}) {
        auto* widget = static_cast<QAbstractButton*>(button->Widget());
        // The widget is also the connection's context, so the connection ends with the button.
        QObject::connect(widget, &QAbstractButton::clicked, widget,
                         [this, button] { clicks_.push_back(button->Name()); });
    }
    form.Show();
    QWidget* window = form.Window();
    // A fatal failure here makes GoogleTest skip the test body, though TearDown still runs.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void ShownWindowTest::TearDown() {
    for (const std::string& text : errorBoxes_) ADD_FAILURE() << "error box: " << text;
}

QWidget* ShownWindowTest::Control(const QString& name) const {
    auto* control = form.Client()->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
}

QString ShownWindowTest::FocusedControl() const {
    // Climbs from the focused widget to the client's direct child, so focus inside the grid's
    // editor yields "StringGrid1".
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (w->parentWidget() == form.Client()) return w->objectName();
    return {};
}

void ShownWindowTest::Press(int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focused = QApplication::focusWidget();
    // ASSERT leaves only Press; the calling test goes on.
    ASSERT_NE(focused, nullptr) << "no widget has the focus";
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    // The grid closes its cell editor through a queued call.
    QCoreApplication::processEvents();
}

void ShownWindowTest::AcceptOrder(int order) {
    (order == 3 ? form.RadioButton2 : form.RadioButton1)->SetChecked(true);
    QTest::mouseClick(form.BitBtn1->Widget(), Qt::LeftButton);
    // The grid lays out its new rows and columns when the event loop runs.
    QCoreApplication::processEvents();
}

void ShownWindowTest::SolveOrder2() {
    AcceptOrder(2);
    // 2x + y = 3 and x + 3y = 5 have the determinant 2·3 − 1·1 = 5, so the one solution is x =
    // 4/5, y = 7/5.
    const char* cells[2][2] = {{"2", "1"}, {"1", "3"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) form.StringGrid1->SetCells(col, row, cells[row][col]);
    form.Edit1->SetText("3");
    form.Edit2->SetText("5");
    QTest::mouseClick(form.BitBtn2->Widget(), Qt::LeftButton);
    ASSERT_TRUE(errorBoxes_.empty());
}

void ShownWindowTest::Reach(Stage stage) {
    switch (stage) {
        case Stage::Started: break;
        case Stage::Order2Accepted: AcceptOrder(2); break;
        case Stage::Order3Accepted: AcceptOrder(3); break;
        case Stage::Order2Solved: SolveOrder2(); break;
    }
    TakeClicks();
}

const char* StageName(Stage stage) {
    switch (stage) {
        case Stage::Started: return "started";
        case Stage::Order2Accepted: return "order 2 accepted";
        case Stage::Order3Accepted: return "order 3 accepted";
        case Stage::Order2Solved: return "order 2 solved";
    }
    return "?";
}

bool ShownWindowTest::CellEditorHasFocus() const {
    const QWidget* focused = QApplication::focusWidget();
    // isAncestorOf also returns true for the grid itself, hence the separate comparison.
    return focused && focused != form.StringGrid1->Widget() && form.StringGrid1->Widget()->isAncestorOf(focused);
}

std::vector<std::string> ShownWindowTest::TakeClicks() { return std::exchange(clicks_, {}); }

QImage ShownWindowTest::Grab() const { return form.Window()->grab().toImage(); }

std::string RgbAt(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return "rgb(" + std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," +
           std::to_string(qBlue(pixel)) + ")";
}
