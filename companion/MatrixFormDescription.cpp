// The companion window's stored description: every control in creation order
// with its settings, and the binding of events to handlers.

#include "companion/MatrixForm.h"
#include "components/StoredDescription.h"

namespace {

constexpr unsigned kTitleColor = 0xFFFFFF;
constexpr ui::WindowDescription kWindow = {
    .caption = "Kelvano — дії з матрицею",
    .color = 0xC0DCC0,  // money green, as the main window
    .placement = {200, 100, 682, 548},
    .designTextHeight = 13,  // of the window font at 96 dpi
};

}  // namespace

void TMatrixForm::LoadStoredDescription() {
    using ui::ButtonKind;
    ui::ApplyWindowDescription(*this, kWindow);
    TitleLabel = Create<ui::TLabel>({.name = "TitleLabel", .bounds = {240, 0, 150, 22}, .caption = "Дії з матрицею",
         .font = ui::FontRole::Title, .fontColor = kTitleColor});
    OrderGroup = Create<ui::TRadioGroup>({.name = "OrderGroup", .bounds = {8, 24, 161, 89},
         .caption = "Порядок матриці"});
    Order2Radio = Create<ui::TRadioButton>({.name = "Order2Radio", .bounds = {16, 40, 113, 17}, .tabOrder = 1,
         .caption = "другого порядку", .checked = true});
    Order3Radio = Create<ui::TRadioButton>({.name = "Order3Radio", .bounds = {16, 56, 113, 17}, .tabOrder = 2,
         .caption = "третього порядку"});
    AcceptButton = Create<ui::TBitBtn>({.name = "AcceptButton", .bounds = {16, 80, 145, 25}, .tabOrder = 3,
         .caption = "Прийняти", .buttonKind = ButtonKind::Ok});
    CoefficientsLabel = Create<ui::TLabel>({.name = "CoefficientsLabel", .bounds = {184, 24, 3, 13},
         .caption = "Матриця A"});
    CoefficientGrid = Create<ui::TStringGrid>({.name = "CoefficientGrid", .bounds = {184, 40, 135, 60},
         .tabOrder = 4, .accessibleName = "Коефіцієнти", .colCount = 2, .rowCount = 2, .defaultRowHeight = 25});
    RightHandSidesLabel = Create<ui::TLabel>({.name = "RightHandSidesLabel", .bounds = {400, 24, 3, 13},
         .caption = "Вільні члени b"});
    RightHandSide1 = Create<ui::TEdit>({.name = "RightHandSide1", .bounds = {400, 42, 57, 21}, .tabOrder = 5,
         .accessibleName = "b1"});
    RightHandSide2 = Create<ui::TEdit>({.name = "RightHandSide2", .bounds = {400, 68, 57, 21}, .tabOrder = 6,
         .accessibleName = "b2"});
    RightHandSide3 = Create<ui::TEdit>({.name = "RightHandSide3", .bounds = {400, 94, 57, 21}, .tabOrder = 7,
         .accessibleName = "b3"});
    DeterminantsButton = Create<ui::TBitBtn>({.name = "DeterminantsButton", .bounds = {520, 24, 145, 25},
         .tabOrder = 8, .caption = "Визначники"});
    TransposeButton = Create<ui::TBitBtn>({.name = "TransposeButton", .bounds = {520, 48, 145, 25}, .tabOrder = 9,
         .caption = "Транспонування"});
    InverseButton = Create<ui::TBitBtn>({.name = "InverseButton", .bounds = {520, 72, 145, 25}, .tabOrder = 10,
         .caption = "Обернена матриця"});
    RanksButton = Create<ui::TBitBtn>({.name = "RanksButton", .bounds = {520, 96, 145, 25}, .tabOrder = 11,
         .caption = "Ранги"});
    GaussButton = Create<ui::TBitBtn>({.name = "GaussButton", .bounds = {520, 120, 145, 25}, .tabOrder = 12,
         .caption = "Метод Гаусса"});
    CloseButton = Create<ui::TBitBtn>({.name = "CloseButton", .bounds = {520, 160, 145, 25}, .tabOrder = 13,
         .caption = "Закрити", .buttonKind = ButtonKind::No});
    ResultMemo = Create<ui::TMemo>({.name = "ResultMemo", .bounds = {8, 192, 657, 320}, .tabOrder = 14,
         .accessibleName = "Результат"});
    ui::BindClicks<TMatrixForm>(*this, {
        {AcceptButton, &TMatrixForm::AcceptClick},
        {DeterminantsButton, &TMatrixForm::DeterminantsClick},
        {TransposeButton, &TMatrixForm::TransposeClick},
        {InverseButton, &TMatrixForm::InverseClick},
        {RanksButton, &TMatrixForm::RanksClick},
        {GaussButton, &TMatrixForm::GaussClick},
        {CloseButton, &TMatrixForm::CloseClick},
    });
    FinishCreation(kWindow.designTextHeight);
}
