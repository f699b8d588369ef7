/*
 * Runs the main window: it reads the typed system, works it by the chosen method, shows the report
 * and lets it be copied, saved or printed. Run gathers the entries and RunOn turns them into
 * shownReport_, which the copy, save and print handlers read and ClearReport drops. The flag
 * reportKept_ records whether that report has left the window, and MayClose asks about it before
 * closing. Separately, changes to the entries or sizes are gathered by KeepSystemSoon and stored
 * once, and RestoreSystem brings them back at the next start.
 */
#include "companion/MatrixForm.h"

#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "app/frame/Application.h"
#include "companion/Announcer.h"
#include "companion/CompanionDesktop.h"
#include "companion/KeptSystem.h"
#include "companion/PracticePanel.h"
#include "companion/ReportFiles.h"
#include "companion/SystemPicture.h"
#include "companion/markup/HtmlReport.h"
#include "companion/markup/RtfReport.h"
#include "companion/linalg/Spoken.h"
#include "components/QtText.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"

namespace {

// Asks whether to close the window and lose what the question names;
// Escape or Enter on the box keep the window.
bool AskToClose(QWidget* parent, const char* question) {
    QMessageBox box(QMessageBox::Question, parent->windowTitle(), QString::fromUtf8(question), QMessageBox::NoButton,
                    parent);
    QPushButton* close = box.addButton(QString::fromUtf8("Закрити"), QMessageBox::AcceptRole);
    QPushButton* stay = box.addButton(QString::fromUtf8("Не закривати"), QMessageBox::RejectRole);
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    box.exec();
    // Closing the box without pressing a button counts as its escape button, so only a press of
    // «Закрити» returns true.
    return box.clickedButton() == close;
}

bool AskToCloseWithReport(QWidget* parent) {
    return AskToClose(parent,
                      "Звіт не збережено. Закрити вікно?\n\nВведену систему буде збережено, "
                      "вона з'явиться під час наступного запуску.");
}

bool AskToCloseWithChain(QWidget* parent) {
    return AskToClose(parent,
                      "Ланцюжок перетворень на вкладці «Практика» не збережено у файл. Закрити вікно?\n\n"
                      "Ланцюжок буде збережено в налаштуваннях, він з'явиться під час наступного запуску.");
}

constexpr const char* kNotSquareHint = "Потрібна квадратна матриця: рівнянь має бути стільки ж, скільки невідомих.";

}  // namespace

TMatrixForm::TMatrixForm() : TForm("MatrixForm") {
    // The order matters: the controls must exist before RestoreSystem fills them, and SizeChanged
    // must follow it to fit the grid, the fields and the buttons to the restored sizes.
    LoadStoredDescription();
    LayOut();
    InstallKeys();
    // The window is the program: its error boxes carry its caption.
    if (frame::Application) frame::Application->SetTitle(Caption());
    RestoreSystem();
    SizeChanged();
    RestorePlacement();
    // The focus opens where the grid shows its current cell, a11.
    SelectCell(0, 0);
    SetActiveControl(CoefficientGrid->View());
}

TMatrixForm::~TMatrixForm() {
    // The controls go with the form's base: a cell editor then commits its
    // text, which must no longer reach this half-destroyed form.
    for (ui::TEdit* field : RightHandSides) field->OnChange({});
}

int TMatrixForm::Equations() const { return EquationsBox->value(); }
int TMatrixForm::Unknowns() const { return UnknownsBox->value(); }

void TMatrixForm::SetSize(int equations, int unknowns) {
    EquationsBox->setValue(equations);
    UnknownsBox->setValue(unknowns);
}

// The grid keeps the texts of cells that fall outside, and the hidden fields
// keep theirs: growing back shows them again. None is ever read while hidden.
void TMatrixForm::SizeChanged() {
    CoefficientGrid->SetRowCount(Equations());
    CoefficientGrid->SetColCount(Unknowns());
    FitGrid();
    for (int row = 0; row < linalg::kLargestSize; ++row) RightHandSides[row]->SetVisible(row < Equations());
    const bool square = Equations() == Unknowns();
    const QString hint = square ? QString() : QString::fromUtf8(kNotSquareHint);
    // Only methods that need a square matrix are switched; the other buttons are left alone. For a
    // 2 by 3 system the square ones go grey and carry the hint, and an empty hint removes it again
    // at 3 by 3.
    for (const linalg::MethodRow& row : linalg::MethodTable()) {
        if (row.shape != linalg::Shape::Square) continue;
        ButtonOf(row.method)->SetEnabled(square);
        ButtonOf(row.method)->Widget()->setToolTip(hint);
    }
    // A report worked for the former size no longer belongs to what the window shows.
    ClearReport();
}

void TMatrixForm::Run(linalg::Method method) {
    // Set before the work starts, so the method is remembered even when the entries are refused.
    // RunOn by itself leaves it unchanged.
    lastMethod_ = method;
    RunOn(method, Entries());
}

void TMatrixForm::RunOn(linalg::Method method, const linalg::TypedEntries& entries) {
    try {
        // The report is built in full before anything on the window changes.
        auto report =
            std::make_unique<linalg::WorkedReport>(linalg::Work(method, entries, rtl::DecimalSeparator(), Detail()));
        const linalg::NumberStyle style(rtl::DecimalSeparator());
        ResultMemo->SetReport(report->Lines(), style);
        Picture->Show(*report, rtl::DecimalSeparator());
        announcer_->Tell(QString::fromStdString(linalg::SpokenConclusion(report->Lines(), style)));
        // The former report is destroyed here, after the memo and the picture have been given the
        // new one. Moving the pointer does not move the report, so references to it stay good.
        shownReport_ = std::move(report);
        // Each new report starts as not kept; copying, saving or printing it sets the flag.
        reportKept_ = false;
    } catch (const linalg::PlacedEntryError& error) {
        // The old report goes first, so that it does not stand beside entries it was not worked
        // from; then the focus moves to the entry at fault. The rethrow leaves the message to the
        // caller.
        ClearReport();
        FocusEntry(error.Place());
        throw;
    } catch (const linalg::ShapeError&) {
        // The shape is a matter of the whole system, so there is no single entry to focus.
        ClearReport();
        throw;
    }
}

const QString& TMatrixForm::Announced() const { return announcer_->Told(); }

linalg::Detail TMatrixForm::Detail() const {
    return FullReportButton->isChecked() ? linalg::Detail::Full : linalg::Detail::Short;
}

linalg::TypedEntries TMatrixForm::Entries() const {
    linalg::TypedEntries entries;
    // Only the rows and columns in use are read: 2 equations in 3 unknowns give two rows of three
    // in a and two entries in b, whatever the hidden cells hold.
    for (int row = 0; row < Equations(); ++row) {
        entries.a.emplace_back();
        // The grid takes the column first and the row second, the reverse of the order in
        // entries.a.
        for (int col = 0; col < Unknowns(); ++col) entries.a.back().push_back(CoefficientGrid->Cells(col, row));
        entries.b.push_back(RightHandSides[row]->Text());
    }
    return entries;
}

void TMatrixForm::FocusEntry(const linalg::EntryPlace& place) {
    if (place.rightHandSide) {
        RightHandSides[place.row]->Widget()->setFocus(Qt::OtherFocusReason);
        RightHandSides[place.row]->SelectAll();
        return;
    }
    SelectCell(place.row, place.column);
}

// Focusing the grid closes an open editor, its text kept; making the cell
// current must not open another, so that typing replaces the entry.
void TMatrixForm::SelectCell(int row, int column) {
    QTableView* view = CoefficientGrid->View();
    view->setFocus(Qt::OtherFocusReason);
    // The trigger is taken out only while the current cell changes, then the view gets back
    // exactly the set it had.
    const QAbstractItemView::EditTriggers triggers = view->editTriggers();
    view->setEditTriggers(triggers & ~QAbstractItemView::CurrentChanged);
    view->setCurrentIndex(view->model()->index(row, column));
    view->setEditTriggers(triggers);
}

void TMatrixForm::ClearReport() {
    ResultMemo->Clear();
    // With no report held, copying, saving and printing do nothing, and MayClose has no report to
    // ask about.
    shownReport_.reset();
    if (Picture) Picture->Clear();
}

void TMatrixForm::ClearClick(ui::TObject*) {
    // Runs over the largest size, not the one shown; otherwise enlarging the system later would
    // bring old entries back. The numbers of equations and unknowns stay as they are.
    for (int row = 0; row < linalg::kLargestSize; ++row) {
        for (int col = 0; col < linalg::kLargestSize; ++col) CoefficientGrid->SetCells(col, row, "");
        RightHandSides[row]->SetText("");
    }
    ClearReport();
    KeepSystemSoon();
}

void TMatrixForm::HelpClick(ui::TObject*) { OpenCompanionHelp(); }

void TMatrixForm::CopyClick(ui::TObject*) {
    if (!shownReport_) return;
    // The clipboard gets the Whole number style, while RunOn shows the report on the window in the
    // style built from the separator alone.
    const linalg::NumberStyle whole = linalg::NumberStyle::Whole(rtl::DecimalSeparator());
    CopyToClipboard(linalg::PlainText(*shownReport_, whole), markup::HtmlReport(shownReport_->Lines(), whole),
                    markup::RtfReport(shownReport_->Lines(), whole));
    reportKept_ = true;
}

void TMatrixForm::SaveClick(ui::TObject*) {
    if (!shownReport_) return;
    // A chooser set on the form takes the place of the file dialog. An empty path means that no
    // file was chosen, and the report then stays marked as it was.
    const QString path = chooseSaveFile ? chooseSaveFile(Window()) : ChooseReportFile(Window());
    if (path.isEmpty()) return;
    SaveReport(*shownReport_, path, rtl::DecimalSeparator());
    // Reached only when SaveReport returns, so an exception from it leaves the report unsaved in
    // the eyes of MayClose.
    reportKept_ = true;
}

void TMatrixForm::PrintClick(ui::TObject*) {
    if (!shownReport_) return;
    PrintReport(*shownReport_, rtl::DecimalSeparator(), choosePrinter ? choosePrinter : AskForPrinter, Window());
    reportKept_ = true;
}

void TMatrixForm::CloseClick(ui::TObject*) { Close(); }

bool TMatrixForm::MayClose() {
    // The report is asked about first, and a refusal ends the matter without the second question.
    // Agreeing to lose the report does not cover the chain: with both unsaved, the user answers
    // twice.
    if (shownReport_ && !reportKept_ && !(confirmClose ? confirmClose(Window()) : AskToCloseWithReport(Window())))
        return false;
    if (Practice && Practice->HasUnsavedSteps())
        return confirmCloseChain ? confirmCloseChain(Window()) : AskToCloseWithChain(Window());
    return true;
}

bool TMatrixForm::PracticeShown() const { return Practice && ResultTabs->currentWidget() == PracticeTab; }

void TMatrixForm::SaveShown() {
    // Saving acts on the tab in view: the chain on the practice tab, the worked report on any
    // other, or when there is no practice panel.
    if (!PracticeShown()) return SaveClick(this);
    Practice->SaveChain(chooseSaveFile ? chooseSaveFile : ChooseReportFile);
}

void TMatrixForm::PrintShown() {
    if (!PracticeShown()) return PrintClick(this);
    Practice->PrintChain(choosePrinter ? choosePrinter : AskForPrinter);
}

void TMatrixForm::RestoreSystem() {
    if (const std::optional<KeptSystem> kept = StoredSystem()) {
        // Cells outside the restored size are filled too, so that growing the system shows them as
        // before.
        for (int row = 0; row < linalg::kLargestSize; ++row) {
            for (int col = 0; col < linalg::kLargestSize; ++col) CoefficientGrid->SetCells(col, row, kept->cells[row][col]);
            RightHandSides[row]->SetText(kept->fields[row]);
        }
        SetSize(kept->equations, kept->unknowns);
    }
    // The watchers are connected only after the filling above, so restoring does not count as a
    // change and store the same system again.
    QObject::connect(CoefficientGrid->View()->model(), &QAbstractItemModel::dataChanged, &systemWatch_,
                     [this] { KeepSystemSoon(); });
    for (ui::TEdit* field : RightHandSides) field->OnChange([this] { KeepSystemSoon(); });
    for (QSpinBox* box : {EquationsBox, UnknownsBox})
        QObject::connect(box, &QSpinBox::valueChanged, &systemWatch_, [this] { KeepSystemSoon(); });
}

// Once the event that changed the system is done: a paste or «Очистити»
// changes many cells and stores once.
void TMatrixForm::KeepSystemSoon() {
    if (keepPending_) return;
    keepPending_ = true;
    // A zero timer fires when control returns to the event loop, after all the changes of the
    // current event. With systemWatch_ as its context, the call is dropped if that object is
    // destroyed first.
    QTimer::singleShot(0, &systemWatch_, [this] {
        // Lowered before storing, so that a change made from here on schedules a store of its own.
        keepPending_ = false;
        KeepSystem();
    });
}

void TMatrixForm::KeepSystem() const {
    KeptSystem system;
    system.equations = Equations();
    system.unknowns = Unknowns();
    // Unlike Entries, this takes every cell and field up to the largest size, hidden ones
    // included, to match what RestoreSystem fills.
    for (int row = 0; row < linalg::kLargestSize; ++row) {
        for (int col = 0; col < linalg::kLargestSize; ++col) system.cells[row][col] = CoefficientGrid->Cells(col, row);
        system.fields[row] = RightHandSides[row]->Text();
    }
    StoreSystem(system);
}
