/*
 * Drives a window that solves two or three linear equations by Cramer's rule. Accepting an order
 * shapes the grid and the right-hand side fields; solving then reads the texts, computes the
 * determinants, shows the main one and goes on to either a verdict or the unknowns. The closing
 * announcement is put together from whatever the solve left visible, so it has to run last.
 * Failures travel as exceptions: none is caught here, and a throw skips the steps after it.
 */
#include "mainwindow/Unit1.h"

#include <array>
#include <span>
#include <utility>

#include "mainwindow/core/Cramer.h"
#include "mainwindow/core/FloatText.h"
#include "platform/Shell.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Win1251.h"

// The constructor does not set this pointer; it stays null until the code that creates the window
// stores it here.
TForm1* Form1 = nullptr;

namespace {

// The verdicts, in Windows-1251; a straight double quote stands where the
// apostrophe belongs, and each ends with a space.
const std::string& NoSolutionsText() {
    // Converted once, at the first call, and kept, so the returned reference stays valid between
    // clicks.
    static const std::string text = rtl::Win1251FromUtf8("Система не має розв\"зків ");
    return text;
}
const std::string& InfinitelyManySolutionsText() {
    static const std::string text = rtl::Win1251FromUtf8("Система має безліч роз\"язків ");
    return text;
}
const std::string& SolutionsText() {
    static const std::string text = rtl::Win1251FromUtf8("Розв\"язки такі: ");
    return text;
}

constexpr int kOrder2GridHeight = 60, kOrder2GridWidth = 135;
constexpr int kOrder3GridHeight = 90, kOrder3GridWidth = 200;
// A cleared cell holds a space, which is not a number: solving before it is filled in throws
// EConvertError instead of reading a zero.
const std::string kClearedCell = " ";

}  // namespace

TForm1::TForm1(const std::string& productFolder) : TForm("Form1") {
    // Must come first: the control pointers are null until this call creates the controls, and
    // FormCreate dereferences them.
    LoadStoredDescription(productFolder);
    FormCreate(this);
}

void TForm1::FormCreate(ui::TObject*) {
    for (ui::TControl* entry : std::initializer_list<ui::TControl*>{StringGrid1, Edit1, Edit2, Edit3})
        entry->SetVisible(false);
    // Clear and Solve wait for the first accepted order; BitBtn1Click enables them and nothing
    // here disables them again.
    BitBtn3->SetEnabled(false);
    BitBtn2->SetEnabled(false);
    HideResults();
}

// Changes visibility only: the texts stay in the fields, and the verdict in Label2 is not touched.
void TForm1::HideResults() {
    for (ui::TControl* result : std::initializer_list<ui::TControl*>{Label3, Label4, Label5, Edit4, Edit5,
                                                                     Edit6, Label6, Edit7})
        result->SetVisible(false);
}

void TForm1::BitBtn1Click(ui::TObject*) {
    BitBtn3->SetEnabled(true);
    BitBtn2->SetEnabled(true);
    if (RadioButton1->Checked()) {
        StringGrid1->SetColCount(2);
        StringGrid1->SetRowCount(2);
        Edit1->SetVisible(true);
        Edit2->SetVisible(true);
        // The third right-hand side is only hidden; its text is kept and is there again when order
        // 3 is accepted.
        Edit3->SetVisible(false);
        StringGrid1->SetVisible(true);
        StringGrid1->SetHeight(kOrder2GridHeight);
        StringGrid1->SetWidth(kOrder2GridWidth);
        HideResults();
    }
    if (RadioButton2->Checked()) {
        StringGrid1->SetColCount(3);
        StringGrid1->SetRowCount(3);
        Edit1->SetVisible(true);
        Edit2->SetVisible(true);
        Edit3->SetVisible(true);
        StringGrid1->SetVisible(true);
        StringGrid1->SetHeight(kOrder3GridHeight);
        StringGrid1->SetWidth(kOrder3GridWidth);
        // The main determinant stays on view with its last value.
        for (ui::TControl* unknown : std::initializer_list<ui::TControl*>{Label3, Label4, Label5, Edit4, Edit5, Edit6})
            unknown->SetVisible(false);
    }
}

void TForm1::BitBtn2Click(ui::TObject*) {
    // The radio buttons decide, read at the click: not the order last accepted.
    if (RadioButton1->Checked()) SolveOrder2();
    if (RadioButton2->Checked()) SolveOrder3();
    // Not reached when a solve throws, so a failed solve announces nothing.
    AnnounceResults();
}

void TForm1::BitBtn3Click(ui::TObject*) {
    // The bounds follow the current grid size, and Cells takes the column first. The right-hand
    // sides in Edit1 to Edit3 keep their texts.
    for (int col = 0; col < StringGrid1->ColCount(); ++col)
        for (int row = 0; row < StringGrid1->RowCount(); ++row) StringGrid1->SetCells(col, row, kClearedCell);
}

void TForm1::BitBtn4Click(ui::TObject*) { Close(); }

// The dialog is never opened here; it only holds the path that LoadStoredDescription gave it.
void TForm1::BitBtn5Click(ui::TObject*) { shell::OpenDocument(OpenDialog1->FileName()); }

void TForm1::BitBtn6Click(ui::TObject*) {
    shell::StartProgram(OpenDialog2->FileName());
    // Comes after the start, so an exception from StartProgram leaves this window open.
    Close();
}

double TForm1::ReadNumber(const std::string& text) const {
    // Two different failures can leave here: EConvertError for a text that is not a number, and
    // EOverflow for a number such as 1E400 that the extended format holds but a double does not.
    return core::ToDouble(core::TextToFloat(text, rtl::DecimalSeparator()));
}

// Every text is read and stored before anything is written, in this order, so
// the first text that is not a number is the one reported and a failed read
// leaves the window as it was.
void TForm1::SolveOrder2() {
    core::SystemOfOrder2 s{};
    s.b1 = ReadNumber(Edit1->Text());
    s.b2 = ReadNumber(Edit2->Text());
    s.a11 = ReadNumber(StringGrid1->Cells(0, 0));
    // Column first, then row: a12 is column 1 of row 0, while a21 below is column 0 of row 1.
    s.a12 = ReadNumber(StringGrid1->Cells(1, 0));
    s.a21 = ReadNumber(StringGrid1->Cells(0, 1));
    s.a22 = ReadNumber(StringGrid1->Cells(1, 1));

    const core::Determinants d = core::CramerDeterminants(s);
    // Shown before the test for zero, so Delta appears for singular systems too.
    ShowDelta(d.delta);
    if (d.delta == 0) {
        // The && chain keeps the precondition of the last call, which is made only when all
        // determinants are zero. Coefficients 1, 1, 1, 1 with b = 1, 2 give DeltaX = -1 and so no
        // solutions; with b = 1, 1 all three vanish and the rank test answers yes.
        ShowSingularVerdict(d.deltaX == 0 && d.deltaY == 0 && core::HasSolutionsWhenDeterminantsVanish(s));
        return;
    }
    const double x = core::CramerUnknown(d.deltaX, d.delta);
    // Both quotients are computed before either is shown, so an overflow in y does not leave a new
    // x beside an old y.
    const double y = core::CramerUnknown(d.deltaY, d.delta);
    ShowUnknowns({x, y});
}

void TForm1::SolveOrder3() {
    core::SystemOfOrder3 s{};
    s.b1 = ReadNumber(Edit1->Text());
    s.b2 = ReadNumber(Edit2->Text());
    s.b3 = ReadNumber(Edit3->Text());
    s.a11 = ReadNumber(StringGrid1->Cells(0, 0));
    s.a12 = ReadNumber(StringGrid1->Cells(1, 0));
    s.a21 = ReadNumber(StringGrid1->Cells(0, 1));
    s.a22 = ReadNumber(StringGrid1->Cells(1, 1));
    // From here the order is not row by row, and it decides which error is reported: with bad
    // texts in both a13 and a33, the one in a33 is named.
    s.a33 = ReadNumber(StringGrid1->Cells(2, 2));
    s.a13 = ReadNumber(StringGrid1->Cells(2, 0));
    s.a31 = ReadNumber(StringGrid1->Cells(0, 2));
    s.a23 = ReadNumber(StringGrid1->Cells(2, 1));
    s.a32 = ReadNumber(StringGrid1->Cells(1, 2));

    const core::Determinants d = core::CramerDeterminants(s);
    ShowDelta(d.delta);
    if (d.delta == 0) {
        ShowSingularVerdict(d.deltaX == 0 && d.deltaY == 0 && d.deltaZ == 0 &&
                            core::HasSolutionsWhenDeterminantsVanish(s));
        return;
    }
    const double x = core::CramerUnknown(d.deltaX, d.delta);
    const double y = core::CramerUnknown(d.deltaY, d.delta);
    const double z = core::CramerUnknown(d.deltaZ, d.delta);
    ShowUnknowns({x, y, z});
}

void TForm1::ShowDelta(double delta) {
    Label6->SetVisible(true);
    Edit7->SetVisible(true);
    Edit7->SetText(core::FloatToText(delta, rtl::DecimalSeparator()));
}

// A screen reader is told the verdict and each result shown ("X=2"), in the
// order they are drawn, without the user moving to them.
void TForm1::AnnounceResults() {
    const std::pair<ui::TLabel*, ui::TEdit*> results[] = {{Label3, Edit4}, {Label4, Edit5}, {Label5, Edit6},
                                                          {Label6, Edit7}};
    std::string news = Label2->Caption();
    // Empty before the first result, because the verdict already ends with a space. For x = 1, y =
    // 3, Delta = 5 the verdict is followed by "X=1, Y=3, Delta=5".
    const char* separator = "";
    for (const auto& [caption, field] : results) {
        if (!field->Visible()) continue;
        news += separator + caption->Caption() + field->Text();
        separator = ", ";
    }
    Label2->Announce(news);
}

// A singular system has no unknowns to show: none of an earlier solve's stay.
void TForm1::ShowSingularVerdict(bool hasSolutions) {
    Label2->SetCaption(hasSolutions ? InfinitelyManySolutionsText() : NoSolutionsText());
    for (ui::TControl* unknown : std::initializer_list<ui::TControl*>{Label3, Label4, Label5, Edit4, Edit5, Edit6})
        unknown->SetVisible(false);
}

// Shows x, y (and z) and hides what this solve has no value for.
void TForm1::ShowUnknowns(std::initializer_list<double> values) {
    const std::array<ui::TLabel*, 3> captions{Label3, Label4, Label5};
    const std::array<ui::TEdit*, 3> fields{Edit4, Edit5, Edit6};
    // At most three values fit, since the last loop indexes fields without a check. Two values
    // give shown = 2, which hides Label5 and Edit6.
    const size_t shown = values.size();
    Label2->SetCaption(SolutionsText());
    for (size_t i = 0; i < captions.size(); ++i) captions[i]->SetVisible(i < shown);
    for (size_t i = 0; i < fields.size(); ++i) fields[i]->SetVisible(i < shown);
    size_t i = 0;
    for (double value : values) fields[i++]->SetText(core::FloatToText(value, rtl::DecimalSeparator()));
}
