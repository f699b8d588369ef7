#pragma once
// The companion's window: the system A x = b of order 2 or 3 entered as on
// the main window, and one button per matrix operation, each showing its
// report in the text area below. Every command reads the entries afresh, and
// a bad entry leaves the window as it was. The window remembers only the last
// operation (Enter in the last field runs it again) and what its report was
// made from («Копіювати звіт» copies that report with every digit).

#include <functional>
#include <string>
#include <vector>

#include "companion/TMemo.h"
#include "companion/linalg/Document.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Matrix.h"
#include "companion/linalg/RationalText.h"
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
    ui::TBitBtn* HelpButton = nullptr;
    ui::TBitBtn* CopyButton = nullptr;
    ui::TBitBtn* CloseButton = nullptr;
    ui::TMemo* ResultMemo = nullptr;

    void FormCreate(ui::TObject* Sender);
    void AcceptClick(ui::TObject* Sender);
    // Cramer's rule step by step: every determinant expanded, then the unknowns.
    void DeterminantsClick(ui::TObject* Sender);
    void TransposeClick(ui::TObject* Sender);
    void InverseClick(ui::TObject* Sender);
    void RanksClick(ui::TObject* Sender);
    void GaussClick(ui::TObject* Sender);
    // The companion's section of the help page, through the desktop (also F1).
    void HelpClick(ui::TObject* Sender);
    // The report on screen with every digit, as plain text and as HTML.
    void CopyClick(ui::TObject* Sender);
    void CloseClick(ui::TObject* Sender);

    // Enter in a right-hand-side field: in the last one of the accepted order
    // it runs the last operation again (nothing before the first), in the
    // others it moves on to the next field.
    void FieldEnter(ui::TEdit* field);

private:
    using Operation = void (TMatrixForm::*)(ui::TObject*);
    using ReportMaker = std::function<linalg::Document(const linalg::NumberStyle&)>;

    void LoadStoredDescription();
    void InstallKeys();
    // Shows a report in the window's style and keeps its maker for copying.
    void ShowReport(ReportMaker report);
    // The accepted order: the grid's size, not the radio buttons' state.
    int Order() const;
    std::vector<std::vector<std::string>> CoefficientTexts() const;
    linalg::Matrix ReadCoefficients() const;
    linalg::LinearSystem ReadSystem() const;

    // Set before the entries are read, so Enter retries an operation that
    // stopped at a bad entry once it is put right.
    Operation lastOperation_ = nullptr;
    ReportMaker shownReport_;  // empty while the area is
};
