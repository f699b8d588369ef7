// The main window's stored description: every control in creation order with
// its settings, and the binding of events to handlers.

#include "ProductFolder.h"
#include "StoredDescription.h"
#include "Unit1.h"

namespace {

using ui::ButtonKind;

constexpr unsigned kTitleColor = 0xFFFFFF;
constexpr ui::WindowDescription kWindow = {
    .caption = "Kelvano",
    .color = 0xC0DCC0,  // money green
    .placement = {229, 129, 486, 416},
    .designTextHeight = 13,  // of the window font at 96 dpi
};

using StoredControl =
    ui::StoredControl<TForm1, TLabel, TRadioGroup, TRadioButton, TBitBtn, TStringGrid, TEdit, TOpenDialog>;

std::vector<StoredControl> StoredControls() {
    const std::string product = ProductFolder();
    return {
        {&TForm1::Label1, {.name = "Label1", .bounds = {160, 0, 191, 22}, .caption = "Рзвязати систему",
                           .font = ui::FontRole::Title, .fontColor = kTitleColor}},
        {&TForm1::Label2, {.name = "Label2", .bounds = {24, 256, 3, 13}}},
        {&TForm1::Label3, {.name = "Label3", .bounds = {16, 296, 13, 13}, .caption = "X="}},
        {&TForm1::Label4, {.name = "Label4", .bounds = {16, 320, 13, 13}, .caption = "Y="}},
        {&TForm1::Label5, {.name = "Label5", .bounds = {16, 344, 13, 13}, .caption = "Z="}},
        {&TForm1::Label6, {.name = "Label6", .bounds = {120, 320, 31, 13}, .caption = "Delta="}},
        {&TForm1::RadioGroup1, {.name = "RadioGroup1", .bounds = {8, 24, 161, 89}, .caption = "Вид матриці"}},
        {&TForm1::RadioButton1,
         {.name = "RadioButton1", .bounds = {16, 40, 113, 17}, .tabOrder = 1, .caption = "другого порядку",
          .checked = true}},
        {&TForm1::RadioButton2,
         {.name = "RadioButton2", .bounds = {16, 56, 113, 17}, .tabOrder = 2, .caption = "третього порядку"}},
        {&TForm1::BitBtn1,
         {.name = "BitBtn1", .bounds = {16, 80, 145, 25}, .tabOrder = 3, .caption = "Прийняти",
          .buttonKind = ButtonKind::Ok}},
        {&TForm1::BitBtn2,
         {.name = "BitBtn2", .bounds = {312, 32, 145, 25}, .tabOrder = 4, .caption = "Розв'язати",
          .buttonKind = ButtonKind::Ok}},
        {&TForm1::BitBtn3,
         {.name = "BitBtn3", .bounds = {312, 56, 145, 25}, .tabOrder = 5, .caption = "Очистити",
          .glyphFile = "clear"}},
        {&TForm1::StringGrid1,
         {.name = "StringGrid1", .bounds = {8, 120, 137, 57}, .tabOrder = 6, .accessibleName = "Коефіцієнти", .colCount = 2, .rowCount = 2,
          .defaultRowHeight = 25}},
        {&TForm1::BitBtn4,
         {.name = "BitBtn4", .bounds = {312, 344, 145, 25}, .tabOrder = 7, .caption = "Вихід",
          .buttonKind = ButtonKind::No}},
        {&TForm1::BitBtn5,
         {.name = "BitBtn5", .bounds = {312, 104, 145, 25}, .tabOrder = 8, .caption = "Допомога",
          .buttonKind = ButtonKind::Help}},
        {&TForm1::BitBtn6,
         {.name = "BitBtn6", .bounds = {312, 80, 145, 25}, .tabOrder = 9, .caption = "Виконати дії(опція)",
          .buttonKind = ButtonKind::Retry}},
        {&TForm1::Edit1, {.name = "Edit1", .bounds = {248, 120, 41, 21}, .tabOrder = 10, .accessibleName = "b1"}},
        {&TForm1::Edit2, {.name = "Edit2", .bounds = {248, 152, 41, 21}, .tabOrder = 11, .accessibleName = "b2"}},
        {&TForm1::Edit3, {.name = "Edit3", .bounds = {248, 184, 41, 21}, .tabOrder = 12, .accessibleName = "b3"}},
        {&TForm1::Edit4, {.name = "Edit4", .bounds = {48, 296, 57, 21}, .tabOrder = 13, .accessibleName = "x"}},
        {&TForm1::Edit5, {.name = "Edit5", .bounds = {48, 320, 57, 21}, .tabOrder = 14, .accessibleName = "y"}},
        {&TForm1::Edit6, {.name = "Edit6", .bounds = {48, 344, 57, 21}, .tabOrder = 15, .accessibleName = "z"}},
        {&TForm1::Edit7, {.name = "Edit7", .bounds = {160, 320, 57, 21}, .tabOrder = 16, .accessibleName = "Delta"}},
        {&TForm1::OpenDialog1, {.name = "OpenDialog1", .fileName = product + "/Page/index.htm"}},
        {&TForm1::OpenDialog2, {.name = "OpenDialog2", .fileName = product + "/Kelvano_Act.exe"}},
    };
}

constexpr ui::ClickBinding<TForm1> kClickHandlers[] = {
    {&TForm1::BitBtn1, &TForm1::BitBtn1Click}, {&TForm1::BitBtn2, &TForm1::BitBtn2Click},
    {&TForm1::BitBtn3, &TForm1::BitBtn3Click}, {&TForm1::BitBtn4, &TForm1::BitBtn4Click},
    {&TForm1::BitBtn5, &TForm1::BitBtn5Click}, {&TForm1::BitBtn6, &TForm1::BitBtn6Click},
};

}  // namespace

void TForm1::LoadStoredDescription() {
    ui::LoadStoredDescription(*this, kWindow, StoredControls(), kClickHandlers);
}
