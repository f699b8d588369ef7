#include "companion/MatrixForm.h"

#include "companion/linalg/Report.h"
#include "rtl/DecimalSeparator.h"

namespace {

// The grid's extent for each order, as on the main window.
struct GridSize {
    int width, height;
};
constexpr GridSize kOrder2Grid = {135, 60};
constexpr GridSize kOrder3Grid = {200, 90};

}  // namespace

TMatrixForm::TMatrixForm() : TForm("MatrixForm") {
    LoadStoredDescription();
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
}

void TMatrixForm::DeterminantsClick(ui::TObject*) {
    ResultMemo->SetText(linalg::DeterminantsText(ReadSystem(), rtl::DecimalSeparator()));
}

void TMatrixForm::TransposeClick(ui::TObject*) {
    ResultMemo->SetText(linalg::TransposeText(ReadCoefficients(), rtl::DecimalSeparator()));
}

void TMatrixForm::InverseClick(ui::TObject*) {
    ResultMemo->SetText(linalg::InverseText(ReadCoefficients(), rtl::DecimalSeparator()));
}

void TMatrixForm::RanksClick(ui::TObject*) { ResultMemo->SetText(linalg::RanksText(ReadSystem())); }

void TMatrixForm::GaussClick(ui::TObject*) {
    ResultMemo->SetText(linalg::GaussJordanText(ReadSystem(), rtl::DecimalSeparator()));
}

void TMatrixForm::CloseClick(ui::TObject*) { Close(); }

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
