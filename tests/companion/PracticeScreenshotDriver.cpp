// Pictures the companion window's «Практика» tab, as Kelvano_Act.exe builds
// it, under a real X display (tools/practice-screenshot.sh).
//
// usage: practice_screenshot_driver OUT.png midway|wrong-step
//   midway      2x + y − z = 8, −3x − y + 2z = −11, −2x + y + 2z = −3 on
//               (A | b), three steps typed: echelon form, ranks and verdict
//   wrong-step  the same system, a student's matrix after R2 + 3/2·R1 → R2
//               with one wrong entry, caught with its arithmetic

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <iostream>
#include <string>

#include "MatrixEntry.h"
#include "ScreenshotWindow.h"
#include "app/frame/Application.h"
#include "companion/MatrixForm.h"
#include "companion/PracticePanel.h"

namespace {

const SystemTexts kSystem = {{"8", "-11", "-3"}, {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}};

void TypeAndEnter(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromUtf8(text));
    QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string scene = argc == 3 ? argv[2] : "";
    if (scene != "midway" && scene != "wrong-step") {
        std::cerr << "usage: " << argv[0] << " OUT.png midway|wrong-step\n";
        return 2;
    }
    frame::TApplication application(argc, argv);
    TMatrixForm* form = ShowForScreenshot(application);
    if (!form) return 1;
    form->SetSize(3, 3);
    EnterByTyping(*form, kSystem);
    PracticePanel& practice = form->ShowPractice();
    QTest::mouseClick(practice.StartButton, Qt::LeftButton);
    if (scene == "midway") {
        for (const char* step : {"R2 + 3/2 R1 -> R2", "R3 + R1 -> R3", "R3 - 4R2 -> R3"})
            TypeAndEnter(practice.OperationEdit, step);
        // The next step typed, not yet applied.
        practice.OperationEdit->setText(QString::fromUtf8("-R3 → R3"));
    } else {
        practice.StepOperationEdit->setText(QString::fromUtf8("R2 + 3/2 R1 -> R2"));
        TypeAndEnter(practice.StepMatrixEdit, "2 1 -1 8; 0 1/2 1/2 2; -2 1 2 -3");
    }
    QTest::qWait(400);
    if (!form->Window()->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
