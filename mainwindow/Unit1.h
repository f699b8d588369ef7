#pragma once
// The main window. All of the program's state lives in the controls below;
// the handlers keep nothing between clicks and work only through them.
//
// Data flow of a Solve: cell and field texts (Windows-1251) -> TextToFloat ->
// ToDouble -> CramerDeterminants -> FloatToText -> result fields and verdict.

#include <initializer_list>
#include <string>

#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TForm.h"
#include "components/TLabel.h"
#include "components/TOpenDialog.h"
#include "components/TRadioButton.h"
#include "components/TRadioGroup.h"
#include "components/TStringGrid.h"

class TForm1 : public ui::TForm {
public:
    // Builds the window from its stored description, then runs FormCreate.
    // The help page and the companion program lie in the product folder.
    explicit TForm1(const std::string& productFolder);

    ui::TLabel* Label1 = nullptr;
    ui::TRadioGroup* RadioGroup1 = nullptr;
    ui::TRadioButton* RadioButton1 = nullptr;
    ui::TRadioButton* RadioButton2 = nullptr;
    ui::TBitBtn* BitBtn1 = nullptr;
    ui::TBitBtn* BitBtn2 = nullptr;
    ui::TBitBtn* BitBtn3 = nullptr;
    ui::TStringGrid* StringGrid1 = nullptr;
    ui::TBitBtn* BitBtn4 = nullptr;
    ui::TBitBtn* BitBtn5 = nullptr;
    ui::TOpenDialog* OpenDialog1 = nullptr;
    ui::TBitBtn* BitBtn6 = nullptr;
    ui::TOpenDialog* OpenDialog2 = nullptr;
    ui::TEdit* Edit1 = nullptr;
    ui::TEdit* Edit2 = nullptr;
    ui::TEdit* Edit3 = nullptr;
    ui::TLabel* Label2 = nullptr;
    ui::TLabel* Label3 = nullptr;
    ui::TLabel* Label4 = nullptr;
    ui::TLabel* Label5 = nullptr;
    ui::TEdit* Edit4 = nullptr;
    ui::TEdit* Edit5 = nullptr;
    ui::TEdit* Edit6 = nullptr;
    ui::TLabel* Label6 = nullptr;
    ui::TEdit* Edit7 = nullptr;

    void FormCreate(ui::TObject* Sender);
    void BitBtn1Click(ui::TObject* Sender);  // Accept
    void BitBtn2Click(ui::TObject* Sender);  // Solve
    void BitBtn3Click(ui::TObject* Sender);  // Clear
    void BitBtn4Click(ui::TObject* Sender);  // Exit
    void BitBtn5Click(ui::TObject* Sender);  // Help
    void BitBtn6Click(ui::TObject* Sender);  // start the companion program

private:
    void LoadStoredDescription(const std::string& productFolder);
    void SolveOrder2();
    void SolveOrder3();
    double ReadNumber(const std::string& text) const;
    void ShowDelta(double delta);
    void ShowSingularVerdict(bool hasSolutions);
    void ShowUnknowns(std::initializer_list<double> values);
    void AnnounceResults();
    void HideResults();
};

extern TForm1* Form1;
