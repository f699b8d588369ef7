// The program's line editor beside Qt's QLineEdit: seeded random sequences of
// keys and clicks on short texts go to both, and after every step their text,
// caret, selection and clipboard must agree, unless the step is of a kind
// components/LineEditorDifferences.h names as a deliberate difference; such
// a difference ends its sequence, as does QLineEdit's own stale state after
// a redo (the "redo" difference).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "components/LineEditor.h"
#include "components/LineEditorDifferences.h"

namespace {

constexpr int kSequences = 3000;
constexpr int kStepsPerSequence = 12;
constexpr std::string_view kAlphabet = "15,.-E ";

struct State {
    std::string text;
    int caret;
    int selectionStart;
    int selectionEnd;
    std::string clipboard;

    bool operator==(const State&) const = default;
};

std::string Describe(const State& state) {
    std::ostringstream out;
    out << '"' << state.text << "\" caret " << state.caret << " selection " << state.selectionStart << '-'
        << state.selectionEnd << " clipboard \"" << state.clipboard << '"';
    return out.str();
}

class LineEditorDifferentialTest : public ::testing::Test {
protected:
    // Each editor in a window of its own, so a click in one takes no focus
    // (and no selection) from the other.
    void SetUp() override {
        ours = new ui::LineEditor(&oursWindow);
        theirs = new QLineEdit(&theirsWindow);
        for (QWidget* editor : {static_cast<QWidget*>(ours), static_cast<QWidget*>(theirs)}) {
            editor->window()->resize(420, 44);
            editor->setGeometry(10, 10, 400, 24);
            editor->window()->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(editor->window()));
        }
    }

    State Ours() const {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(ours)->textInterface();
        State state{ours->Text(), text->cursorPosition(), 0, 0, Clipboard()};
        text->selection(0, &state.selectionStart, &state.selectionEnd);
        return state;
    }

    State Theirs() const {
        State state{theirs->text().toStdString(), theirs->cursorPosition(), 0, 0, Clipboard()};
        if (theirs->hasSelectedText()) {
            state.selectionStart = theirs->selectionStart();
            state.selectionEnd = theirs->selectionEnd();
        }
        return state;
    }

    // QLineEdit's stale positions after a redo: the "redo" difference.
    bool TheirsIsStale() const {
        return theirs->cursorPosition() > theirs->text().size() ||
               (theirs->hasSelectedText() && theirs->selectionStart() < 0);
    }

    static std::string Clipboard() { return QApplication::clipboard()->text().toStdString(); }

    // The x inside an editor where a click puts the caret at `position`.
    static int XOfOurs(ui::LineEditor* editor, int position) {
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(editor)->textInterface();
        for (int x = 0; x < editor->width(); ++x)
            if (text->offsetAtPoint(editor->mapToGlobal(QPoint(x, editor->height() / 2))) == position) return x;
        return editor->width() - 1;
    }
    static int XOfTheirs(QLineEdit* editor, int position) {
        for (int x = 0; x < editor->width(); ++x)
            if (editor->cursorPositionAt(QPoint(x, editor->height() / 2)) == position) return x;
        return editor->width() - 1;
    }

    QWidget oursWindow;
    QWidget theirsWindow;
    ui::LineEditor* ours = nullptr;
    QLineEdit* theirs = nullptr;
};

// One action, done the same way on either editor. `kind` names the
// deliberate difference it may show, if any.
struct Action {
    std::string name;
    std::string_view kind;
    std::function<void(QWidget*, int x)> run;  // x: where a mouse action hits
    int position = -1;                         // the caret position a mouse action aims at
};

Action RandomAction(std::mt19937& random, int length) {
    const auto key = [](QKeySequence::StandardKey standard) {
        return [standard](QWidget* w, int) { QTest::keySequence(w, QKeySequence(standard)); };
    };
    const int pick = std::uniform_int_distribution<int>(0, 27)(random);
    const int at = std::uniform_int_distribution<int>(0, length)(random);
    const char typed = kAlphabet[std::uniform_int_distribution<size_t>(0, kAlphabet.size() - 1)(random)];
    const std::string clip = pick % 2 ? "7" : "-2 E";
    switch (pick) {
        case 0: case 1: case 2: case 3: case 4:
            return {std::string("type ") + typed, "", [typed](QWidget* w, int) { QTest::keyClicks(w, QString(QChar(typed))); }};
        case 5: return {"Backspace", "", [](QWidget* w, int) { QTest::keyClick(w, Qt::Key_Backspace); }};
        case 6: return {"Delete", "", [](QWidget* w, int) { QTest::keyClick(w, Qt::Key_Delete); }};
        case 7: return {"Left", "", [](QWidget* w, int) { QTest::keyClick(w, Qt::Key_Left); }};
        case 8: return {"Right", "", [](QWidget* w, int) { QTest::keyClick(w, Qt::Key_Right); }};
        case 9: return {"Shift+Left", "", [](QWidget* w, int) { QTest::keyClick(w, Qt::Key_Left, Qt::ShiftModifier); }};
        case 10: return {"Shift+Right", "", [](QWidget* w, int) { QTest::keyClick(w, Qt::Key_Right, Qt::ShiftModifier); }};
        case 11: return {"Home", "", key(QKeySequence::MoveToStartOfLine)};
        case 12: return {"Shift+End", "", key(QKeySequence::SelectEndOfLine)};
        case 13: return {"select all", "", key(QKeySequence::SelectAll)};
        case 14: case 15: return {"undo", "", key(QKeySequence::Undo)};
        case 16: return {"redo", "", key(QKeySequence::Redo)};
        case 17: return {"copy", "", key(QKeySequence::Copy)};
        case 18: return {"cut", "", key(QKeySequence::Cut)};
        case 19: case 20:
            return {"paste \"" + clip + '"', "", [clip](QWidget* w, int) {
                        QApplication::clipboard()->setText(QString::fromStdString(clip));
                        QTest::keySequence(w, QKeySequence(QKeySequence::Paste));
                    }};
        case 21: return {"Ctrl+Left", "words", key(QKeySequence::MoveToPreviousWord)};
        case 22: return {"Ctrl+Shift+Right", "words", key(QKeySequence::SelectNextWord)};
        case 23: return {"Ctrl+Backspace", "words", key(QKeySequence::DeleteStartOfWord)};
        case 24: return {"Ctrl+Delete", "words", key(QKeySequence::DeleteEndOfWord)};
        case 25:
            return {"click at " + std::to_string(at), "",
                    [](QWidget* w, int x) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, w->height() / 2)); },
                    at};
        case 26:
            return {"Shift+click at " + std::to_string(at), "",
                    [](QWidget* w, int x) { QTest::mouseClick(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(x, w->height() / 2)); },
                    at};
        default:
            return {"double-click at " + std::to_string(at), "words",
                    [](QWidget* w, int x) {
                        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(x, w->height() / 2));
                    },
                    at};
    }
}

TEST_F(LineEditorDifferentialTest, SameAsQLineEditButForTheNamedDifferences) {
    // Every kind an action declares is named in the one list.
    const auto named = [](std::string_view kind) {
        return kind.empty() || std::any_of(std::begin(ui::kLineEditorDifferences), std::end(ui::kLineEditorDifferences),
                                           [kind](const auto& d) { return d.kind == kind; });
    };
    std::vector<std::string> differences;
    int deliberate = 0;
    for (int seed = 0; seed < kSequences && differences.size() < 5; ++seed) {
        std::mt19937 random(seed);
        std::string text;
        for (int n = std::uniform_int_distribution<int>(0, 8)(random); n > 0; --n)
            text += kAlphabet[std::uniform_int_distribution<size_t>(0, kAlphabet.size() - 1)(random)];
        ours->SetText(text);
        theirs->setText(QString::fromStdString(text));
        theirs->setCursorPosition(0);
        QApplication::clipboard()->clear();
        std::string steps = "\"" + text + "\"";
        for (int step = 0; step < kStepsPerSequence; ++step) {
            const Action action = RandomAction(random, static_cast<int>(ours->Text().size()));
            ASSERT_TRUE(named(action.kind)) << action.kind;
            steps += ", " + action.name;
            const QString clipboardBefore = QApplication::clipboard()->text();
            action.run(ours, action.position < 0 ? 0 : XOfOurs(ours, action.position));
            const State mine = Ours();
            QApplication::clipboard()->setText(clipboardBefore);
            action.run(theirs, action.position < 0 ? 0 : XOfTheirs(theirs, action.position));
            const State reference = Theirs();
            QTest::qWait(0);
            if (mine == reference) continue;
            if (!action.kind.empty() || TheirsIsStale()) {
                ++deliberate;
                break;
            }
            differences.push_back("seed " + std::to_string(seed) + ": " + steps + "\n  ours:      " + Describe(mine) +
                                  "\n  QLineEdit: " + Describe(reference));
            break;
        }
    }
    for (const std::string& difference : differences) ADD_FAILURE() << difference;
    std::cout << deliberate << " of " << kSequences << " sequences ended at a deliberate difference\n";
}

}  // namespace
