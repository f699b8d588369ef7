// Takes screenshots of the main window as a person sees it in three states:
// just started, order 3 accepted, and a solved order-3 system. Run it on a
// real X display (Xvfb will do); it writes start.png, order3.png and
// solved.png into the folder given as its argument.

#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "frame/Application.h"
#include "mainwindow/Unit1.h"
#include "platform/ProductFolder.h"

namespace {

void Save(const QString& folder, const char* name) {
    QWidget* window = Form1->Window();
    QTest::qWait(300);  // let the window manager, if any, frame and paint it
    const QRect frame = window->frameGeometry();
    const QPixmap shot = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (!shot.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

void Type(ui::TEdit* edit, const char* text) { edit->SetText(text); }

}  // namespace

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    Form1 = application.CreateForm<TForm1>(ProductFolder());
    Form1->Show();
    QTest::qWaitForWindowExposed(Form1->Window());
    Save(folder, "start.png");

    QTest::mouseClick(Form1->RadioButton2->Widget(), Qt::LeftButton);
    QTest::mouseClick(Form1->BitBtn1->Widget(), Qt::LeftButton);
    Save(folder, "order3.png");

    const char* coefficients[3][3] = {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) Form1->StringGrid1->SetCells(col, row, coefficients[row][col]);
    Type(Form1->Edit1, "8");
    Type(Form1->Edit2, "-11");
    Type(Form1->Edit3, "-3");
    QTest::mouseClick(Form1->BitBtn2->Widget(), Qt::LeftButton);
    Save(folder, "solved.png");
    return 0;
}
