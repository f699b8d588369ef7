#include "companion/MatrixForm.h"

#include "companion/CompanionDesktop.h"
#include "companion/linalg/Report.h"
#include "app/frame/Application.h"
#include "rtl/DecimalSeparator.h"

namespace {

// The grid's extent for each order, as on the main window.
struct GridSize {
    int width, height;
};
constexpr GridSize kOrder2Grid = {135, 60};
constexpr GridSize kOrder3Grid = {200, 90};

// The help page's section about this window.
constexpr const char* kHelpSection = "companion";

}  // namespace

TMatrixForm::TMatrixForm() : TForm("MatrixForm") {
    LoadStoredDescription();
    InstallKeys();
    // The window is the program: its error boxes carry its caption.
    if (frame::Application) frame::Application->SetTitle(Caption());
    FormCreate(this);
}

// The window opens with the checked order already accepted, ready for entry.
void TMatrixForm::FormCreate(ui::TObject*) { AcceptClick(this); }

void TMatrixForm::AcceptClick(ui::TObject*) {
    const int order = Order3Radio->Checked() ? 3 : 2;
    const GridSize size = order == 3 ? kOrder3Grid : kOrder2Grid;
    CoefficientGrid->SetColCount(order);
    CoefficientGrid->SetRowCount(order);
    CoefficientGrid->SetWidth(size.width);
    CoefficientGrid->SetHeight(size.height);
    RightHandSide3->SetVisible(order == 3);
    // A report on the other order's system no longer matches the entries.
    ResultMemo->Clear();
    shownReport_ = nullptr;
}

void TMatrixForm::DeterminantsClick(ui::TObject*) {
    lastOperation_ = &TMatrixForm::DeterminantsClick;
    ShowReport([system = ReadSystem()](const linalg::NumberStyle& style) { return linalg::CramerText(system, style); });
}

void TMatrixForm::TransposeClick(ui::TObject*) {
    lastOperation_ = &TMatrixForm::TransposeClick;
    ShowReport([a = ReadCoefficients()](const linalg::NumberStyle& style) { return linalg::TransposeText(a, style); });
}

void TMatrixForm::InverseClick(ui::TObject*) {
    lastOperation_ = &TMatrixForm::InverseClick;
    ShowReport([a = ReadCoefficients()](const linalg::NumberStyle& style) { return linalg::InverseText(a, style); });
}

void TMatrixForm::RanksClick(ui::TObject*) {
    lastOperation_ = &TMatrixForm::RanksClick;
    ShowReport([system = ReadSystem()](const linalg::NumberStyle&) { return linalg::RanksText(system); });
}

void TMatrixForm::GaussClick(ui::TObject*) {
    lastOperation_ = &TMatrixForm::GaussClick;
    ShowReport(
        [system = ReadSystem()](const linalg::NumberStyle& style) { return linalg::GaussJordanText(system, style); });
}

void TMatrixForm::HelpClick(ui::TObject*) { OpenHelpSection(kHelpSection); }

void TMatrixForm::CopyClick(ui::TObject*) {
    if (!shownReport_) return;
    const linalg::Document whole = shownReport_(linalg::NumberStyle::Whole(rtl::DecimalSeparator()));
    CopyToClipboard(whole.Text(), whole.Html());
}

void TMatrixForm::CloseClick(ui::TObject*) { Close(); }

void TMatrixForm::ShowReport(ReportMaker report) {
    ResultMemo->SetReport(report(linalg::NumberStyle(rtl::DecimalSeparator())));
    shownReport_ = std::move(report);
}

int TMatrixForm::Order() const { return CoefficientGrid->ColCount(); }

// Coefficient a(i, j), row i and column j, is the grid's cell (j, i).
std::vector<std::vector<std::string>> TMatrixForm::CoefficientTexts() const {
    std::vector<std::vector<std::string>> texts(Order());
    for (int row = 0; row < Order(); ++row)
        for (int col = 0; col < Order(); ++col) texts[row].push_back(CoefficientGrid->Cells(col, row));
    return texts;
}

linalg::Matrix TMatrixForm::ReadCoefficients() const {
    return linalg::CoefficientMatrixFromTexts(CoefficientTexts(), rtl::DecimalSeparator());
}

linalg::LinearSystem TMatrixForm::ReadSystem() const {
    const ui::TEdit* const fields[] = {RightHandSide1, RightHandSide2, RightHandSide3};
    std::vector<std::string> rightHandSides;
    for (int row = 0; row < Order(); ++row) rightHandSides.push_back(fields[row]->Text());
    return linalg::LinearSystem::FromTexts(CoefficientTexts(), rightHandSides, rtl::DecimalSeparator());
}
