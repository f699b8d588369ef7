// The companion window's stored description: every control in creation order
// with its settings, and the binding of events to handlers.

#include "MatrixForm.h"
#include "StoredDescription.h"

namespace {

using ui::ButtonKind;

constexpr unsigned kTitleColor = 0xFFFFFF;
constexpr ui::WindowDescription kWindow = {
    .caption = "Kelvano — дії з матрицею",
    .color = 0xC0DCC0,  // money green, as the main window
    .placement = {200, 100, 682, 548},
    .designTextHeight = 13,  // of the window font at 96 dpi
};

using StoredControl = ui::StoredControl<TMatrixForm, ui::TLabel, ui::TRadioGroup, ui::TRadioButton, ui::TBitBtn,
                                        ui::TStringGrid, ui::TEdit, ui::TMemo>;

std::vector<StoredControl> StoredControls() {
    return {
        {&TMatrixForm::TitleLabel,
         {.name = "TitleLabel", .bounds = {240, 0, 150, 22}, .caption = "Дії з матрицею", .font = ui::FontRole::Title,
          .fontColor = kTitleColor}},
        {&TMatrixForm::OrderGroup, {.name = "OrderGroup", .bounds = {8, 24, 161, 89}, .caption = "Порядок матриці"}},
        {&TMatrixForm::Order2Radio,
         {.name = "Order2Radio", .bounds = {16, 40, 113, 17}, .tabOrder = 1, .caption = "другого порядку",
          .checked = true}},
        {&TMatrixForm::Order3Radio,
         {.name = "Order3Radio", .bounds = {16, 56, 113, 17}, .tabOrder = 2, .caption = "третього порядку"}},
        {&TMatrixForm::AcceptButton,
         {.name = "AcceptButton", .bounds = {16, 80, 145, 25}, .tabOrder = 3, .caption = "Прийняти",
          .buttonKind = ButtonKind::Ok}},
        {&TMatrixForm::CoefficientsLabel,
         {.name = "CoefficientsLabel", .bounds = {184, 24, 3, 13}, .caption = "Матриця A"}},
        {&TMatrixForm::CoefficientGrid,
         {.name = "CoefficientGrid", .bounds = {184, 40, 135, 60}, .tabOrder = 4, .accessibleName = "Коефіцієнти",
          .colCount = 2, .rowCount = 2, .defaultRowHeight = 25}},
        {&TMatrixForm::RightHandSidesLabel,
         {.name = "RightHandSidesLabel", .bounds = {400, 24, 3, 13}, .caption = "Вільні члени b"}},
        {&TMatrixForm::RightHandSide1,
         {.name = "RightHandSide1", .bounds = {400, 42, 57, 21}, .tabOrder = 5, .accessibleName = "b1"}},
        {&TMatrixForm::RightHandSide2,
         {.name = "RightHandSide2", .bounds = {400, 68, 57, 21}, .tabOrder = 6, .accessibleName = "b2"}},
        {&TMatrixForm::RightHandSide3,
         {.name = "RightHandSide3", .bounds = {400, 94, 57, 21}, .tabOrder = 7, .accessibleName = "b3"}},
        {&TMatrixForm::DeterminantsButton,
         {.name = "DeterminantsButton", .bounds = {520, 24, 145, 25}, .tabOrder = 8, .caption = "Визначники"}},
        {&TMatrixForm::TransposeButton,
         {.name = "TransposeButton", .bounds = {520, 48, 145, 25}, .tabOrder = 9, .caption = "Транспонування"}},
        {&TMatrixForm::InverseButton,
         {.name = "InverseButton", .bounds = {520, 72, 145, 25}, .tabOrder = 10, .caption = "Обернена матриця"}},
        {&TMatrixForm::RanksButton,
         {.name = "RanksButton", .bounds = {520, 96, 145, 25}, .tabOrder = 11, .caption = "Ранги"}},
        {&TMatrixForm::GaussButton,
         {.name = "GaussButton", .bounds = {520, 120, 145, 25}, .tabOrder = 12, .caption = "Метод Гаусса"}},
        {&TMatrixForm::HelpButton,
         {.name = "HelpButton", .bounds = {16, 160, 145, 25}, .tabOrder = 13, .caption = "Допомога",
          .buttonKind = ButtonKind::Help}},
        {&TMatrixForm::CopyButton,
         {.name = "CopyButton", .bounds = {368, 160, 145, 25}, .tabOrder = 14, .caption = "Копіювати звіт"}},
        {&TMatrixForm::CloseButton,
         {.name = "CloseButton", .bounds = {520, 160, 145, 25}, .tabOrder = 15, .caption = "Закрити",
          .buttonKind = ButtonKind::No}},
        {&TMatrixForm::ResultMemo,
         {.name = "ResultMemo", .bounds = {8, 192, 657, 320}, .tabOrder = 16, .accessibleName = "Результат"}},
    };
}

constexpr ui::ClickBinding<TMatrixForm> kClickHandlers[] = {
    {&TMatrixForm::AcceptButton, &TMatrixForm::AcceptClick},
    {&TMatrixForm::DeterminantsButton, &TMatrixForm::DeterminantsClick},
    {&TMatrixForm::TransposeButton, &TMatrixForm::TransposeClick},
    {&TMatrixForm::InverseButton, &TMatrixForm::InverseClick},
    {&TMatrixForm::RanksButton, &TMatrixForm::RanksClick},
    {&TMatrixForm::GaussButton, &TMatrixForm::GaussClick},
    {&TMatrixForm::HelpButton, &TMatrixForm::HelpClick},
    {&TMatrixForm::CopyButton, &TMatrixForm::CopyClick},
    {&TMatrixForm::CloseButton, &TMatrixForm::CloseClick},
};

}  // namespace

void TMatrixForm::LoadStoredDescription() {
    ui::LoadStoredDescription(*this, kWindow, StoredControls(), kClickHandlers);
}
