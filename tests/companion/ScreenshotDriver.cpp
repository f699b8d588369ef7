// Builds the companion window as Kelvano_Act.exe does, enters a system,
// runs a method and saves a picture of the window. Run under a real X
// display by tools/companion-screenshot.sh.
//
// usage: companion_screenshot_driver OUT.png [SCENE]
//   gauss         x + y + z = 1, 2x + 2y + 2z = 2, x - y = 0 by the Gauss
//                 method, scrolled to its general solution (the default)
//   cramer-start  2x - y + 3z = 1, x + 4y - 2z = 2, 3x + y + z = 3 by
//                 Cramer's rule at the window's opening size, the report's start
//   cramer-end    the same, scrolled to the quotients and the fractional answers
//   enlarged      the same report in a window enlarged to 1000 x 740
//   entry-5x5     a 5 x 5 system entered, no method run yet
//   unique        x + y = 3, x - 2y = -3 and its picture: lines crossing at (1; 2)
//   parallel      x + y = 1, 2x + 2y = 6 and its picture: parallel lines
//   planes        x + y + z = 6, x - y = -1, 2x + y - z = 1 and its picture:
//                 three planes through (1; 2; 3)
//   planes-line   the Gauss scene's picture: planes through a common line
//   pdf           the order-3 Cramer report saved as OUT.png's name with ".pdf"
//   det-4x4       a 4 x 4 determinant by cofactor expansion
//   inverse       an order-3 inverse by (A | E)
//   general-3x4   3 equations in 4 unknowns: the general solution
//   gauss-4x4     a 4 x 4 system with fractional pivots by the Gauss method
//   pdf-gauss-4x4 that report saved as OUT.png's name with ".pdf"

#include <optional>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <iostream>
#include <map>

#include "MatrixEntry.h"
#include "ScreenshotWindow.h"
#include "app/frame/Application.h"
#include "companion/MatrixForm.h"

namespace {

enum class Show { Start, End, Enlarged, Picture, Pdf };

struct Scene {
    SystemTexts system;
    std::optional<linalg::Method> button;  // none: none is clicked
    Show show;
};

const SystemTexts kDependent = {{"1", "2", "0"}, {{"1", "1", "1"}, {"2", "2", "2"}, {"1", "-1", "0"}}};
const SystemTexts kFractionalAnswers = {{"1", "2", "3"}, {{"2", "-1", "3"}, {"1", "4", "-2"}, {"3", "1", "1"}}};
const SystemTexts kFiveByFive = {{"1", "-2", "3,5", "0", "7/3"},
                                 {{"2", "1", "0", "-1", "3"},
                                  {"1", "-3", "2", "0", "1/2"},
                                  {"0", "4", "-1", "2", "1"},
                                  {"5", "0", "1", "1", "-2"},
                                  {"1", "1", "1", "1", "1"}}};
const SystemTexts kUnique = {{"3", "-3"}, {{"1", "1"}, {"1", "-2"}}};
const SystemTexts kParallel = {{"1", "6"}, {{"1", "1"}, {"2", "2"}}};
const SystemTexts kPlanesThroughAPoint = {{"6", "-1", "1"}, {{"1", "1", "1"}, {"1", "-1", "0"}, {"2", "1", "-1"}}};
const SystemTexts kFourByFour = {{"0", "0", "0", "0"},
                                 {{"2", "0", "1", "3"}, {"1", "0", "0", "2"}, {"0", "4", "1", "0"}, {"3", "1", "0", "1"}}};
const SystemTexts kInvertible3 = {{"0", "0", "0"}, {{"2", "1", "0"}, {"1", "3", "1"}, {"0", "1", "2"}}};
const SystemTexts kGauss4 = {{"1", "-2", "3", "1/2"},
                              {{"2", "3", "-1", "4"}, {"3", "-1", "2", "1/3"}, {"1", "5", "-4", "2"}, {"4", "1", "1", "-3"}}};
const SystemTexts kThreeByFour = {{"1", "2", "3"}, {{"1", "2", "0", "-1"}, {"0", "1", "1", "2"}, {"1", "3", "1", "1"}}};

const std::map<std::string, Scene> kScenes = {
    {"gauss", {kDependent, linalg::Method::Gauss, Show::End}},
    {"cramer-start", {kFractionalAnswers, linalg::Method::Cramer, Show::Start}},
    {"cramer-end", {kFractionalAnswers, linalg::Method::Cramer, Show::End}},
    {"enlarged", {kFractionalAnswers, linalg::Method::Cramer, Show::Enlarged}},
    {"entry-5x5", {kFiveByFive, std::nullopt, Show::Start}},
    {"unique", {kUnique, linalg::Method::Cramer, Show::Picture}},
    {"parallel", {kParallel, linalg::Method::Rank, Show::Picture}},
    {"pdf", {kFractionalAnswers, linalg::Method::Cramer, Show::Pdf}},
    {"det-4x4", {kFourByFour, linalg::Method::Determinant, Show::Start}},
    {"inverse", {kInvertible3, linalg::Method::Inverse, Show::Start}},
    {"general-3x4", {kThreeByFour, linalg::Method::Gauss, Show::End}},
    {"gauss-4x4", {kGauss4, linalg::Method::Gauss, Show::Start}},
    {"planes", {kPlanesThroughAPoint, linalg::Method::Cramer, Show::Picture}},
    {"planes-line", {kDependent, linalg::Method::Gauss, Show::Picture}},
    {"pdf-gauss-4x4", {kGauss4, linalg::Method::Gauss, Show::Pdf}},
};

}  // namespace

int main(int argc, char** argv) {
    const auto scene = kScenes.find(argc == 3 ? argv[2] : "gauss");
    if (argc < 2 || argc > 3 || scene == kScenes.end()) {
        std::cerr << "usage: " << argv[0] << " OUT.png [SCENE], SCENE one of:";
        for (const auto& [name, _] : kScenes) std::cerr << " " << name;
        std::cerr << "\n";
        return 2;
    }
    frame::TApplication application(argc, argv);
    TMatrixForm* form = ShowForScreenshot(application);
    if (!form) return 1;
    const Scene& shown = scene->second;
    const int equations = int(shown.system.rows.size()), unknowns = int(shown.system.rows.front().size());
    form->SetSize(equations, unknowns);
    EnterByTyping(*form, shown.system);
    QString out = QString::fromLocal8Bit(argv[1]);
    if (shown.show == Show::Pdf) {
        out.replace(QStringLiteral(".png"), QStringLiteral(".pdf"));
        form->chooseSaveFile = [out](QWidget*) { return out; };
        Click(form->ButtonOf(*shown.button));
        Click(form->SaveButton);
        return 0;
    }
    if (shown.button) Click(form->ButtonOf(*shown.button));
    if (shown.show == Show::End) QTest::keyClick(form->ResultMemo->Widget(), Qt::Key_End, Qt::ControlModifier);
    if (shown.show == Show::Enlarged) form->Window()->resize(1000, 740);
    if (shown.show == Show::Picture) form->ResultTabs->setCurrentIndex(1);
    // Lets the last clicks, the scrolling and the resizing paint.
    QTest::qWait(400);
    if (!form->Window()->grab().save(out)) {
        std::cerr << "cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
