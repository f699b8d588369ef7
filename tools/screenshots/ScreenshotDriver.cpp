// Takes screenshots of the main window as a person sees it: just started,
// order 3 accepted, a solved order-3 system, a solved order-2 system whose
// unknowns are longer than their fields, a grid cell holding a longer text
// than it shows, that cell being edited, and the error box. Run it on a real
// X display (Xvfb will do); it writes the PNGs into the folder given as its
// first argument, each name prefixed with the optional second argument.

#include <QDir>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "app/frame/Application.h"
#include "app/frame/ErrorBox.h"
#include "components/LineEditor.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"
#include "tests/support/ErrorMessages.h"

namespace {

struct Shots {
    QString folder;
    QString prefix;

    void Save(QWidget* window, const char* name) const {
        QTest::qWait(300);  // let the window manager, if any, frame and paint it
        const QRect frame = window->frameGeometry();
        const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        const QString path = QDir(folder).filePath(prefix + QString::fromLatin1(name));
        if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    }
};

void Accept(int order) {
    QTest::mouseClick((order == 3 ? Form1->RadioButton2 : Form1->RadioButton1)->Widget(), Qt::LeftButton);
    QTest::mouseClick(Form1->BitBtn1->Widget(), Qt::LeftButton);
}

template <size_t N>
void Solve(const char* const (&coefficients)[N][N], const char* const (&rightHandSides)[N]) {
    ui::TEdit* fields[] = {Form1->Edit1, Form1->Edit2, Form1->Edit3};
    for (size_t row = 0; row < N; ++row) {
        for (size_t col = 0; col < N; ++col) Form1->StringGrid1->SetCells(col, row, coefficients[row][col]);
        fields[row]->SetText(rightHandSides[row]);
    }
    QTest::mouseClick(Form1->BitBtn2->Widget(), Qt::LeftButton);
}

// On a scaled desktop the window scrolls; brings a control into view.
void ShowControl(const ui::TControl* control) {
    Form1->Window()->findChild<QScrollArea*>()->ensureWidgetVisible(control->Widget(), 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    frame::TApplication application(argc, argv);
    const Shots shots{argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."),
                      argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString()};
    QDir().mkpath(shots.folder);
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    Form1->Show();
    QWidget* window = Form1->Window();
    QTest::qWaitForWindowExposed(window);
    shots.Save(window, "start.png");

    Accept(3);
    shots.Save(window, "order3.png");

    Solve({{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}, {"8", "-11", "-3"});
    shots.Save(window, "solved.png");

    // x = -10/3 and y = 10/3: fifteen digits each, more than their fields show.
    Accept(2);
    Solve({{"3", "0"}, {"0", "3"}}, {"-10", "10"});
    ShowControl(Form1->Edit5);
    shots.Save(window, "long-unknowns.png");

    // A cell longer than its column, shown cut at its edge; then typed into.
    Form1->StringGrid1->SetCells(1, 0, "1.23456789012345");
    Form1->Edit1->Widget()->setFocus(Qt::TabFocusReason);
    ShowControl(Form1->StringGrid1);
    shots.Save(window, "long-cell.png");
    auto* grid = static_cast<QTableView*>(Form1->StringGrid1->Widget());
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(0, 1));
    QTest::keyClick(grid, Qt::Key_Return);
    // The open editor, whether or not a window manager made the window active.
    ui::LineEditor* editor = nullptr;
    for (QWidget* child : grid->findChildren<QWidget*>())
        if (auto* line = dynamic_cast<ui::LineEditor*>(child)) editor = line;
    if (editor) QTest::keyClicks(editor, QStringLiteral("678901234567890"));
    shots.Save(window, "long-cell-editing.png");

    const std::unique_ptr<QMessageBox> box = frame::CreateErrorBox("Kelvano", NotAFloat("1,5") + ".");
    box->show();
    QTest::qWaitForWindowExposed(box.get());
    shots.Save(box.get(), "error-box.png");
    return 0;
}
