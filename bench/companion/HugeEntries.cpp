// One operation of the companion on an order-3 system whose twelve entries
// are each about a megabyte of text, run as the window runs it: the texts in
// the grid and the fields, the button's handler, and the report shown and
// painted once. Timed as a whole process by huge-entries.sh.
//
// usage: companion_huge_entries KIND OPERATION
//   KIND       padded  "000…0007.5000…000": leading and trailing zeros around a small value
//              tiny    "0.000…0001": a value of about 10^-1000000
//              dense   "0." and a million pseudo-random digits: a fraction whose
//                      numerator and denominator have a million digits each
//   OPERATION  the button to click: none, determinants, transpose, inverse, ranks,
//              gauss ("companion_huge_entries list list" lists them)
// Exits with 3 when the operation ended in the error box (which is not
// shown, so that nothing waits for a click), with its text on stderr.

#include <QTest>
#include <QWidget>
#include <cstring>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "companion/MatrixForm.h"
#include "app/frame/Application.h"
#include "app/frame/ErrorBox.h"

namespace {

constexpr size_t kEntrySize = 1'000'000;

// Every entry differs, so that no operation meets a matrix made singular by
// equal entries.
std::string Entry(const std::string& kind, int index) {
    const std::string small = std::to_string(index + 2);
    if (kind == "padded")
        return std::string(kEntrySize / 2, '0') + small + "." + "5" + std::string(kEntrySize / 2, '0');
    if (kind == "tiny") return "0." + std::string(kEntrySize, '0') + small;
    std::mt19937 random(static_cast<unsigned>(index + 1));
    std::string digits = "0." + small;
    while (digits.size() < kEntrySize) digits += static_cast<char>('0' + random() % 10);
    return digits + "7";
}

// The operations by name; "none" clicks nothing.
std::map<std::string, std::optional<linalg::Method>> Buttons() {
    return {
        {"none", std::nullopt},
        {"determinants", linalg::Method::Cramer},
        {"transpose", linalg::Method::Transpose},
        {"inverse", linalg::Method::Inverse},
        {"ranks", linalg::Method::Rank},
        {"gauss", linalg::Method::Gauss},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " padded|tiny|dense OPERATION\n";
        return 2;
    }
    const std::string kind = argv[1];
    const std::string operation = argv[2];
    if (kind == "list") {
        for (const auto& [name, button] : Buttons()) std::cout << name << "\n";
        return 0;
    }
    frame::TApplication application(argc, argv);
    bool errorBoxShown = false;
    frame::SetErrorBoxPresenter([&](const std::string&, const std::string& text) {
        errorBoxShown = true;
        std::cerr << "error box: " << text.substr(0, 120) << "\n";
    });
    TMatrixForm* form = application.CreateForm<TMatrixForm>();
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Window())) return 1;
    form->SetSize(3, 3);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) form->CoefficientGrid->SetCells(col, row, Entry(kind, row * 3 + col));
        form->RightHandSides[row]->SetText(Entry(kind, 9 + row));
    }

    const auto buttons = Buttons();
    const auto button = buttons.find(operation);
    if (button == buttons.end()) {
        std::cerr << "no such operation: " << operation << "\n";
        return 2;
    }
    if (button->second) QTest::mouseClick(form->ButtonOf(*button->second)->Widget(), Qt::LeftButton);
    form->Window()->repaint();
    return errorBoxShown ? 3 : 0;
}
