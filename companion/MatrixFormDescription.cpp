// The companion window's stored description: every control in creation order
// with its settings, and the binding of events to handlers. Where the
// controls lie is the layout's business (MatrixFormLayout.cpp); the bounds
// here are only their designed sizes.

#include <QSpinBox>
#include <QTableView>

#include "companion/MatrixForm.h"
#include "components/ClassicStyle.h"
#include "components/StoredDescription.h"

namespace {

constexpr unsigned kTitleColor = 0xFFFFFF;
constexpr ui::WindowDescription kWindow = {
    .caption = "Kelvano — дії з матрицею",
    .color = 0xC0DCC0,  // money green, as the main window
    .placement = {200, 100, 682, 548},
    .designTextHeight = 13,  // of the window font at 96 dpi
};

constexpr int kButtonWidth = 170, kButtonHeight = 25;
constexpr int kFieldWidth = 64, kFieldHeight = 21;
// The grid holds tab order 1, so the six fields take 2 to 7.
constexpr int kFirstFieldTabOrder = 2;

// Six names, one per possible equation; the static_assert in LoadStoredDescription stops the build
// if this list and linalg::kLargestSize part ways.
const std::string kFieldNames[] = {"RightHandSide1", "RightHandSide2", "RightHandSide3",
                                   "RightHandSide4", "RightHandSide5", "RightHandSide6"};

}  // namespace

// The distance of the method's row from the start of the table is also the index of its button:
// the third row gives 2. This holds because LoadStoredDescription adds one button per row in table
// order, and because RowOf returns a reference into that same table; a copied row would make the
// subtraction meaningless. The buttons must exist before the first call.
ui::TBitBtn* TMatrixForm::ButtonOf(linalg::Method method) const {
    const auto table = linalg::MethodTable();
    return methodButtons_[&linalg::RowOf(method) - table.data()];
}

// Has to run before LayOut, which places the controls made here and takes the grid's and the
// fields' widgets. The size boxes, the tabs and the choice of detail are made there, not here.
void TMatrixForm::LoadStoredDescription() {
    using ui::ButtonKind;
    static_assert(std::size(kFieldNames) == linalg::kLargestSize);
    ui::ApplyWindowDescription(*this, kWindow);
    TitleLabel = Create<ui::TLabel>({.name = "TitleLabel", .bounds = {0, 0, 150, 22}, .caption = "Дії з матрицею",
         .font = ui::FontRole::Title, .fontColor = kTitleColor});
    CoefficientsLabel = Create<ui::TLabel>({.name = "CoefficientsLabel", .bounds = {0, 0, 3, 13},
         .caption = "Матриця A"});
    CoefficientGrid = Create<ui::TStringGrid>({.name = "CoefficientGrid", .bounds = {0, 0, 135, 60},
         .tabOrder = 1, .accessibleName = "Коефіцієнти", .colCount = 2, .rowCount = 2, .defaultRowHeight = 25});
    CoefficientGrid->View()->setProperty(ui::kMarkCutCells, true);
    RightHandSidesLabel = Create<ui::TLabel>({.name = "RightHandSidesLabel", .bounds = {0, 0, 3, 13},
         .caption = "Вільні члени b"});
    // A field is made for the largest system, whatever size is on screen, so a size change needs
    // no new controls. Row 0 is read out as "b1" and has tab order 2.
    for (int row = 0; row < linalg::kLargestSize; ++row)
        RightHandSides[row] = Create<ui::TEdit>({.name = kFieldNames[row].c_str(),
             .bounds = {0, 0, kFieldWidth, kFieldHeight}, .tabOrder = kFirstFieldTabOrder + row,
             .accessibleName = "b" + std::to_string(row + 1)});
    // 2 + 6 = 8 for the first method button; from here the counter grows by one with each control
    // created.
    int tabOrder = kFirstFieldTabOrder + linalg::kLargestSize;
    for (const linalg::MethodRow& row : linalg::MethodTable())
        methodButtons_.push_back(Create<ui::TBitBtn>({.name = row.commandName,
             .bounds = {0, 0, kButtonWidth, kButtonHeight}, .tabOrder = tabOrder++, .caption = row.caption}));
    // The counter is captured by reference, so the order of the calls below is the keyboard order
    // of the commands: moving a line moves its button in the Tab sequence.
    const auto command = [&](const char* name, const char* caption, ButtonKind kind = ButtonKind::Custom) {
        return Create<ui::TBitBtn>({.name = name, .bounds = {0, 0, kButtonWidth, kButtonHeight},
             .tabOrder = tabOrder++, .caption = caption, .buttonKind = kind});
    };
    ClearButton = command("ClearButton", "Очистити");
    CopyButton = command("CopyButton", "Копіювати звіт");
    SaveButton = command("SaveButton", "Зберегти звіт…");
    PrintButton = command("PrintButton", "Друкувати…");
    HelpButton = command("HelpButton", "Допомога", ButtonKind::Help);
    CloseButton = command("CloseButton", "Закрити", ButtonKind::No);
    ResultMemo = Create<ui::TMemo>({.name = "ResultMemo", .bounds = {0, 0, 657, 320}, .tabOrder = tabOrder++,
         .accessibleName = "Результат"});
    // The method is captured by value, since the handler runs long after the loop variable is
    // gone.
    for (const linalg::MethodRow& row : linalg::MethodTable())
        ButtonOf(row.method)->SetOnClick([this, method = row.method](ui::TObject*) { Run(method); });
    ui::BindClicks<TMatrixForm>(*this, {
        {ClearButton, &TMatrixForm::ClearClick},
        {HelpButton, &TMatrixForm::HelpClick},
        {CopyButton, &TMatrixForm::CopyClick},
        {SaveButton, &TMatrixForm::SaveClick},
        {PrintButton, &TMatrixForm::PrintClick},
        {CloseButton, &TMatrixForm::CloseClick},
    });
    FinishCreation(kWindow.designTextHeight);
}
