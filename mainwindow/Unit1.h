#pragma once
// The main window. All of the program's state lives in the controls below;
// the handlers keep nothing between clicks and work only through them.
//
// Data flow of a Solve: cell and field texts (Windows-1251) -> TextToFloat ->
// ToDouble -> CramerDeterminants -> FloatToText -> result fields and verdict.

#include <initializer_list>
#include <string>

#include "TBitBtn.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TOpenDialog.h"
#include "TRadioButton.h"
#include "TRadioGroup.h"
#include "TStringGrid.h"

using ui::TBitBtn;
using ui::TEdit;
using ui::TLabel;
using ui::TObject;
using ui::TOpenDialog;
using ui::TRadioButton;
using ui::TRadioGroup;
using ui::TStringGrid;

class TForm1 : public ui::TForm {
public:
    // Builds the window from its stored description, then runs FormCreate.
    TForm1();

    TLabel* Label1 = nullptr;
    TRadioGroup* RadioGroup1 = nullptr;
    TRadioButton* RadioButton1 = nullptr;
    TRadioButton* RadioButton2 = nullptr;
    TBitBtn* BitBtn1 = nullptr;
    TBitBtn* BitBtn2 = nullptr;
    TBitBtn* BitBtn3 = nullptr;
    TStringGrid* StringGrid1 = nullptr;
    TBitBtn* BitBtn4 = nullptr;
    TBitBtn* BitBtn5 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TBitBtn* BitBtn6 = nullptr;
    TOpenDialog* OpenDialog2 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* Edit4 = nullptr;
    TEdit* Edit5 = nullptr;
    TEdit* Edit6 = nullptr;
    TLabel* Label6 = nullptr;
    TEdit* Edit7 = nullptr;

    void FormCreate(TObject* Sender);
    void BitBtn1Click(TObject* Sender);  // Accept
    void BitBtn2Click(TObject* Sender);  // Solve
    void BitBtn3Click(TObject* Sender);  // Clear
    void BitBtn4Click(TObject* Sender);  // Exit
    void BitBtn5Click(TObject* Sender);  // Help
    void BitBtn6Click(TObject* Sender);  // start the companion program

private:
    void LoadStoredDescription();
    void SolveOrder2();
    void SolveOrder3();
    double ReadNumber(const std::string& text) const;
    void ShowDelta(double delta);
    void ShowSingularVerdict(bool hasSolutions);
    void ShowUnknowns(std::initializer_list<double> values);
    void HideResults();
};

extern TForm1* Form1;
