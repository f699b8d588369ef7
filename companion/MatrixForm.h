#pragma once
// The companion's window: the system A x = b of order 2 or 3 entered as on
// the main window, and one button per matrix operation, each showing its
// report in the text area below. Like the main window it keeps no state of
// its own: every command reads the entries afresh, and a bad entry leaves the
// window as it was.

#include <string>
#include <vector>

#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Matrix.h"
#include "companion/TMemo.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TForm.h"
#include "components/TLabel.h"
#include "components/TRadioButton.h"
#include "components/TRadioGroup.h"
#include "components/TStringGrid.h"

class TMatrixForm : public ui::TForm {
public:
    // Builds the window from its stored description, then runs FormCreate.
    TMatrixForm();

    ui::TLabel* TitleLabel = nullptr;
    ui::TRadioGroup* OrderGroup = nullptr;
    ui::TRadioButton* Order2Radio = nullptr;
    ui::TRadioButton* Order3Radio = nullptr;
    ui::TBitBtn* AcceptButton = nullptr;
    ui::TLabel* CoefficientsLabel = nullptr;
    ui::TStringGrid* CoefficientGrid = nullptr;
    ui::TLabel* RightHandSidesLabel = nullptr;
    ui::TEdit* RightHandSide1 = nullptr;
    ui::TEdit* RightHandSide2 = nullptr;
    ui::TEdit* RightHandSide3 = nullptr;
    ui::TBitBtn* DeterminantsButton = nullptr;
    ui::TBitBtn* TransposeButton = nullptr;
    ui::TBitBtn* InverseButton = nullptr;
    ui::TBitBtn* RanksButton = nullptr;
    ui::TBitBtn* GaussButton = nullptr;
    ui::TBitBtn* CloseButton = nullptr;
    ui::TMemo* ResultMemo = nullptr;

    void FormCreate(ui::TObject* Sender);
    void AcceptClick(ui::TObject* Sender);
    void DeterminantsClick(ui::TObject* Sender);
    void TransposeClick(ui::TObject* Sender);
    void InverseClick(ui::TObject* Sender);
    void RanksClick(ui::TObject* Sender);
    void GaussClick(ui::TObject* Sender);
    void CloseClick(ui::TObject* Sender);

private:
    void LoadStoredDescription();
    // The accepted order: the grid's size, not the radio buttons' state.
    int Order() const;
    std::vector<std::vector<std::string>> CoefficientTexts() const;
    linalg::Matrix ReadCoefficients() const;
    linalg::LinearSystem ReadSystem() const;
};
