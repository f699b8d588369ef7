/*
 * Runs the practice tab around one optional PracticeChain, which holds the matrices and the
 * history. Picked and typed operations both pass through Apply, which changes the chain and then
 * calls ShowChain to redraw the report, set the message, speak the new step and refresh the
 * buttons. Refusals go through Refuse and leave the chain alone. Start makes the chain; Apply and
 * CheckStep call it themselves when there is none, while undo and redo then do nothing.
 * CheckAnswer works on the window's entries and needs no chain.
 */
#include "companion/PracticePanel.h"

#include <QComboBox>
#include <QFont>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <sstream>

#include "companion/Announcer.h"
#include "companion/ReportFiles.h"
#include "companion/WrappingRow.h"
#include "companion/linalg/AnswerCheck.h"
#include "companion/linalg/ExactNumber.h"
#include "companion/linalg/LinearSystem.h"
#include "companion/linalg/Render.h"
#include "companion/linalg/Spoken.h"
#include "companion/linalg/RowOperationText.h"
#include "companion/linalg/StepCheck.h"
#include "rtl/DecimalSeparator.h"
#include "rtl/Exceptions.h"
#include "rtl/Win1251.h"

namespace {

// Standard strings in this panel hold UTF-8; texts inside EConvertError are Windows-1251 and are
// converted first.
QString Utf8(const std::string& text) { return QString::fromUtf8(text.c_str()); }

// The shapes offered, in the order of ShapeBox, with the method whose worked
// report shows the same reduction.
struct ShapeChoice {
    const char* caption;
    linalg::PracticeShape shape;
    linalg::Method compared;
};
// ShapeBox is filled from this table and its current index is used directly as an index here, so a
// new row needs no second list. Start treats a shape that is neither System nor Inverse as plain
// A, so a new shape needs its own branch there.
constexpr ShapeChoice kShapes[] = {
    {"(A | b) — система", linalg::PracticeShape::System, linalg::Method::GaussJordan},
    {"A — ранг", linalg::PracticeShape::Matrix, linalg::Method::Rank},
    {"(A | E) — обернена", linalg::PracticeShape::Inverse, linalg::Method::Inverse},
};

// The parent owns the button and is also the context of the connection, so the click handler,
// which captures the panel, is disconnected when the panel goes.
QPushButton* Button(const char* caption, QWidget* parent, const std::function<void()>& click) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    QObject::connect(button, &QPushButton::clicked, parent, click);
    return button;
}

QLineEdit* Edit(const char* placeholder, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setPlaceholderText(QString::fromUtf8(placeholder));
    return edit;
}

QLabel* Label(const char* text, QWidget* parent) { return new QLabel(QString::fromUtf8(text), parent); }

// Splits typed text into rows at ";" and entries at white space, leaving the numbers unread. A "|"
// standing alone is dropped, so an augmented matrix may be typed with its bar: "1 2 | 5; 0 -2 |
// -9" gives the rows 1 2 5 and 0 -2 -9.
std::vector<std::vector<std::string>> MatrixTexts(const std::string& text) {
    std::vector<std::vector<std::string>> rows(1);
    std::string row;
    std::istringstream stream(text);
    while (std::getline(stream, row, ';')) {
        std::istringstream words(row);
        for (std::string word; words >> word;)
            if (word != "|") rows.back().push_back(word);
        rows.emplace_back();
    }
    // The loop opens a new row after each piece, so one empty row is always left over. For an
    // empty text this removes the starting row, and the result has no rows.
    rows.pop_back();
    return rows;
}

}  // namespace

PracticePanel::PracticePanel(std::function<linalg::TypedEntries()> entries, std::function<void(linalg::Method)> compare,
                             QWidget* parent)
    : QWidget(parent), entries_(std::move(entries)), compare_(std::move(compare)) {
    // The window's own face has no arrows, subscripts or "−"; the reports' notation needs them.
    QFont notation = font();
    notation.setFamily(QStringLiteral("DejaVu Sans"));
    setFont(notation);
    ShapeBox = new QComboBox(this);
    ShapeBox->setAccessibleName(QString::fromUtf8("Що зводити"));
    for (const ShapeChoice& choice : kShapes) ShapeBox->addItem(QString::fromUtf8(choice.caption));
    StartButton = Button("Почати", this, [this] { Start(); });

    KindBox = new QComboBox(this);
    // ApplyPicked reads the kind by its index, 0 swap, 1 scale, 2 add a multiple, so the order of
    // these items must stay in step with it.
    KindBox->addItems({QString::fromUtf8("Rᵢ ↔ Rⱼ"), QString::fromUtf8("k·Rᵢ → Rᵢ"), QString::fromUtf8("Rᵢ + k·Rⱼ → Rᵢ")});
    KindBox->setAccessibleName(QString::fromUtf8("Вид перетворення"));
    // The row boxes get their real range in Start, once the number of rows is known.
    TargetBox = new QSpinBox(this);
    SourceBox = new QSpinBox(this);
    TargetBox->setPrefix(QStringLiteral("i = "));
    SourceBox->setPrefix(QStringLiteral("j = "));
    TargetBox->setAccessibleName(QString::fromUtf8("Рядок i, що змінюється"));
    SourceBox->setAccessibleName(QString::fromUtf8("Рядок j"));
    FactorEdit = Edit("k", this);
    FactorEdit->setAccessibleName(QString::fromUtf8("Множник k"));
    FactorEdit->setMaximumWidth(60);
    ApplyButton = Button("Застосувати", this, [this] { ApplyPicked(); });
    OperationEdit = Edit("або введіть: R2 - 3R1 -> R2", this);
    OperationEdit->setAccessibleName(QString::fromUtf8("Перетворення"));
    connect(OperationEdit, &QLineEdit::returnPressed, this, [this] { ApplyTyped(); });
    connect(FactorEdit, &QLineEdit::returnPressed, this, [this] { ApplyPicked(); });

    UndoButton = Button("← Назад", this, [this] { Undo(); });
    RedoButton = Button("Вперед →", this, [this] { Redo(); });
    UndoButton->setToolTip(QStringLiteral("Alt+←, Ctrl+Z"));
    RedoButton->setToolTip(QStringLiteral("Alt+→, Ctrl+Y"));
    // Alt+arrows as in a browser's history: the fields keep Ctrl+Z for their own typing.
    using Action = void (PracticePanel::*)();
    for (const auto& [keys, action] : {std::pair<QKeySequence, Action>{QKeySequence(Qt::ALT | Qt::Key_Left), &PracticePanel::Undo},
                                       {QKeySequence(Qt::ALT | Qt::Key_Right), &PracticePanel::Redo},
                                       {QKeySequence::Undo, &PracticePanel::Undo},
                                       {QKeySequence(Qt::CTRL | Qt::Key_Y), &PracticePanel::Redo}}) {
        auto* shortcut = new QShortcut(keys, this);
        // The shortcut works while the focus is in the panel or one of its children, so the same
        // keys stay free for the rest of the window.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    }
    StartButton->setToolTip(QString::fromUtf8("Почати з матриці, введеної вгорі"));
    // The method follows the shape box as it stands at the click, not the shape the running chain
    // was started with.
    CompareButton = Button("Порівняти з розв'язком", this,
                           [this] { compare_(kShapes[ShapeBox->currentIndex()].compared); });
    SaveButton = Button("Зберегти…", this, [this] {
        // The button is disabled while there is no chain; the test keeps the dereference below
        // valid on its own.
        if (!chain_) return;
        const QString path = ChooseReportFile(this);
        if (!path.isEmpty()) SaveReport(linalg::WorkedReport(chain_->Report(), {}), path, rtl::DecimalSeparator());
    });
    SaveButton->setToolTip(QString::fromUtf8("Зберегти ланцюжок перетворень як звіт"));
    PrintButton = Button("Друкувати…", this, [this] {
        if (chain_)
            PrintReport(linalg::WorkedReport(chain_->Report(), {}), rtl::DecimalSeparator(), AskForPrinter, this);
    });

    ChainView = new ReportView(this);
    ChainView->setAccessibleName(QString::fromUtf8("Ланцюжок перетворень"));
    MessageLabel = new QLabel(this);
    MessageLabel->setWordWrap(true);
    // Lets the student select the message and copy it.
    MessageLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    AnswerEdit = Edit("1; -2; 1/2   або   немає розв'язків   або   1 - 2t1; t1; 3", this);
    AnswerEdit->setAccessibleName(QString::fromUtf8("Відповідь"));
    CheckAnswerButton = Button("Перевірити відповідь", this, [this] { CheckAnswer(); });
    connect(AnswerEdit, &QLineEdit::returnPressed, this, [this] { CheckAnswer(); });
    StepOperationEdit = Edit("R2 - 3R1 -> R2", this);
    StepMatrixEdit = Edit("матриця після нього: 1 2 5; 0 -2 -9", this);
    StepOperationEdit->setAccessibleName(QString::fromUtf8("Крок: перетворення"));
    StepMatrixEdit->setAccessibleName(QString::fromUtf8("Крок: матриця після перетворення"));
    CheckStepButton = Button("Перевірити крок", this, [this] { CheckStep(); });
    connect(StepMatrixEdit, &QLineEdit::returnPressed, this, [this] { CheckStep(); });

    // Lays widgets side by side. The stretched one takes the spare width; if none is named, an
    // empty stretch at the end takes it and keeps the widgets packed to the left.
    const auto row = [](std::initializer_list<QWidget*> widgets, QWidget* stretched = nullptr) {
        auto* layout = new QHBoxLayout;
        for (QWidget* widget : widgets) layout->addWidget(widget, widget == stretched ? 1 : 0);
        if (!stretched) layout->addStretch();
        return layout;
    };
    // The commands in two rows where the width does not hold them in one,
    // packed to the left either way.
    auto* chainCommands = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{ShapeBox, StartButton, UndoButton, RedoButton})
        chainCommands->addWidget(widget);
    auto* commands = new WrappingRow;
    commands->addLayout(chainCommands);
    commands->setAlignment(chainCommands, Qt::AlignLeft);
    commands->addLayout(row({CompareButton, SaveButton, PrintButton}));
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(commands);
    whole->addLayout(row({KindBox, TargetBox, SourceBox, FactorEdit, ApplyButton, OperationEdit}, OperationEdit));
    // Only the chain has a stretch factor in this column, so extra height goes to it first.
    whole->addWidget(ChainView, 1);
    whole->addWidget(MessageLabel);
    whole->addLayout(row({Label("Відповідь:", this), AnswerEdit, CheckAnswerButton}, AnswerEdit));
    whole->addLayout(row({Label("Крок:", this), StepOperationEdit, StepMatrixEdit, CheckStepButton}, StepMatrixEdit));
    announcer_ = std::make_unique<Announcer>(this);
    // With no chain yet this disables undo, redo, save and print; ShowChain calls it again after
    // each change.
    UpdateControls();
}

// Defined here because the header only forward-declares Announcer, and the unique_ptr needs the
// complete type to delete it.
PracticePanel::~PracticePanel() = default;

const QString& PracticePanel::Announced() const { return announcer_->Told(); }

// Reads the window's entries afresh at each call, so the result may differ from the matrix the
// chain was started on. It is empty unless the box stands at (A | b).
std::optional<linalg::LinearSystem> PracticePanel::System() const {
    if (kShapes[ShapeBox->currentIndex()].shape != linalg::PracticeShape::System) return std::nullopt;
    const linalg::TypedEntries entries = entries_();
    return linalg::LinearSystem::FromTexts(entries.a, entries.b, rtl::DecimalSeparator());
}

// Builds the starting matrix in a local and touches the chain only after that, so an entry or
// shape that throws leaves the earlier practice as it was.
void PracticePanel::Start() {
    const linalg::PracticeShape shape = kShapes[ShapeBox->currentIndex()].shape;
    const linalg::TypedEntries entries = entries_();
    linalg::Matrix start(0, 0);
    if (shape == linalg::PracticeShape::System) {
        // The optional can't be empty here: System tests the same box that gave this shape.
        start = System()->Augmented();
    } else {
        const linalg::Matrix a = linalg::CoefficientMatrixFromTexts(entries.a, rtl::DecimalSeparator());
        start = a;
        if (shape == linalg::PracticeShape::Inverse) {
            // E has as many columns as A has rows, and the copy below gives it A's column count,
            // so the two must be equal.
            if (!a.IsSquare())
                throw EConvertError(rtl::Win1251FromUtf8("Для (A | E) матриця A має бути квадратною."));
            start = linalg::Matrix(a.Rows(), 2 * a.Columns());
            for (int i = 0; i < a.Rows(); ++i) {
                for (int j = 0; j < a.Columns(); ++j) start(i, j) = a(i, j);
                // E begins at column a.Columns(): for a 2 by 2 A the matrix is 2 by 4, with ones
                // at (0, 2) and (1, 3). The other cells of E are not written here, so a new Matrix
                // has to start as zeros.
                start(i, a.Columns() + i) = 1;
            }
        }
    }
    // Replaces any earlier chain together with its undo history.
    chain_.emplace(start, shape);
    // Rows are counted from 1 on screen. setRange also pulls in a value left from a taller matrix:
    // 4 becomes 3 when the new one has three rows.
    TargetBox->setRange(1, start.Rows());
    SourceBox->setRange(1, start.Rows());
    ShowChain();
    OperationEdit->setFocus(Qt::OtherFocusReason);
}

// The common path of picked and typed operations. read gets the number of rows and returns an
// operation or throws RowOperationError; that error, from the reading or from the chain, becomes a
// message and the chain is not shown again.
void PracticePanel::Apply(const std::function<linalg::RowOperation(int rows)>& read) {
    // Has to come before read: Start sets the range of the row boxes, which ApplyPicked's reader
    // then takes its rows from. It stands outside the try, so a bad entry in the window goes on to
    // the caller instead of being reported as a refused step.
    if (!chain_) Start();
    try {
        chain_->Apply(read(chain_->Current().Rows()));
    } catch (const linalg::RowOperationError& error) {
        Refuse(std::string("Крок не прийнято. ") + error.what());
        return;
    }
    // Cleared only after success, so a refused operation stays in the field to be corrected.
    OperationEdit->clear();
    ShowChain();
}

void PracticePanel::ApplyPicked() {
    Apply([this](int rows) {
        // The boxes count rows from 1 and RowOperation from 0: i = 2, j = 1 with k = -3 adds -3
        // times row 0 to row 1.
        const int target = TargetBox->value() - 1;
        const int source = SourceBox->value() - 1;
        const std::string factor = FactorEdit->text().trimmed().toStdString();
        // A lambda, so that the factor is read only for the kinds that use it; a swap works with
        // the field empty or holding nonsense.
        const auto typedFactor = [&] {
            if (factor.empty()) throw linalg::RowOperationError("Вкажіть множник k.");
            try {
                return linalg::ExactFromText(factor, rtl::DecimalSeparator());
            } catch (const EConvertError& error) {
                // Apply catches RowOperationError only, so a bad number is thrown again as one,
                // with its text turned from Windows-1251 into UTF-8.
                throw linalg::RowOperationError("Множник k: " + rtl::Utf8FromWin1251(error.Message()));
            }
        };
        // The swap is the starting value, and the two tests below replace it for the other kinds.
        linalg::RowOperation operation = linalg::RowOperation::Swap(target, source);
        if (KindBox->currentIndex() == 1) operation = linalg::RowOperation::Scale(target, typedFactor());
        if (KindBox->currentIndex() == 2) operation = linalg::RowOperation::AddMultiple(target, typedFactor(), source);
        // Checked here, before the chain sees it, because the boxes allow choices such as the same
        // row twice.
        linalg::CheckElementary(operation, rows);
        return operation;
    });
}

void PracticePanel::ApplyTyped() {
    const std::string text = OperationEdit->text().toStdString();
    // Capturing the local text by reference is sound because Apply calls the lambda before it
    // returns and doesn't keep it.
    Apply([&text](int rows) { return linalg::ParseRowOperation(text, rows); });
}

void PracticePanel::Undo() {
    // The shortcuts reach this even while the button is disabled, so the test is needed here too;
    // Redo has its own for the same reason.
    if (!chain_ || !chain_->CanUndo()) return;
    chain_->Undo();
    ShowChain();
}

void PracticePanel::Redo() {
    if (!chain_ || !chain_->CanRedo()) return;
    chain_->Redo();
    ShowChain();
}

// Needs a chain. Whatever changes the chain calls this afterwards, since it also refreshes the
// buttons and replaces an older fault message with the current meaning.
void PracticePanel::ShowChain(const std::vector<linalg::ReportLine>& verdict) {
    const linalg::NumberStyle style(rtl::DecimalSeparator());
    const std::vector<linalg::ReportLine> chain = chain_->Chain();
    ChainView->SetReport(chain, style);  // what it means goes below, in the message
    ChainView->verticalScrollBar()->setValue(ChainView->verticalScrollBar()->maximum());  // the newest step in view
    const std::vector<linalg::ReportLine> meaning = chain_->Meaning();
    Say(meaning, false);
    // The newest step is its operation and the matrix after it; at the start, the matrix alone.
    std::vector<linalg::ReportLine> told = verdict;
    // Takes the last two lines of the chain, or the last one when no step has been made, so only
    // the news is spoken and not the whole history.
    told.insert(told.end(), chain.end() - (chain_->Steps().empty() ? 1 : 2), chain.end());
    told.insert(told.end(), meaning.begin(), meaning.end());
    // Verdict, step and meaning go out in one call, as a single announcement.
    Tell(told);
    UpdateControls();
}

// Speaks without changing the screen, as Say shows without speaking. Each report line may give
// several spoken ones, which are joined into one sentence for the announcer.
void PracticePanel::Tell(const std::vector<linalg::ReportLine>& lines) {
    const linalg::NumberStyle style(rtl::DecimalSeparator());
    std::vector<std::string> spoken;
    for (const linalg::ReportLine& line : lines)
        for (std::string& said : linalg::SpokenLines(line, style)) spoken.push_back(std::move(said));
    announcer_->Tell(QString::fromStdString(linalg::SpokenSentence(spoken)));
}

// Replaces the label's text, colour and fault flag together, so MessageIsFault matches what is
// shown.
void PracticePanel::Say(const std::vector<linalg::ReportLine>& lines, bool fault) {
    std::string text = linalg::RenderPlainText(lines, linalg::NumberStyle(rtl::DecimalSeparator()));
    while (!text.empty() && text.back() == '\n') text.pop_back();
    MessageLabel->setText(Utf8(text));
    // An empty style sheet takes the red off again after a fault.
    MessageLabel->setStyleSheet(fault ? QStringLiteral("color: #b00000; font-weight: bold;") : QString());
    fault_ = fault;
}

void PracticePanel::Refuse(const std::string& reason) {
    linalg::ReportBuilder said;
    said.Sentence(reason);
    Say(said.lines, true);
    Tell(said.lines);
}

QString PracticePanel::Message() const { return MessageLabel->text(); }

// Checks against the system in the window, not the chain's current matrix, so it works before a
// practice is started.
void PracticePanel::CheckAnswer() {
    const std::optional<linalg::LinearSystem> system = System();
    if (!system) {
        Refuse("Відповідь перевіряється для системи: оберіть (A | b).");
        return;
    }
    try {
        const linalg::AnswerVerdict verdict =
            linalg::CheckAnswer(*system, linalg::ReadAnswer(AnswerEdit->text().toStdString(), system->Unknowns()));
        linalg::ReportBuilder said;
        said.Sentence(verdict.verdict);
        for (const std::string& reason : verdict.reasons) said.Sentence(reason);
        // A wrong answer is shown in the fault style like a refusal, but with the verdict and its
        // reasons.
        Say(said.lines, !verdict.Right());
        Tell(said.lines);
    } catch (const linalg::AnswerFormatError& error) {
        Refuse(error.what());
    }
}

// Checks the student's own result of one operation on the chain's current matrix and takes the
// step only if it is right. From the rows 1 2 5 and 3 4 6, "R2 - 3R1 -> R2" needs "1 2 5; 0 -2
// -9", since 3 - 3 = 0, 4 - 6 = -2 and 6 - 15 = -9.
void PracticePanel::CheckStep() {
    if (!chain_) Start();
    try {
        // A reference and not a copy, so it is used only before chain_->Apply below, which changes
        // the current matrix.
        const linalg::Matrix& before = chain_->Current();
        const linalg::RowOperation operation =
            linalg::ParseRowOperation(StepOperationEdit->text().toStdString(), before.Rows());
        const linalg::Matrix typed =
            linalg::CoefficientMatrixFromTexts(MatrixTexts(StepMatrixEdit->text().toStdString()), rtl::DecimalSeparator());
        const linalg::StepVerdict verdict = linalg::CheckStep(before, operation, typed);
        linalg::ReportBuilder said;
        said.Sentence(verdict.verdict);
        if (!verdict.right) said.Sentence(verdict.arithmetic);
        if (verdict.right) {
            chain_->Apply(operation);
            // ShowChain speaks the verdict ahead of the new step, so Tell is called only in the
            // other branch; otherwise the verdict would be announced twice.
            ShowChain(said.lines);
        } else {
            Tell(said.lines);
        }
        // Must follow ShowChain, which puts the meaning of the matrix in the same label; in this
        // order the verdict is what stays on screen.
        Say(said.lines, !verdict.right);
    } catch (const linalg::RowOperationError& error) {
        Refuse(error.what());
    } catch (const std::invalid_argument& error) {
        Refuse(error.what());
    }
}

void PracticePanel::UpdateControls() {
    const bool started = chain_.has_value();
    // The test of started comes first because an empty optional must not be dereferenced.
    UndoButton->setEnabled(started && chain_->CanUndo());
    RedoButton->setEnabled(started && chain_->CanRedo());
    SaveButton->setEnabled(started);
    PrintButton->setEnabled(started);
}
