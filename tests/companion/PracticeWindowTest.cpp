// The «Практика» tab as part of the window, driven by keys: its messages
// drawn in the panel's face, the answer and the comparison about the
// practised system whatever the grid holds later, Escape, Ctrl+S and Ctrl+P
// acting on the chain, the chain kept for the next start, the newest matrix
// in view after every step, and the tabs reached from the keyboard.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "companion/PracticePanel.h"
#include "components/TEdit.h"

using linalg::Matrix;

namespace {

// 2x + y − z = 8, −3x − y + 2z = −11, −2x + y + 2z = −3: x = 2, y = 3, z = −1.
const SystemTexts kSystem = {{"8", "-11", "-3"}, {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}};

// The nine steps of a Gauss–Jordan reduction of kSystem.
const char* const kNineSteps[] = {"R2 + 3/2 R1 -> R2", "R3 + R1 -> R3", "R3 - 4R2 -> R3", "-R3 -> R3",   "2R2 -> R2",
                                  "R2 - R3 -> R2",     "R1 + R3 -> R1", "R1 - R2 -> R1",  "1/2 R1 -> R1"};

// Alt with a Cyrillic letter, as the Ukrainian layout sends it.
void AltLetter(QWidget* widget, char16_t upper) {
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(upper), QString(QChar(upper)).toLower(), Qt::AltModifier);
}

class PracticeWindowTest : public MatrixWindowTest {
protected:
    void SetUp() override {
        MatrixWindowTest::SetUp();
        ChooseSizeByTyping(form, 3, 3);
        EnterByTyping(form, kSystem);
    }

    PracticePanel& practice() { return *form.Practice; }
    std::string message() { return practice().Message().toStdString(); }
    void Start() {
        form.ShowPractice();
        QTest::mouseClick(practice().StartButton, Qt::LeftButton);
    }
    void Type(QLineEdit* edit, const char* text) {
        edit->setFocus();
        edit->selectAll();
        TypeText(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void TypeStep(const char* operation) { Type(practice().OperationEdit, operation); }
};

// A character drawn in a font; one the font cannot draw comes out as the
// box drawn for a character no font has.
QImage Drawn(const QFont& font, char32_t character) {
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromUcs4(&character, 1));
    return image;
}

// The message as shown against the same text set by a label of the same
// size in the panel's face: a message set in another face differs.
void ExpectDrawnInThePanelsFace(PracticePanel& practice, const std::vector<char32_t>& glyphs) {
    QApplication::processEvents();  // the label laid out for its text
    QLabel* label = practice.MessageLabel;
    QLabel reference(&practice);
    reference.setWordWrap(true);
    reference.setTextInteractionFlags(label->textInteractionFlags());
    QFont face = practice.font();
    face.setBold(practice.MessageIsFault());
    reference.setFont(face);
    reference.setPalette(label->palette());
    reference.setText(label->text());
    reference.move(label->pos());
    reference.setFixedSize(label->size());
    reference.show();
    const QImage shown = label->grab().toImage(), expected = reference.grab().toImage();
    if (shown != expected) {
        shown.save(QStringLiteral("/tmp/i33a-shown.png"));
        expected.save(QStringLiteral("/tmp/i33a-expected.png"));
    }
    EXPECT_TRUE(shown == expected) << label->text().toStdString() << "\n" << shown.width() << "×" << shown.height()
                                   << " against " << expected.width() << "×" << expected.height();
    const QImage missing = Drawn(label->font(), U'\U000E01F0');
    for (char32_t glyph : glyphs) {
        EXPECT_TRUE(label->text().contains(QString::fromUcs4(&glyph, 1))) << label->text().toStdString();
        EXPECT_NE(Drawn(label->font(), glyph), missing) << "U+" << std::hex << uint32_t(glyph);
    }
}

TEST_F(PracticeWindowTest, MessagesAreDrawnInThePanelsFace) {
    Start();
    TypeStep("R2-3R1");  // no arrow: refused
    TypeStep("R2-3R1");
    ASSERT_TRUE(practice().MessageIsFault());
    ExpectDrawnInThePanelsFace(practice(), {U'−', U'→'});
    Type(practice().AnswerEdit, "2; 3; 1");
    ASSERT_TRUE(practice().MessageIsFault());
    ExpectDrawnInThePanelsFace(practice(), {U'−', U'≠', U'₁'});
    TypeStep("R2 + 3/2 R1 -> R2");
    ASSERT_FALSE(practice().MessageIsFault());
    ExpectDrawnInThePanelsFace(practice(), {});
}

TEST_F(PracticeWindowTest, ChecksThePractisedSystemNotTheGridEditedSince) {
    form.Run(linalg::Method::GaussJordan);
    const std::string practisedReport = Output();
    Start();
    TypeStep("R2 + 3/2 R1 -> R2");
    // b1 changed in the window after «Почати».
    ::Type(form.RightHandSides[0], "5");
    ASSERT_EQ(form.RightHandSides[0]->Text(), "5");
    Type(practice().AnswerEdit, "2; 3; -1");
    EXPECT_FALSE(practice().MessageIsFault()) << message();
    Type(practice().AnswerEdit, "x1 = 2, x2 = 3, x3 = 0");
    EXPECT_NE(message().find("= 7 ≠ b₁ = 8."), std::string::npos) << message();  // 8 as practised, not 5

    QTest::mouseClick(practice().CompareButton, Qt::LeftButton);
    EXPECT_EQ(form.ResultTabs->currentIndex(), 0);
    EXPECT_EQ(Output(), practisedReport);
}

TEST_F(PracticeWindowTest, EscapeAsksBeforeLosingUnsavedStepsAndCtrlSSavesTheChain) {
    int asked = 0;
    form.confirmCloseChain = [&](QWidget*) { return ++asked, false; };
    QTemporaryDir folder;
    int chosen = 0;
    form.chooseSaveFile = [&](QWidget*) { return ++chosen, folder.filePath(QStringLiteral("chain.html")); };
    Start();
    TypeStep("R2 + 3/2 R1 -> R2");
    QTest::keyClick(practice().OperationEdit, Qt::Key_Escape);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(form.Window()->isVisible());

    // Ctrl+S on the practice tab saves the chain (the report tab is empty).
    QTest::keyClick(practice().OperationEdit, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(chosen, 1);
    QFile saved(folder.filePath(QStringLiteral("chain.html")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("~"));
    QTest::keyClick(practice().OperationEdit, Qt::Key_Escape);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(form.Window()->isVisible());
}

TEST_F(PracticeWindowTest, CtrlPPrintsTheChainOnItsTab) {
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("chain.pdf"));
    form.choosePrinter = [&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    Start();
    TypeStep("R2 + 3/2 R1 -> R2");
    QTest::keyClick(practice().OperationEdit, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(practice().HasUnsavedSteps());
}

TEST_F(PracticeWindowTest, TheChainIsThereAgainAtTheNextStart) {
    Start();
    for (const char* step : {"R2 + 3/2 R1 -> R2", "R3 + R1 -> R3", "R1 <-> R3", "R1/2 -> R1"}) TypeStep(step);
    QTest::keyClick(practice().OperationEdit, Qt::Key_Left, Qt::AltModifier);  // the last step undone: not kept
    const Matrix current = practice().Chain()->Current();

    TMatrixForm again;
    again.ShowPractice();
    ASSERT_TRUE(again.Practice->Chain().has_value());
    EXPECT_EQ(again.Practice->Chain()->Steps().size(), 3u);
    EXPECT_EQ(again.Practice->Chain()->Current(), current);
    EXPECT_EQ(again.Practice->Chain()->Start(), practice().Chain()->Start());
    EXPECT_EQ(again.Practice->ChainView->PlainText(), practice().ChainView->PlainText());
}

// After every step the newest matrix is wholly inside the chain's view, the
// message below it grown or not (also run at 192 dpi).
TEST_F(PracticeWindowTest, NewestMatrixFullyInViewAfterEveryStep) {
    Start();
    ReportView* view = practice().ChainView;
    for (const char* step : kNineSteps) {
        SCOPED_TRACE(step);
        TypeStep(step);
        QApplication::processEvents();
        const QRectF newest = view->LineRect(view->LineCount() - 1);
        ASSERT_FALSE(newest.isEmpty());
        EXPECT_TRUE(QRectF(view->viewport()->rect()).contains(newest))
            << "newest " << newest.top() << ".." << newest.bottom() << " in a view " << view->viewport()->height()
            << " tall";
    }
    EXPECT_TRUE(practice().Chain()->IsReduced());
}

TEST_F(PracticeWindowTest, TabsAreReachedByKeys) {
    QTableView* grid = form.CoefficientGrid->View();
    grid->setFocus();
    AltLetter(grid, u'П');
    EXPECT_EQ(form.ResultTabs->currentWidget(), form.PracticeTab);
    EXPECT_EQ(QApplication::focusWidget(), practice().StartButton);
    // Before «Почати» the row boxes name a row there is.
    EXPECT_EQ(practice().TargetBox->text().toStdString(), "i = 1");
    EXPECT_EQ(practice().SourceBox->text().toStdString(), "j = 1");
    // Ctrl+S with no chain yet says so, and saves nothing.
    int chosen = 0;
    form.chooseSaveFile = [&](QWidget*) { return ++chosen, QString(); };
    QTest::keyClick(practice().StartButton, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(chosen, 0);
    EXPECT_NE(message().find("Зберігати ще нічого"), std::string::npos) << message();

    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(form.ResultTabs->currentIndex(), 1);  // «Рисунок»
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(form.ResultTabs->currentIndex(), 0);  // round to the first
    AltLetter(QApplication::focusWidget(), u'Р');
    EXPECT_EQ(form.ResultTabs->currentIndex(), 1);  // «Рисунок»
    AltLetter(QApplication::focusWidget(), u'З');
    EXPECT_EQ(form.ResultTabs->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), form.ResultMemo->Widget());
}

}  // namespace

// A fresh window: the focus is in the cell that shows as current.
TEST_F(MatrixWindowTest, FocusIsWhereTheHighlightIsOnAFreshStart) {
    QTableView* grid = form.CoefficientGrid->View();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    if (grid->currentIndex().isValid())
        EXPECT_TRUE(focused == grid || grid->isAncestorOf(focused)) << focused->objectName().toStdString();
    else
        EXPECT_FALSE(focused == grid);
}
