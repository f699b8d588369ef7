#pragma once
// The «Практика» tab of the companion's window: the student reduces A,
// (A | b) or (A | E) by row operations of their own choosing, and the
// companion does the arithmetic, keeps the chain, says what the matrix means,
// and checks the student's own answer and own step.
//
// An operation is picked with the kind, the rows and the factor (keyboard or
// mouse) or typed as the reports write it ("R2 - 3R1 -> R2", Enter applies
// it). Alt+← and Alt+→ (Ctrl+Z and Ctrl+Y outside the fields, or the
// buttons) go back and forward along the chain. A step that is not elementary is refused with its reason below the
// chain, and nothing changes. The chain is a report (linalg::PracticeChain),
// so it saves and prints as the others do.

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "companion/ReportView.h"
#include "companion/linalg/PracticeChain.h"
#include "companion/linalg/Work.h"

class Announcer;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class PracticePanel : public QWidget {
public:
    // entries: the window's entries, read when a practice starts; compare:
    // shows the worked report of a method on them.
    PracticePanel(std::function<linalg::TypedEntries()> entries, std::function<void(linalg::Method)> compare,
                  QWidget* parent);
    ~PracticePanel() override;

    QComboBox* ShapeBox = nullptr;     // A, (A | b), (A | E)
    QPushButton* StartButton = nullptr;
    QComboBox* KindBox = nullptr;      // swap, scale, add a multiple
    QSpinBox* TargetBox = nullptr;     // the row changed, from 1
    QSpinBox* SourceBox = nullptr;     // the other row, from 1
    QLineEdit* FactorEdit = nullptr;
    QPushButton* ApplyButton = nullptr;
    QLineEdit* OperationEdit = nullptr;  // an operation typed; Enter applies it
    QPushButton* UndoButton = nullptr;
    QPushButton* RedoButton = nullptr;
    QPushButton* CompareButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* PrintButton = nullptr;
    ReportView* ChainView = nullptr;   // the chain typeset as the report tab sets a report
    QLabel* MessageLabel = nullptr;    // what the matrix means, or why a step was refused
    QLineEdit* AnswerEdit = nullptr;
    QPushButton* CheckAnswerButton = nullptr;
    QLineEdit* StepOperationEdit = nullptr;
    QLineEdit* StepMatrixEdit = nullptr;  // rows split by ";", entries by spaces
    QPushButton* CheckStepButton = nullptr;

    // A fresh chain on the window's entries in the chosen shape. A bad entry
    // throws as the methods do (the application shows it).
    void Start();
    // The operation picked with the kind, rows and factor, or the one typed.
    void ApplyPicked();
    void ApplyTyped();
    void Undo();
    void Redo();
    void CheckAnswer();
    void CheckStep();

    const std::optional<linalg::PracticeChain>& Chain() const { return chain_; }
    // The message below the chain as shown, and whether it tells of a fault.
    QString Message() const;
    bool MessageIsFault() const { return fault_; }
    // What a screen reader was last told: a step taken with the matrix it
    // gives and what that means, a refusal, a verdict; "" before any.
    const QString& Announced() const;

private:
    void Apply(const std::function<linalg::RowOperation(int rows)>& read);
    // The chain on screen and told to a screen reader: the verdict given,
    // the newest step with its matrix, and what the matrix means.
    void ShowChain(const std::vector<linalg::ReportLine>& verdict = {});
    void Say(const std::vector<linalg::ReportLine>& lines, bool fault);
    void Tell(const std::vector<linalg::ReportLine>& lines);
    void Refuse(const std::string& reason);
    void UpdateControls();
    std::optional<linalg::LinearSystem> System() const;

    std::function<linalg::TypedEntries()> entries_;
    std::function<void(linalg::Method)> compare_;
    std::optional<linalg::PracticeChain> chain_;
    bool fault_ = false;
    std::unique_ptr<Announcer> announcer_;
};
