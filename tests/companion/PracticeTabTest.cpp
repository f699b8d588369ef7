// The «Практика» tab driven by keys as a student drives it: a 3 × 3 system
// brought to reduced form in named steps, back and forward along the chain, a
// step refused, the student's own answer and step checked.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "MatrixEntry.h"
#include "MatrixWindowFixture.h"
#include "RationalLiteral.h"
#include "companion/PracticePanel.h"

using linalg::Matrix;

namespace {

// 2x + y − z = 8, −3x − y + 2z = −11, −2x + y + 2z = −3: x = 2, y = 3, z = −1.
const SystemTexts kSystem = {{"8", "-11", "-3"}, {{"2", "1", "-1"}, {"-3", "-1", "2"}, {"-2", "1", "2"}}};

// Types the text key by key; a character beyond ASCII ("₂", "→") comes as a
// key event carrying its text, as from a keyboard layout that has it.
void TypeText(QWidget* widget, const char* utf8) {
    for (const QChar c : QString::fromUtf8(utf8)) {
        // toLatin1 gives zero for a letter outside Latin-1, such as those of "немає", so only
        // ASCII may go by that call.
        if (c.unicode() < 128) QTest::keyClick(widget, c.toLatin1());
        else QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Each test begins with the chain already started on kSystem and no step made. The helpers read
// the panel afresh on each call, so they show the state after the latest key or click.
class PracticeTabTest : public MatrixWindowTest {
protected:
    // The system has to be typed before the start button is clicked: the chain takes what the grid
    // holds at that moment and does not follow later edits.
    void SetUp() override {
        MatrixWindowTest::SetUp();
        ChooseSizeByTyping(form, 3, 3);
        EnterByTyping(form, kSystem);
        form.ResultTabs->setCurrentWidget(form.Practice);
        QTest::mouseClick(practice().StartButton, Qt::LeftButton);
    }

    PracticePanel& practice() { return *form.Practice; }
    // Needs a started chain, which SetUp provides. Copy the result to compare it after further
    // steps, as the tests do with "before" and "afterTwo".
    const Matrix& current() { return practice().Chain()->Current(); }
    std::string message() { return practice().Message().toStdString(); }

    // Types the operation into its field and presses Enter.
    void TypeStep(const char* operation) {
        // Selecting everything first makes the typed text replace what an earlier step left in the
        // field, a refused one included.
        QLineEdit* edit = practice().OperationEdit;
        edit->setFocus();
        edit->selectAll();
        TypeText(edit, operation);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) { QTest::keyClick(practice().OperationEdit, key, modifiers); }
};

// The first three steps give rows (0, 1/2, 1/2, 1), (0, 2, 1, 5) and then (0, 0, −1, 1), which is
// echelon form. The next five leave (2, 0, 0, 4) in row 1, so one halving remains for the boxes
// below.
TEST_F(PracticeTabTest, ReducesAThreeByThreeSystemInNamedSteps) {
    EXPECT_EQ(current(), (Matrix{{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}));
    for (const char* step : {"R₂ + 3/2 R₁ → R₂", "R3 + R1 -> R3", "R3 - 4 R2 -> R3"}) TypeStep(step);
    EXPECT_NE(message().find("у східчастому вигляді"), std::string::npos) << message();
    EXPECT_NE(message().find("розв'язок єдиний"), std::string::npos) << message();
    for (const char* step : {"-R3 -> R3", "2R2 -> R2", "R2 - R3 -> R2", "R1 + R3 -> R1", "R1 - R2 -> R1"})
        TypeStep(step);

    // The last step picked with the kind, the row and the factor, by keys.
    practice().KindBox->setFocus();
    // Home goes to the first kind whatever was chosen before, so one Down lands on the second.
    QTest::keyClick(practice().KindBox, Qt::Key_Home);
    QTest::keyClick(practice().KindBox, Qt::Key_Down);  // k·Rᵢ → Rᵢ
    practice().TargetBox->setFocus();
    practice().TargetBox->selectAll();
    QTest::keyClicks(practice().TargetBox, "1");
    practice().FactorEdit->setFocus();
    QTest::keyClicks(practice().FactorEdit, "1/2");
    // Enter in the factor field applies the step built from the boxes; nothing is typed into the
    // operation field.
    QTest::keyClick(practice().FactorEdit, Qt::Key_Return);

    EXPECT_EQ(current(), (Matrix{{1, 0, 0, 2}, {0, 1, 0, 3}, {0, 0, 1, -1}}));
    // Three typed, five typed and one picked: each accepted step counts once, whichever way it was
    // entered.
    EXPECT_EQ(practice().Chain()->Steps().size(), 9u);
    EXPECT_NE(message().find("у зведеному східчастому вигляді"), std::string::npos) << message();
    EXPECT_NE(message().find("x3 = -1"), std::string::npos) << message();
    const std::string chain = practice().ChainView->PlainText().toStdString();
    // The step was typed in ASCII as "R3 - 4 R2 -> R3"; the chain shows it with subscripts, a true
    // minus and an arrow, and spells the picked step the same way.
    EXPECT_NE(chain.find("R₃ − 4R₂ → R₃:"), std::string::npos) << chain;
    EXPECT_NE(chain.find("1/2·R₁ → R₁:"), std::string::npos) << chain;
    EXPECT_NE(chain.find("\n~ "), std::string::npos) << chain;
    // What the form means is said once, below the chain, in the window's language alone.
    EXPECT_EQ(chain.find("у зведеному східчастому вигляді"), std::string::npos) << chain;
    EXPECT_EQ(message().find("echelon"), std::string::npos) << message();
}

TEST_F(PracticeTabTest, GoesBackAndForwardAlongTheChain) {
    for (const char* step : {"R2 + 3/2 R1 -> R2", "R3 + R1 -> R3"}) TypeStep(step);
    const Matrix afterTwo = current();
    Key(Qt::Key_Left, Qt::AltModifier);
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(current(), (Matrix{{2, 1, -1, 8}, {-3, -1, 2, -11}, {-2, 1, 2, -3}}));
    EXPECT_FALSE(practice().UndoButton->isEnabled());
    // This extra undo must change nothing. If it were counted, the two redos below would not be
    // enough to return to afterTwo.
    Key(Qt::Key_Left, Qt::AltModifier);  // nothing left to undo
    Key(Qt::Key_Right, Qt::AltModifier);
    Key(Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(current(), afterTwo);
    EXPECT_FALSE(practice().RedoButton->isEnabled());

    // A step after going back replaces what was ahead.
    QTest::mouseClick(practice().UndoButton, Qt::LeftButton);
    TypeStep("R1 <-> R3");
    EXPECT_FALSE(practice().RedoButton->isEnabled());
    // Undo leaves one step applied and the swap makes two. A count of three would mean the undone
    // step had been kept.
    EXPECT_EQ(practice().Chain()->Steps().size(), 2u);
}

TEST_F(PracticeTabTest, RefusesAStepThatIsNotElementaryAndSaysWhy) {
    TypeStep("R2 + 3/2 R1 -> R2");
    const Matrix before = current();
    // Multiplying by zero would wipe out an equation and could not be reversed, so the matrix must
    // stay as it was.
    TypeStep("0R1 -> R1");
    EXPECT_EQ(current(), before);
    EXPECT_TRUE(practice().MessageIsFault());
    EXPECT_NE(message().find("Множити рядок R1 на 0 не можна"), std::string::npos) << message();
    // The sum would equal 3·R2, yet a row added to itself is refused in this form, with a reason
    // of its own.
    TypeStep("R2 + 2R2 -> R2");
    EXPECT_NE(message().find("до самого себе"), std::string::npos) << message();
    EXPECT_EQ(current(), before);

    // The reason is shown in red.
    QLabel* label = practice().MessageLabel;
    const QImage shown = label->grab().toImage();
    bool red = false;
    for (int y = 0; y < shown.height() && !red; ++y)
        for (int x = 0; x < shown.width() && !red; ++x) {
            const QColor c = shown.pixelColor(x, y);
            // Smoothed glyph edges blend with the background, so the test accepts any clearly red
            // pixel rather than one exact colour, and the loops stop at the first.
            red = c.red() > 120 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_TRUE(red);
    // An accepted step must also clear the fault left by the refusal.
    TypeStep("R3 + R1 -> R3");
    EXPECT_FALSE(practice().MessageIsFault());
}

TEST_F(PracticeTabTest, ChecksTheStudentsAnswer) {
    // Returns true when the panel shows no fault after Enter, which is how a right answer is told
    // from a wrong one here.
    const auto check = [&](const char* answer) {
        practice().AnswerEdit->setFocus();
        practice().AnswerEdit->selectAll();
        TypeText(practice().AnswerEdit, answer);
        QTest::keyClick(practice().AnswerEdit, Qt::Key_Return);
        return !practice().MessageIsFault();
    };
    EXPECT_TRUE(check("2; 3; -1")) << message();
    EXPECT_FALSE(check("2; 3; 1"));
    // The wrong sign of z gives 4 + 3 − 1 = 6 in the first equation, where 8 is needed, and the
    // message must show that working.
    EXPECT_NE(message().find("Рівняння 1: 2·2 + 1·3 + (−1)·1 = 6 ≠ b₁ = 8."), std::string::npos) << message();
    // The system has one solution, so claiming there is none is wrong too.
    EXPECT_FALSE(check("немає розв'язків"));
}

TEST_F(PracticeTabTest, ChecksTheStudentsStepAndKeepsItWhenRight) {
    const auto check = [&](const char* operation, const char* matrix) {
        practice().StepOperationEdit->setFocus();
        practice().StepOperationEdit->selectAll();
        TypeText(practice().StepOperationEdit, operation);
        practice().StepMatrixEdit->setFocus();
        practice().StepMatrixEdit->selectAll();
        TypeText(practice().StepMatrixEdit, matrix);
        QTest::keyClick(practice().StepMatrixEdit, Qt::Key_Return);
    };
    // Row 2 should end in −11 + 3/2·8 = 1, but 2 is given. The rest is right, so the message must
    // point to that one entry, and the chain must gain no step.
    check("R2 + 3/2 R1 -> R2", "2 1 -1 8; 0 1/2 1/2 2; -2 1 2 -3");
    EXPECT_TRUE(practice().MessageIsFault());
    EXPECT_NE(message().find("рядок 2, стовпець 4: має бути 1, а не 2."), std::string::npos) << message();
    EXPECT_NE(message().find("(−11) + 3/2·8 = 1."), std::string::npos) << message();
    EXPECT_FALSE(practice().Chain()->CanUndo());

    check("R2 + 3/2 R1 -> R2", "2 1 -1 8; 0 1/2 1/2 1; -2 1 2 -3");
    EXPECT_FALSE(practice().MessageIsFault()) << message();
    // The right matrix is added to the chain as if the operation had been applied directly.
    EXPECT_EQ(practice().Chain()->Steps().size(), 1u);
}

// A screen reader is told each step with the matrix it gives and what that
// means, each refusal and each verdict, in words, once per action.
TEST_F(PracticeTabTest, EveryStepRefusalAndVerdictIsAnnouncedInWords) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::vector<const char*> told;  // in this order, the first at the start
    };
    const auto answer = [&](const char* text) {
        practice().AnswerEdit->setFocus();
        practice().AnswerEdit->selectAll();
        TypeText(practice().AnswerEdit, text);
        QTest::keyClick(practice().AnswerEdit, Qt::Key_Return);
    };
    // Fills both fields at once and presses the button, where the previous test types and uses
    // Enter, so the two routes are both covered.
    const auto checkStep = [&](const char* operation, const char* matrix) {
        practice().StepOperationEdit->setText(QString::fromUtf8(operation));
        practice().StepMatrixEdit->setText(QString::fromUtf8(matrix));
        QTest::mouseClick(practice().CheckStepButton, Qt::LeftButton);
    };
    // The cases share one window and their order matters. The refusal adds nothing, so "back"
    // undoes the first step and returns to the starting matrix, from which the last two cases
    // check R2 + 3/2 R1.
    const Case cases[] = {
        {"a step", [&] { TypeStep("R3 + R1 -> R3"); },
         {"рядок 3 плюс рядок 1 записуємо в рядок 3: еквівалентна матриця 3 на 4:", "рядок 3: 0, 2, 1, риска, 5",
          "кінець матриці", "Матриця ще не східчаста"}},
        {"a refusal", [&] { TypeStep("0R1 -> R1"); }, {"Крок не прийнято.", "рядок 1 на 0 не можна"}},
        {"back", [&] { Key(Qt::Key_Left, Qt::AltModifier); },
         {"матриця 3 на 4:", "рядок 1: 2, 1, мінус 1, риска, 8", "Матриця ще не східчаста"}},
        {"a right answer", [&] { answer("2; 3; -1"); }, {"Правильно."}},
        {"a wrong answer", [&] { answer("2; 3; 1"); }, {"Неправильно", "не дорівнює b індекс 1 дорівнює 8"}},
        {"a wrong step", [&] { checkStep("R2 + 3/2 R1 -> R2", "2 1 -1 8; 0 1/2 1/2 2; -2 1 2 -3"); },
         {"Неправильно", "рядок 2, стовпець 4: має бути 1, а не 2."}},
        {"a right step", [&] { checkStep("R2 + 3/2 R1 -> R2", "2 1 -1 8; 0 1/2 1/2 1; -2 1 2 -3"); },
         {"Правильно:", "дає саме цю матрицю.", "рядок 2 плюс дріб 3 на 2 помножити на рядок 1 записуємо в рядок 2:",
          "рядок 2: 0, дріб 1 на 2, дріб 1 на 2, риска, 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = practice().Announced();
        c.act();
        const std::string told = practice().Announced().toStdString();
        // Without this check, words left from the previous case could pass as the answer to this
        // action. Two neighbouring cases must therefore not announce the same text.
        ASSERT_NE(practice().Announced(), before) << "nothing told";
        EXPECT_TRUE(told.starts_with(c.told.front())) << told;
        size_t at = 0;
        for (const char* part : c.told) {
            // Searching from the previous match enforces the order of the parts, while words
            // between them are allowed.
            at = told.find(part, at);
            EXPECT_NE(at, std::string::npos) << part << " in " << told;
            if (at == std::string::npos) break;
        }
        // Underscores and the minus sign are notation for the eye; the announcement must say
        // "індекс" and "мінус" instead.
        EXPECT_EQ(told.find("_"), std::string::npos) << told;
        EXPECT_EQ(told.find("−"), std::string::npos) << told;
    }
}

}  // namespace
