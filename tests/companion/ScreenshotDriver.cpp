// Builds the companion window as Kelvano_Act.exe does, types in a system,
// clicks an operation, scrolls the report as the user would, and saves a
// picture of the window. Run under a real X display by
// tools/companion-screenshot.sh.
//
// usage: companion_screenshot_driver OUT.png [SCENE]
//   gauss         x + y + z = 1, 2x + 2y + 2z = 2, x - y = 0 by the Gauss
//                 method, scrolled to its general solution (the default)
//   cramer-start  2x - y + 3z = 1, x + 4y - 2z = 2, 3x + y + z = 3 by
//                 Cramer's rule, the report's start (the main determinant)
//   cramer-end    the same, scrolled to the quotients and the fractional answers

#include <QPixmap>
#include <QTest>
#include <QWidget>
#include <iostream>
#include <map>

#include "MatrixEntry.h"
#include "app/frame/Application.h"
#include "companion/MatrixForm.h"

namespace {

struct Scene {
    SystemTexts system;
    ui::TBitBtn* TMatrixForm::*button;
    bool scrollToEnd;
};

const SystemTexts kDependent = {{"1", "2", "0"}, {{"1", "1", "1"}, {"2", "2", "2"}, {"1", "-1", "0"}}};
const SystemTexts kFractionalAnswers = {{"1", "2", "3"}, {{"2", "-1", "3"}, {"1", "4", "-2"}, {"3", "1", "1"}}};

const std::map<std::string, Scene> kScenes = {
    {"gauss", {kDependent, &TMatrixForm::GaussButton, true}},
    {"cramer-start", {kFractionalAnswers, &TMatrixForm::DeterminantsButton, false}},
    {"cramer-end", {kFractionalAnswers, &TMatrixForm::DeterminantsButton, true}},
};

}  // namespace

int main(int argc, char** argv) {
    const auto scene = kScenes.find(argc == 3 ? argv[2] : "gauss");
    if (argc < 2 || argc > 3 || scene == kScenes.end()) {
        std::cerr << "usage: " << argv[0] << " OUT.png [gauss|cramer-start|cramer-end]\n";
        return 2;
    }
    frame::TApplication application(argc, argv);
    TMatrixForm* form = application.CreateForm<TMatrixForm>();
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Window())) {
        std::cerr << "the window was never shown\n";
        return 1;
    }
    AcceptOrderByClicks(*form, 3);
    EnterByTyping(*form, scene->second.system);
    Click(form->*scene->second.button);
    if (scene->second.scrollToEnd) QTest::keyClick(form->ResultMemo->Widget(), Qt::Key_End, Qt::ControlModifier);
    // Lets the last clicks and the scrolling paint.
    QTest::qWait(300);
    if (!form->Window()->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
