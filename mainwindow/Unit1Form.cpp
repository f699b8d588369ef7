// The main window's stored description: every control in creation order with
// its settings, and the binding of events to handlers.

#include "components/StoredDescription.h"
#include "mainwindow/Unit1.h"

namespace {

// White, and like the window colour below it reads the same in RGB and BGR order, so neither value
// tells which order a new colour needs.
constexpr unsigned kTitleColor = 0xFFFFFF;
constexpr ui::WindowDescription kWindow = {
    .caption = "Kelvano",
    .color = 0xC0DCC0,  // money green
    .placement = {229, 129, 486, 416},
    .designTextHeight = 13,  // of the window font at 96 dpi
};

}  // namespace

// Bounds are left, top, width, height: in {312, 32, 145, 25} the last two could not be a right and
// bottom edge. Keyboard order comes from the tabOrder values, 1 to 16, so a control added in
// between means renumbering those after it.
void TForm1::LoadStoredDescription(const std::string& productFolder) {
    using ui::ButtonKind;
    ui::ApplyWindowDescription(*this, kWindow);
    Label1 = Create<ui::TLabel>({.name = "Label1", .bounds = {160, 0, 191, 22}, .caption = "Рзвязати систему",
         .font = ui::FontRole::Title, .fontColor = kTitleColor});
    // Starts without a caption; ShowUnknowns and ShowSingularVerdict fill it in, and
    // AnnounceResults speaks through it.
    Label2 = Create<ui::TLabel>({.name = "Label2", .bounds = {24, 256, 3, 13}, .reportsResults = true});
    // The captions of the result labels are also spoken: AnnounceResults joins each directly to
    // its field's text, so the "=" belongs to both uses.
    Label3 = Create<ui::TLabel>({.name = "Label3", .bounds = {16, 296, 13, 13}, .caption = "X="});
    Label4 = Create<ui::TLabel>({.name = "Label4", .bounds = {16, 320, 13, 13}, .caption = "Y="});
    Label5 = Create<ui::TLabel>({.name = "Label5", .bounds = {16, 344, 13, 13}, .caption = "Z="});
    Label6 = Create<ui::TLabel>({.name = "Label6", .bounds = {120, 320, 31, 13}, .caption = "Delta="});
    RadioGroup1 = Create<ui::TRadioGroup>({.name = "RadioGroup1", .bounds = {8, 24, 161, 89},
         .caption = "Вид матриці"});
    // Checked from the start, so Accept finds an order even when the user has chosen none.
    RadioButton1 = Create<ui::TRadioButton>({.name = "RadioButton1", .bounds = {16, 40, 113, 17}, .tabOrder = 1,
         .caption = "другого порядку", .checked = true});
    RadioButton2 = Create<ui::TRadioButton>({.name = "RadioButton2", .bounds = {16, 56, 113, 17}, .tabOrder = 2,
         .caption = "третього порядку"});
    BitBtn1 = Create<ui::TBitBtn>({.name = "BitBtn1", .bounds = {16, 80, 145, 25}, .tabOrder = 3,
         .caption = "Прийняти", .buttonKind = ButtonKind::Ok});
    BitBtn2 = Create<ui::TBitBtn>({.name = "BitBtn2", .bounds = {312, 32, 145, 25}, .tabOrder = 4,
         .caption = "Розв'язати", .buttonKind = ButtonKind::Ok});
    BitBtn3 = Create<ui::TBitBtn>({.name = "BitBtn3", .bounds = {312, 56, 145, 25}, .tabOrder = 5,
         .caption = "Очистити", .glyphFile = "clear"});
    // This size is provisional: the grid is hidden at start, and BitBtn1Click sets its size and
    // cell counts before showing it. At its widest, 200, it ends at 208, left of the right-hand
    // side fields at 248.
    StringGrid1 = Create<ui::TStringGrid>({.name = "StringGrid1", .bounds = {8, 120, 137, 57}, .tabOrder = 6,
         .accessibleName = "Коефіцієнти", .colCount = 2, .rowCount = 2, .defaultRowHeight = 25});
    BitBtn4 = Create<ui::TBitBtn>({.name = "BitBtn4", .bounds = {312, 344, 145, 25}, .tabOrder = 7,
         .caption = "Вихід", .buttonKind = ButtonKind::No});
    BitBtn5 = Create<ui::TBitBtn>({.name = "BitBtn5", .bounds = {312, 104, 145, 25}, .tabOrder = 8,
         .caption = "Допомога", .buttonKind = ButtonKind::Help});
    BitBtn6 = Create<ui::TBitBtn>({.name = "BitBtn6", .bounds = {312, 80, 145, 25}, .tabOrder = 9,
         .caption = "Виконати дії(опція)", .buttonKind = ButtonKind::Retry});
    // No label is created for the three right-hand side fields, so the accessible name is the only
    // name they carry.
    Edit1 = Create<ui::TEdit>({.name = "Edit1", .bounds = {248, 120, 41, 21}, .tabOrder = 10,
         .accessibleName = "b1"});
    Edit2 = Create<ui::TEdit>({.name = "Edit2", .bounds = {248, 152, 41, 21}, .tabOrder = 11,
         .accessibleName = "b2"});
    Edit3 = Create<ui::TEdit>({.name = "Edit3", .bounds = {248, 184, 41, 21}, .tabOrder = 12,
         .accessibleName = "b3"});
    // The four fields from here on are output: a solve writes them and never reads them as input.
    Edit4 = Create<ui::TEdit>({.name = "Edit4", .bounds = {48, 296, 57, 21}, .tabOrder = 13,
         .accessibleName = "x"});
    Edit5 = Create<ui::TEdit>({.name = "Edit5", .bounds = {48, 320, 57, 21}, .tabOrder = 14,
         .accessibleName = "y"});
    Edit6 = Create<ui::TEdit>({.name = "Edit6", .bounds = {48, 344, 57, 21}, .tabOrder = 15,
         .accessibleName = "z"});
    Edit7 = Create<ui::TEdit>({.name = "Edit7", .bounds = {160, 320, 57, 21}, .tabOrder = 16,
         .accessibleName = "Delta"});
    // The two dialogs serve as holders of a path, read by BitBtn5Click and BitBtn6Click. The slash
    // after the product folder is added here.
    OpenDialog1 = Create<ui::TOpenDialog>({.name = "OpenDialog1", .fileName = productFolder + "/Page/index.htm"});
    OpenDialog2 = Create<ui::TOpenDialog>({.name = "OpenDialog2", .fileName = productFolder + "/Kelvano_Act.exe"});
    // The list copies the button pointers, so it must be built after the buttons are created;
    // earlier they would be null.
    ui::BindClicks<TForm1>(*this, {
        {BitBtn1, &TForm1::BitBtn1Click}, {BitBtn2, &TForm1::BitBtn2Click}, {BitBtn3, &TForm1::BitBtn3Click},
        {BitBtn4, &TForm1::BitBtn4Click}, {BitBtn5, &TForm1::BitBtn5Click}, {BitBtn6, &TForm1::BitBtn6Click},
    });
    // Comes last, when every control exists and its click is bound, and gets the same text height
    // as the window description.
    FinishCreation(kWindow.designTextHeight);
}
