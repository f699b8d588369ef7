// The classic drawing read back from grabs of the shown window: fields show
// a text the program wrote from its first character, a cell cuts a long text
// at its edge, every bitmap button's frame covers its whole rectangle with
// the later-created button on top, and the highlight colours.

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <functional>

#include "tests/appearance/QtPrinting.h"
#include "tests/mainwindow/MainWindowFixture.h"
#include "components/ClassicStyle.h"
#include "components/LineEditor.h"

namespace {

constexpr QRgb kBlack = 0x000000, kWhite = 0xFFFFFF, kNavy = 0x000080;

QRgb ColourAt(const QImage& image, QPoint at) { return image.pixel(at) & 0xFFFFFF; }

std::string Hex(QRgb colour) { return QColor::fromRgb(colour).name().toStdString(); }

// The order-2 system x = -10/3, y = 10/3: fifteen digits each, longer than
// the 57-pixel result fields.
void SolveLongUnknowns(TForm1& form) {
    form.RadioButton1->SetChecked(true);
    QTest::mouseClick(form.BitBtn1->Widget(), Qt::LeftButton);
    const char* cells[2][2] = {{"3", "0"}, {"0", "3"}};
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 2; ++col) form.StringGrid1->SetCells(col, row, cells[row][col]);
    form.Edit1->SetText("-10");
    form.Edit2->SetText("10");
    QTest::mouseClick(form.BitBtn2->Widget(), Qt::LeftButton);
}

class ClassicDrawingTest : public MainWindowTest {
protected:
    // A control's rectangle within a grab of the window.
    QRect InWindow(const QWidget* control) const {
        return QRect(control->mapTo(form.Window(), QPoint(0, 0)), control->size());
    }
};

// --- Fields written by the program -----------------------------------------

// A field shows a text the program wrote from its first character: its
// drawn left part is that of a field holding only the text's beginning.
TEST_F(ClassicDrawingTest, ResultFieldsShowTheirTextsFromTheFirstCharacter) {
    SolveLongUnknowns(form);
    const struct {
        const char* field;
        QString text;
    } kCases[] = {{"Edit4", "-3.33333333333333"}, {"Edit5", "3.33333333333333"}, {"Edit7", "9"}};
    const QImage shot = Grab();
    for (const auto& c : kCases) {
        auto* field = dynamic_cast<ui::LineEditor*>(Control(c.field));
        ASSERT_NE(field, nullptr) << c.field;
        ASSERT_EQ(QString::fromStdString(field->Text()), c.text) << c.field;
        ui::LineEditor beginning(nullptr);
        beginning.SetText(c.text.left(5).toStdString());
        beginning.setGeometry(field->geometry());
        beginning.setFont(field->font());
        beginning.setPalette(field->palette());
        const QImage expected = beginning.grab().toImage();
        const QRect drawn = InWindow(field);
        // The first characters lie in the left half, clear of the right edge.
        for (int y = 2; y < drawn.height() - 2; ++y)
            for (int x = 2; x < drawn.width() / 2; ++x)
                ASSERT_EQ(Hex(ColourAt(shot, drawn.topLeft() + QPoint(x, y))), Hex(expected.pixel(x, y) & 0xFFFFFF))
                    << c.field << " at " << x << "," << y;
    }
}

// --- Grid cells -------------------------------------------------------------

// A cell draws its text from 2 pixels inside its left and top edges and cuts
// it at the cell's edge: a long text reaches the edge, with no ellipsis.
TEST_F(ClassicDrawingTest, CellTextIsCutAtTheCellsEdgeWithoutEllipsis) {
    AcceptOrder(form, 2);
    const QString kTexts[] = {"1.23456789012345", "-0.000000000000001", "7"};
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    for (const QString& text : kTexts) {
        form.StringGrid1->SetCells(1, 1, text.toStdString());
        const QImage shot = Grab();
        const QRect cell = grid->visualRect(grid->model()->index(1, 1))
                               .translated(grid->viewport()->mapTo(form.Window(), QPoint(0, 0)));
        QImage expected(cell.size(), QImage::Format_RGB32);
        expected.fill(Qt::white);
        QPainter painter(&expected);
        painter.setFont(grid->font());
        painter.drawText(QRect(2, 2, cell.width(), cell.height()), Qt::AlignLeft | Qt::AlignTop, text);
        painter.end();
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                ASSERT_EQ(Hex(ColourAt(shot, cell.topLeft() + QPoint(x, y))), Hex(expected.pixel(x, y) & 0xFFFFFF))
                    << text.toStdString() << " at " << x << "," << y;
    }
}

// A cell's text stays put when its editor opens: the editor draws it where
// the cell did, two pixels from the cell's corner at 96 dpi (four below it
// at 192). Each state is read over
// the text's own box (the focus rectangle and the caret lie outside it).
TEST_F(ClassicDrawingTest, CellTextStaysPutWhenItsEditorOpens) {
    AcceptOrder(form, 2);
    auto* grid = qobject_cast<QTableView*>(Control("StringGrid1"));
    const QString text = QStringLiteral("15");
    form.StringGrid1->SetCells(1, 1, text.toStdString());
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(1, 1));
    const QRect cell = grid->visualRect(grid->model()->index(1, 1))
                           .translated(grid->viewport()->mapTo(form.Window(), QPoint(0, 0)));
    const QFontMetrics metrics(grid->font());
    const QPoint corner(ui::kCellTextLeft, ui::CellTextTop());
    const QRect textBox(corner, QSize(metrics.horizontalAdvance(text), metrics.height()));
    QImage expected(cell.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter painter(&expected);
    painter.setFont(grid->font());
    painter.drawText(QRect(corner, cell.size()), Qt::AlignLeft | Qt::AlignTop, text);
    painter.end();

    const std::function<void()> kStates[] = {
        [] {},                                          // the cell draws its text
        [this] {  // its editor does, the caret after the text
            Press(Qt::Key_F2);
            Press(Qt::Key_End);
        },
    };
    for (size_t state = 0; state < std::size(kStates); ++state) {
        kStates[state]();
        ASSERT_EQ(CellEditorHasFocus(), state == 1);
        const QImage shot = Grab();
        for (int y = textBox.top(); y <= textBox.bottom(); ++y)
            for (int x = textBox.left(); x <= textBox.right(); ++x)
                ASSERT_EQ(Hex(ColourAt(shot, cell.topLeft() + QPoint(x, y))), Hex(expected.pixel(x, y) & 0xFFFFFF))
                    << (state ? "editor open" : "cell") << " at " << x << "," << y;
    }
}

// --- Bitmap buttons ---------------------------------------------------------

// Creation order of the buttons, which is their stacking order from the
// bottom up.
const char* const kButtons[] = {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"};

// The colour a button's outer ring has at a point of it: a default button is
// ringed in black; any other has white top and left edges and black bottom
// and right edges (the corners top right and bottom left are black).
QRgb RingColour(const QRect& button, QPoint at, bool isDefault) {
    if (isDefault) return kBlack;
    const bool bottomOrRight = at.y() == button.bottom() || at.x() == button.right();
    return bottomOrRight ? kBlack : kWhite;
}

struct FocusCase {
    const char* name;
    Stage stage;
    const char* focus;
    std::vector<const char*> defaults;
};

const FocusCase kFocusCases[] = {
    {"start, radio button", Stage::Started, "RadioButton1", {"BitBtn1", "BitBtn2"}},
    {"accepted, grid", Stage::Order2Accepted, "StringGrid1", {"BitBtn1", "BitBtn2"}},
    {"accepted, Solve", Stage::Order2Accepted, "BitBtn2", {"BitBtn2"}},
    {"accepted, Clear", Stage::Order2Accepted, "BitBtn3", {"BitBtn3"}},
    {"accepted, option", Stage::Order2Accepted, "BitBtn6", {"BitBtn6"}},
    {"accepted, Help", Stage::Order2Accepted, "BitBtn5", {"BitBtn5"}},
    {"accepted, Exit", Stage::Order2Accepted, "BitBtn4", {"BitBtn4"}},
};

class ButtonFrameTest : public ClassicDrawingTest, public ::testing::WithParamInterface<FocusCase> {};

// Every pixel of each button's outer ring is drawn by the button lying on top
// there: no gap of window colour, and where two buttons overlap by a row the
// later-created one's edge shows.
TEST_P(ButtonFrameTest, FramesCoverTheWholeRectanglesLaterButtonsOnTop) {
    const FocusCase& c = GetParam();
    Reach(c.stage);
    Control(c.focus)->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage shot = Grab();
    for (const char* name : kButtons) {
        const QRect own = InWindow(Control(name));
        ASSERT_EQ(own.size(), QSize(145, 25)) << name;
        for (int y = own.top(); y <= own.bottom(); ++y) {
            for (int x = own.left(); x <= own.right(); ++x) {
                const QPoint at(x, y);
                if (x != own.left() && x != own.right() && y != own.top() && y != own.bottom()) continue;
                const char* onTop = name;
                for (const char* later : kButtons)
                    if (InWindow(Control(later)).contains(at)) onTop = later;
                const QRect top = InWindow(Control(onTop));
                const bool isDefault =
                    std::find_if(c.defaults.begin(), c.defaults.end(),
                                 [onTop](const char* d) { return std::string(d) == onTop; }) != c.defaults.end();
                ASSERT_EQ(Hex(ColourAt(shot, at)), Hex(RingColour(top, at, isDefault)))
                    << name << " at " << x << "," << y << " drawn by " << onTop;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WhereverTheFocusIs, ButtonFrameTest, ::testing::ValuesIn(kFocusCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// --- Highlights and borders -------------------------------------------------

struct HighlightCase {
    const char* name;
    // Brings the window to the state and returns the point to probe.
    std::function<QPoint(ClassicDrawingTest&, TForm1&)> setUp;
    QRgb expected;
};

QPoint CellCentre(TForm1& form, int col, int row) {
    auto* grid = static_cast<QTableView*>(form.StringGrid1->Widget());
    return grid->viewport()->mapTo(form.Window(), grid->visualRect(grid->model()->index(row, col)).center());
}

QPoint CellTopLeft(TForm1& form, int col, int row) {
    auto* grid = static_cast<QTableView*>(form.StringGrid1->Widget());
    return grid->viewport()->mapTo(form.Window(), grid->visualRect(grid->model()->index(row, col)).topLeft());
}

const HighlightCase kHighlightCases[] = {
    {"unfocused grid: current cell navy",
     [](ClassicDrawingTest&, TForm1& form) { AcceptOrder(form, 2); return CellCentre(form, 0, 0); }, kNavy},
    {"focused grid: current cell in the cell colour",
     [](ClassicDrawingTest&, TForm1& form) {
         AcceptOrder(form, 2);
         form.StringGrid1->Widget()->setFocus(Qt::TabFocusReason);
         return CellCentre(form, 0, 0);
     },
     kWhite},
    {"focused grid: dotted focus rectangle on the current cell's edge",
     [](ClassicDrawingTest&, TForm1& form) {
         AcceptOrder(form, 2);
         form.StringGrid1->Widget()->setFocus(Qt::TabFocusReason);
         return CellTopLeft(form, 0, 0) + QPoint(1, 0);  // dotted: every other pixel of the edge
     },
     kBlack},
    {"focused grid: another cell stays white",
     [](ClassicDrawingTest&, TForm1& form) {
         AcceptOrder(form, 2);
         form.StringGrid1->Widget()->setFocus(Qt::TabFocusReason);
         return CellCentre(form, 1, 1);
     },
     kWhite},
    {"selected text in a field: navy behind the letters",
     [](ClassicDrawingTest&, TForm1& form) {
         AcceptOrder(form, 2);
         form.Edit1->SetText("8888");
         form.Edit1->Widget()->setFocus(Qt::TabFocusReason);  // entered by keyboard: all selected
         const QWidget* field = form.Edit1->Widget();
         return field->mapTo(form.Window(), QPoint(5, field->height() / 2));
     },
     kNavy},
    {"field border: inner light line in the button face",
     [](ClassicDrawingTest&, TForm1& form) {
         AcceptOrder(form, 2);
         const QWidget* field = form.Edit1->Widget();
         return field->mapTo(form.Window(), QPoint(field->width() / 2, field->height() - 2));
     },
     0xD4D0C8},
    {"grid border: inner light line in the button face",
     [](ClassicDrawingTest&, TForm1& form) {
         AcceptOrder(form, 2);
         const QWidget* grid = form.StringGrid1->Widget();
         return grid->mapTo(form.Window(), QPoint(grid->width() / 2, grid->height() - 2));
     },
     0xD4D0C8},
};

class HighlightTest : public ClassicDrawingTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightTest, ClassicColours) {
    const HighlightCase& c = GetParam();
    const QPoint at = c.setUp(*this, form);
    QCoreApplication::processEvents();
    EXPECT_EQ(Hex(ColourAt(Grab(), at)), Hex(c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, HighlightTest, ::testing::ValuesIn(kHighlightCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace

namespace {

// A hint shown in an empty field (the practice tab's "k", "або введіть: …")
// is drawn in the placeholder colour, grey, never in the black of typed text,
// so that nobody takes it for an entry.
TEST(PlaceholderTest, HintsAreDrawnInThePlaceholderColourNotAsText) {
    QLineEdit field;
    field.setPlaceholderText(QStringLiteral("kkkk"));
    field.resize(120, 24);
    const QPalette palette = field.palette();
    const QColor placeholder = palette.color(QPalette::Active, QPalette::PlaceholderText);
    EXPECT_EQ(placeholder, palette.color(QPalette::Disabled, QPalette::Text)) << "the grey of the desktop's grey text";
    const QImage drawn = field.grab().toImage();
    int asText = 0, asHint = 0;
    // Inside the sunken frame, whose inner line is black.
    constexpr int kFrame = 3;
    for (int y = kFrame; y < drawn.height() - kFrame; ++y) {
        for (int x = kFrame; x < drawn.width() - kFrame; ++x) {
            const QRgb pixel = drawn.pixel(x, y) & 0xFFFFFF;
            asText += pixel == (palette.color(QPalette::Text).rgb() & 0xFFFFFF);
            asHint += pixel == (placeholder.rgb() & 0xFFFFFF);
        }
    }
    EXPECT_EQ(asText, 0) << "the hint is drawn as typed text";
    EXPECT_GT(asHint, 0) << "no pixel of the hint in the placeholder colour";
}

}  // namespace
