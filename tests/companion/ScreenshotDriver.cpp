// Builds the companion window as Kelvano_Act.exe does, types in a system whose
// answer is a general solution (x + y + z = 1, 2x + 2y + 2z = 2, x - y = 0),
// clicks the Gauss method, scrolls the report to its end as the user would,
// and saves a picture of the window. Run under a real X display by
// tools/companion-screenshot.sh.
//
// usage: companion_screenshot_driver OUT.png

#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <iostream>

#include "companion/MatrixForm.h"
#include "frame/Application.h"
#include "MatrixEntry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUT.png\n";
        return 2;
    }
    TApplication application(argc, argv);
    TMatrixForm* form = application.CreateForm<TMatrixForm>();
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Window())) {
        std::cerr << "the window was never shown\n";
        return 1;
    }
    AcceptOrderByClicks(*form, 3);
    EnterByTyping(*form, {{"1", "2", "0"}, {{"1", "1", "1"}, {"2", "2", "2"}, {"1", "-1", "0"}}});
    Click(form->GaussButton);
    QTest::keyClick(form->ResultMemo->Widget(), Qt::Key_End, Qt::ControlModifier);
    // Lets the last clicks and the scrolling paint.
    QTest::qWait(300);
    if (!form->Window()->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
