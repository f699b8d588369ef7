// Where the companion window's controls lie, with Qt's layouts: the size and
// the entries on top, the commands beside them, and the report (with the
// picture in a tab beside it) taking all the room left. The window opens
// large enough for an order-3 Cramer report, or at the size and place it had
// when last closed.

#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include "companion/Announcer.h"
#include "companion/FlowLayout.h"
#include "companion/KeptSystem.h"
#include "companion/MatrixForm.h"
#include "companion/PracticePanel.h"
#include "companion/SystemPicture.h"
#include "companion/WrappingRow.h"

namespace {

constexpr int kReportColumns = 140;  // an order-3 Cramer report's widest line (the Sarrus sum, about 130), and room to spare
constexpr int kReportLines = 36;
constexpr const char* kPlacementKey = "companion/window";
constexpr int kUnscaledSpinButton = 16;

// The style makes a spin box's arrow buttons 1.6 times as wide as half its
// height, but no wider than a quarter of the box: a box wide enough lets the
// arrows grow with the text on a scaled desktop (at 96 dpi they keep 16 px).
QSpinBox* SizeBox(QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setRange(1, linalg::kLargestSize);
    box->setValue(2);
    QStyleOptionSpinBox option;
    option.initFrom(box);
    const int frame = box->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, &option, box);
    const int buttonWidth = (box->sizeHint().height() / 2 - frame) * 8 / 5;
    if (buttonWidth > kUnscaledSpinButton) box->setMinimumWidth(std::max(box->sizeHint().width(), 4 * buttonWidth));
    return box;
}

}  // namespace

void TMatrixForm::LayOut() {
    QWidget* client = Client();
    // The layout sizes the area now; the designed extent no longer applies.
    client->setMinimumSize(0, 0);

    auto* sizeGroup = new QGroupBox(QString::fromUtf8("Розмір системи"), client);
    auto* sizeForm = new QFormLayout(sizeGroup);
    EquationsBox = SizeBox(sizeGroup);
    UnknownsBox = SizeBox(sizeGroup);
    EquationsBox->setAccessibleName(QString::fromUtf8("Кількість рівнянь"));
    UnknownsBox->setAccessibleName(QString::fromUtf8("Кількість невідомих"));
    sizeForm->addRow(QString::fromUtf8("Рівнянь:"), EquationsBox);
    sizeForm->addRow(QString::fromUtf8("Невідомих:"), UnknownsBox);
    QWidget::setTabOrder(EquationsBox, UnknownsBox);
    QWidget::setTabOrder(UnknownsBox, CoefficientGrid->View());
    for (QSpinBox* box : {EquationsBox, UnknownsBox})
        QObject::connect(box, &QSpinBox::valueChanged, client, [this] { SizeChanged(); });

    QTableView* grid = CoefficientGrid->View();
    auto* gridColumn = new QVBoxLayout;
    gridColumn->addWidget(CoefficientsLabel->Widget());
    gridColumn->addWidget(grid);
    gridColumn->addStretch();

    auto* fieldColumn = new QVBoxLayout;
    // A field beside each row of the grid.
    const int rowHeight = grid->verticalHeader()->defaultSectionSize();
    fieldColumn->setSpacing(std::max(0, rowHeight - RightHandSides[0]->Widget()->height()));
    fieldColumn->addWidget(RightHandSidesLabel->Widget());
    for (ui::TEdit* field : RightHandSides) {
        field->Widget()->setFixedSize(grid->horizontalHeader()->defaultSectionSize(), field->Widget()->height());
        fieldColumn->addWidget(field->Widget());
    }
    fieldColumn->addStretch();

    // The methods in as many rows as the width needs, in the table's order.
    auto* methods = new FlowLayout;
    for (const ui::TBitBtn* button : methodButtons_) methods->addWidget(button->Widget());

    // The size above the entries where the width does not hold both.
    auto* sizeColumn = new QVBoxLayout;
    sizeColumn->addWidget(sizeGroup, 0, Qt::AlignLeft);
    sizeColumn->addStretch();
    auto* entries = new QHBoxLayout;
    entries->addLayout(gridColumn);
    entries->addLayout(fieldColumn);
    entries->addStretch();
    auto* entryRow = new WrappingRow;
    entryRow->addLayout(sizeColumn);
    entryRow->addLayout(entries);

    auto* detailGroup = new QGroupBox(QString::fromUtf8("Звіт"), client);
    auto* detailRow = new QHBoxLayout(detailGroup);
    ShortReportButton = new QRadioButton(QString::fromUtf8("коротко"), detailGroup);
    FullReportButton = new QRadioButton(QString::fromUtf8("докладно"), detailGroup);
    ShortReportButton->setChecked(true);
    FullReportButton->setToolTip(QString::fromUtf8("Визначники порядку 4 і більше — повним розкладанням"));
    detailRow->addWidget(ShortReportButton);
    detailRow->addWidget(FullReportButton);

    // The report's detail and Close at the right, below the commands where
    // the width does not hold both.
    auto* commands = new QHBoxLayout;
    for (ui::TBitBtn* button : {ClearButton, CopyButton, SaveButton, PrintButton, HelpButton})
        commands->addWidget(button->Widget());
    commands->addStretch();
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(detailGroup);
    closing->addWidget(CloseButton->Widget());
    auto* commandRow = new WrappingRow;
    commandRow->addLayout(commands);
    commandRow->addLayout(closing);

    ResultTabs = new QTabWidget(client);
    ResultTabs->setFocusPolicy(Qt::NoFocus);
    ResultTabs->addTab(ResultMemo->Widget(), QString::fromUtf8("Звіт"));
    Picture = new SystemPicture(ResultTabs);
    ResultTabs->addTab(Picture, QString::fromUtf8("Рисунок"));
    Practice = new PracticePanel([this] { return Entries(); }, [this](linalg::Method method) {
        Run(method);
        ResultTabs->setCurrentIndex(0);
    }, ResultTabs);
    ResultTabs->addTab(Practice, QString::fromUtf8("Практика"));
    announcer_ = std::make_unique<Announcer>(client);

    auto* whole = new QVBoxLayout(client);
    whole->addWidget(TitleLabel->Widget(), 0, Qt::AlignHCenter);
    whole->addLayout(entryRow);
    whole->addLayout(methods);
    whole->addLayout(commandRow);
    whole->addWidget(ResultTabs, 1);
}

// Stored as the outer frame's place and size, which is what the window
// description sets; a stored frame off every screen is not used.
void TMatrixForm::RestorePlacement() {
    const QRect stored = CompanionSettings().value(QString::fromLatin1(kPlacementKey)).toRect();
    const QScreen* screen = Window()->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (stored.isValid() && available.intersects(stored)) {
        SetOuterBounds({stored.x(), stored.y(), stored.width(), stored.height()});
    } else {
        const QFontMetrics report(ResultMemo->Widget()->font());
        const int reportWidth = report.horizontalAdvance(QLatin1Char('0')) * kReportColumns;
        const int width = std::min(available.width(), std::max(Client()->sizeHint().width(), reportWidth + 60));
        const int height =
            std::min(available.height(), Client()->sizeHint().height() + report.lineSpacing() * kReportLines);
        SetOuterBounds({available.x() + (available.width() - width) / 2,
                        available.y() + (available.height() - height) / 2, width, height});
    }
}

// The grid is as large as its cells: no scrolling inside it, no empty room.
void TMatrixForm::FitGrid() {
    QTableView* grid = CoefficientGrid->View();
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(Unknowns() * grid->horizontalHeader()->defaultSectionSize() + frame,
                       Equations() * grid->verticalHeader()->defaultSectionSize() + frame);
}

void TMatrixForm::SavePlacement() const {
    CompanionSettings().setValue(QString::fromLatin1(kPlacementKey), Window()->frameGeometry());
}
