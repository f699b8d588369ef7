#pragma once
// The companion's window: a system A x = b of any size from 1 x 1 to 6 x 6
// (equations by unknowns) entered in a grid and a column of fields, one
// button per method of the table of methods, each showing its worked report
// in the area below, which takes all the room the window is given; beside it
// a picture of the system in two or three unknowns, drawn from the values the
// report read.
//
// Every command reads the entries afresh, through the one door to the
// algebra (linalg::Work). A bad entry selects its cell or field and clears
// the report, which no longer matches the entries. The window remembers the
// last method (Enter in the last field runs it again) and the report shown
// («Копіювати звіт», Save and Print take it with every digit).

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "companion/TMemo.h"
#include "companion/linalg/Work.h"
#include "components/TBitBtn.h"
#include "components/TEdit.h"
#include "components/TForm.h"
#include "components/TLabel.h"
#include "components/TStringGrid.h"

class Announcer;
class PracticePanel;
class QPrinter;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class SystemPicture;

class TMatrixForm : public ui::TForm {
public:
    // Builds the window from its stored description, lays it out, and opens
    // it at the size and place it had when last closed.
    TMatrixForm();
    ~TMatrixForm() override;

    ui::TLabel* TitleLabel = nullptr;
    QSpinBox* EquationsBox = nullptr;
    QSpinBox* UnknownsBox = nullptr;
    ui::TLabel* CoefficientsLabel = nullptr;
    ui::TStringGrid* CoefficientGrid = nullptr;
    ui::TLabel* RightHandSidesLabel = nullptr;
    std::array<ui::TEdit*, linalg::kLargestSize> RightHandSides{};
    ui::TBitBtn* ClearButton = nullptr;
    ui::TBitBtn* CopyButton = nullptr;
    ui::TBitBtn* SaveButton = nullptr;
    ui::TBitBtn* PrintButton = nullptr;
    ui::TBitBtn* HelpButton = nullptr;
    ui::TBitBtn* CloseButton = nullptr;
    ui::TMemo* ResultMemo = nullptr;
    QTabWidget* ResultTabs = nullptr;  // the report, the picture and practice beside it
    SystemPicture* Picture = nullptr;
    // How much of the working a report shows: «коротко» (the default) or «докладно».
    QRadioButton* ShortReportButton = nullptr;
    QRadioButton* FullReportButton = nullptr;
    PracticePanel* Practice = nullptr;  // the student's own row operations

    // The button that runs each method of the table of methods, made from
    // its row; never null.
    ui::TBitBtn* ButtonOf(linalg::Method method) const;
    linalg::Detail Detail() const;

    // Runs a method on the entries on screen and shows its report; a screen
    // reader is told what the report concludes (its verdict and answer).
    void Run(linalg::Method method);
    // What a screen reader was last told; "" before any.
    const QString& Announced() const;
    // Empties every cell and field, and the report.
    void ClearClick(ui::TObject* Sender);
    // The companion's help page, through the desktop (also F1).
    void HelpClick(ui::TObject* Sender);
    // The report on screen with every digit, as plain text and as HTML.
    void CopyClick(ui::TObject* Sender);
    // The report into a file the user names: HTML, ODT, PDF or LaTeX by its
    // ending (also Ctrl+S); a file that cannot be written is reported.
    void SaveClick(ui::TObject* Sender);
    // The report on a printer the user chooses (also Ctrl+P).
    void PrintClick(ui::TObject* Sender);
    void CloseClick(ui::TObject* Sender);

    // Enter in a right-hand-side field: in the last one on screen it runs the
    // last method again (nothing before the first), in the others it moves
    // on to the next field.
    void FieldEnter(ui::TEdit* field);

    // The number of equations (rows of A) and of unknowns (its columns) on
    // screen, and a way to change them as the size controls do.
    int Equations() const;
    int Unknowns() const;
    void SetSize(int equations, int unknowns);

    // Where the user names the file to save to; an empty name cancels. Tests
    // put their own in place of the desktop's dialog.
    std::function<QString(QWidget* parent)> chooseSaveFile;
    // Where the user chooses and sets up the printer; false cancels.
    std::function<bool(QPrinter& printer, QWidget* parent)> choosePrinter;
    // Asked before the window closes (Escape, «Закрити», the title bar) while
    // it shows a report not yet saved, copied or printed; false keeps it
    // open. The typed system is no reason to ask: it is kept (KeptSystem.h).
    std::function<bool(QWidget* parent)> confirmClose;

private:
    void LoadStoredDescription();
    void LayOut();
    void InstallKeys();
    void RestorePlacement();
    void SavePlacement() const;
    // The kept system back on screen, and from then on kept after every change.
    void RestoreSystem();
    void KeepSystemSoon();
    void KeepSystem() const;
    // Whether the window may close now; asks when a report would be lost.
    bool MayClose();
    // After a size change: the grid, the fields and the methods that suit it.
    void SizeChanged();
    void FitGrid();
    void ClearReport();
    linalg::TypedEntries Entries() const;
    // Selects and focuses the cell or field an error names.
    void FocusEntry(const linalg::EntryPlace& place);
    // Makes a cell current and selected, the grid focused, no editor open.
    void SelectCell(int row, int column);

    std::vector<ui::TBitBtn*> methodButtons_;  // one per row of the table of methods, in its order
    std::optional<linalg::Method> lastMethod_;  // set before the entries are read
    std::unique_ptr<linalg::WorkedReport> shownReport_;  // null while the area is empty
    bool reportKept_ = false;  // the shown report was saved, copied or printed
    bool keepPending_ = false;  // a store of the system waits for the event loop
    // The context of what keeps the typed system: gone before the controls
    // are, so that changes during their destruction reach no half-destroyed form.
    QObject systemWatch_;
    std::unique_ptr<QObject> keys_;  // the window's key handling
    std::unique_ptr<Announcer> announcer_;
};
