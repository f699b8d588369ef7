#include "tests/monkey/LineEditorSteps.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "components/LineEditorIntake.h"
#include "components/QtText.h"

namespace differential {
namespace {

using ui::ToQString;

struct State {
    QString text;
    int caret = 0;
    int selectionStart = 0;
    int selectionEnd = 0;
    QString clipboard;
    QString primary;

    bool operator==(const State&) const = default;
};

std::string Describe(const State& state) {
    std::ostringstream out;
    const auto shown = [](const QString& text) {
        return text.size() > 80 ? text.left(40).toStdString() + "…(" + std::to_string(text.size()) + ")…" +
                                      text.right(20).toStdString()
                                : text.toStdString();
    };
    out << '"' << shown(state.text) << "\" caret " << state.caret << " selection " << state.selectionStart << '-'
        << state.selectionEnd << " clipboard \"" << shown(state.clipboard) << "\" primary \"" << shown(state.primary)
        << '"';
    return out.str();
}

QString Clipboard(QClipboard::Mode mode) {
    QClipboard* clipboard = QApplication::clipboard();
    return mode == QClipboard::Selection && !clipboard->supportsSelection() ? QString() : clipboard->text(mode);
}

void SetClipboard(QClipboard::Mode mode, const QString& text) {
    QClipboard* clipboard = QApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection()) return;
    clipboard->setText(text, mode);
}

QAccessibleTextInterface* TextOf(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget)->textInterface(); }

State OursOf(ui::LineEditor* ours) {
    QAccessibleTextInterface* text = TextOf(ours);
    State state{ToQString(ours->Text()), text->cursorPosition(), 0, 0, Clipboard(QClipboard::Clipboard),
                Clipboard(QClipboard::Selection)};
    text->selection(0, &state.selectionStart, &state.selectionEnd);
    return state;
}

State TheirsOf(QLineEdit* theirs) {
    State state{theirs->text(), theirs->cursorPosition(), 0, 0, Clipboard(QClipboard::Clipboard),
                Clipboard(QClipboard::Selection)};
    if (theirs->hasSelectedText()) {
        state.selectionStart = theirs->selectionStart();
        state.selectionEnd = theirs->selectionEnd();
    }
    return state;
}

// The x in an editor where a click puts the caret at `position`, or -1 where
// no x inside it does (the position is scrolled out of view).
int XOfOurs(QWidget* editor, int position) {
    QAccessibleTextInterface* text = TextOf(editor);
    for (int x = 0; x < editor->width(); ++x)
        if (text->offsetAtPoint(editor->mapToGlobal(QPoint(x, editor->height() / 2))) == position) return x;
    return -1;
}
int XOfTheirs(QWidget* editor, int position) {
    auto* line = static_cast<QLineEdit*>(editor);
    for (int x = 0; x < editor->width(); ++x)
        if (line->cursorPositionAt(QPoint(x, editor->height() / 2)) == position) return x;
    return -1;
}

void SendKey(QWidget* widget, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &release);
}

void SendMouse(QWidget* widget, QEvent::Type type, int x, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(x, widget->height() / 2);
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// One step, done alike on either editor. `kind` names the declared
// difference it may show; `theirs` differs from `ours` where QLineEdit is to
// be handed what the program's editor makes of a text.
struct Step {
    std::string name;
    std::string_view kind;
    std::function<void(QWidget*)> ours;
    std::function<void(QWidget*)> theirs;
    std::optional<bool> composes = std::nullopt;  // an input method's step: whether it leaves a composition open
    std::string_view splitsUndo = "";  // the declared difference in undo steps this step leads to, if any
    bool undoes = false;               // an undo or a redo
};

const char16_t* const kTyped[] = {
    u"1", u"5", u",", u".", u"-", u"E", u"e", u" ", u"a", u"Z", u"\u0439", u"\u0407", u"\u0491", u"\u00AB",
    u"\u2116", u"\u2212", u"\u2013", u"\u2014", u"\u00DF", u"\u00E1", u"\u0301", u"\u200B", u"\u00AD",
    u"\U0001F600", u"\uFF15", u"\u00A0",
};
const char16_t* const kPasted[] = {
    u"7", u"-2 E", u"\t12", u"\u22125", u"5\u200B0", u"\n7", u"7\r\n8", u"\u00DF", u"\u0430\u0301", u"",
    u"12\u00AD3", u"\u0438\u0306", u"\u20133,5", u"1\u202F000",
};

// What the program's editor makes of a text, for QLineEdit.
QString Typed(const QString& text) { return ToQString(ui::TypedText(text)); }
QString Pasted(const QString& text) { return ToQString(ui::PastedText(text)); }

Step TypeStep(const QString& text) {
    const QString mapped = Typed(text);
    return {"type \"" + text.toStdString() + '"', mapped == text ? "" : "intake",
            [text](QWidget* w) { SendKey(w, text); },
            [mapped](QWidget* w) {
                if (!mapped.isEmpty()) SendKey(w, mapped);
            }};
}

// A paste from the clipboard or the primary selection by `keys`; QLineEdit is
// handed what the program's editor takes, and the clipboard put back.
Step PasteStep(const QString& text, QClipboard::Mode mode, const std::function<void(QWidget*)>& keys,
               const std::string& how) {
    const QString mapped = Pasted(text);
    return {how + " \"" + text.toStdString() + '"', mapped == text ? "" : "intake",
            [=](QWidget* w) {
                SetClipboard(mode, text);
                keys(w);
            },
            [=](QWidget* w) {
                if (!mapped.isEmpty() || text.isEmpty()) {
                    SetClipboard(mode, mapped);
                    keys(w);
                    SetClipboard(mode, text);
                    return;
                }
                // Nothing to see: nothing pasted, but the key offers the
                // selection as the primary one, as every key QLineEdit takes does.
                SetClipboard(mode, text);
                const auto* line = static_cast<QLineEdit*>(w);
                if (line->hasSelectedText()) SetClipboard(QClipboard::Selection, line->selectedText());
            }};
}

Step KeyStep(const std::string& name, int key, Qt::KeyboardModifiers modifiers, std::string_view kind = "") {
    const auto press = [key, modifiers](QWidget* w) { QTest::keyClick(w, static_cast<Qt::Key>(key), modifiers); };
    return {name, kind, press, press};
}

// A key that is an undo or a redo where the platform's keys make it one
// (Alt+Backspace and Alt+Shift+Backspace under the Windows keys), so that a
// difference in undo steps declared earlier is allowed after it too.
Step UndoKeyStep(const std::string& name, int key, Qt::KeyboardModifiers modifiers) {
    Step step = KeyStep(name, key, modifiers);
    const QKeySequence pressed(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
    step.undoes = QKeySequence::keyBindings(QKeySequence::Undo).contains(pressed) ||
                  QKeySequence::keyBindings(QKeySequence::Redo).contains(pressed);
    return step;
}

Step InputMethodStep(const StepSource& pick) {
    const QString commit = QString::fromUtf16(kTyped[pick(std::size(kTyped))]);
    const int start = static_cast<int>(pick(4)) - 2;
    const int length = static_cast<int>(pick(3));
    const QString preedit = pick(2) ? QString() : QStringLiteral(u"\u043A\u0430");
    QList<QInputMethodEvent::Attribute> attributes;
    std::string name = "input method";
    const bool replaces = pick(2);
    if (pick(3) == 0) {
        const int at = static_cast<int>(pick(6));
        const int selected = static_cast<int>(pick(5)) - 2;
        attributes.append({QInputMethodEvent::Selection, at, selected});
        name += " selecting " + std::to_string(at) + "+" + std::to_string(selected);
    }
    if (!preedit.isEmpty()) {
        attributes.append({QInputMethodEvent::Cursor, static_cast<int>(pick(3)), 1});
        name += " composing";
    }
    const auto send = [=](const QString& committed) {
        return [=](QWidget* w) {
            QInputMethodEvent event(preedit, attributes);
            if (replaces || !committed.isEmpty()) event.setCommitString(committed, replaces ? start : 0, replaces ? length : 0);
            QApplication::sendEvent(w, &event);
        };
    };
    const QString mapped = Typed(commit);
    name += " committing \"" + commit.toStdString() + '"';
    if (replaces) name += " over " + std::to_string(start) + "+" + std::to_string(length);
    const bool selects = attributes.size() > (preedit.isEmpty() ? 0 : 1);
    return {name, replaces ? "replacement" : mapped == commit ? "" : "intake", send(commit), send(mapped),
            !preedit.isEmpty(), selects ? "input method selection" : ""};
}

// A click or a drag aimed at caret positions; the x is found in each editor.
Step MouseStep(const StepSource& pick, int length) {
    const int at = static_cast<int>(pick(static_cast<size_t>(length) + 1));
    const int to = static_cast<int>(pick(static_cast<size_t>(length) + 1));
    const int past = 1 + static_cast<int>(pick(300));
    const size_t kind = pick(5);
    const auto aimed = [](auto xOf, auto then, int position) {
        return [=](QWidget* w) {
            const int x = xOf(w, position);
            if (x >= 0) then(w, x);
        };
    };
    const auto both = [&](auto then, int position) { return std::pair(aimed(XOfOurs, then, position), aimed(XOfTheirs, then, position)); };
    const auto click = [](Qt::KeyboardModifiers modifiers) {
        return [modifiers](QWidget* w, int x) {
            SendMouse(w, QEvent::MouseButtonPress, x, Qt::LeftButton, modifiers);
            SendMouse(w, QEvent::MouseButtonRelease, x, Qt::NoButton, modifiers);
        };
    };
    // A drag from `at` to a caret position or past an edge.
    const auto drag = [=](int target, int beyond) {
        return [=](auto xOf) {
            return [=](QWidget* w) {
                const int from = xOf(w, at);
                if (from < 0) return;
                const int x = beyond > 0 ? w->width() + beyond : beyond < 0 ? beyond : xOf(w, target);
                if (x == -1 && beyond == 0) return;
                SendMouse(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
                SendMouse(w, QEvent::MouseMove, x, Qt::LeftButton);
                SendMouse(w, QEvent::MouseButtonRelease, x, Qt::NoButton);
            };
        };
    };
    const std::string where = std::to_string(at);
    switch (kind) {
        case 0: { auto [o, t] = both(click(Qt::NoModifier), at); return {"click at " + where, "", o, t}; }
        case 1: { auto [o, t] = both(click(Qt::ShiftModifier), at); return {"Shift+click at " + where, "", o, t}; }
        case 2: {
            // The triple-click time runs out before the next step: QLineEdit's
            // runs on a timer that only expires while events are processed.
            // Sent directly, so the time starts before the wait does.
            const auto dclick = [](QWidget* w, int x) {
                SendMouse(w, QEvent::MouseButtonPress, x, Qt::LeftButton);
                SendMouse(w, QEvent::MouseButtonRelease, x, Qt::NoButton);
                SendMouse(w, QEvent::MouseButtonDblClick, x, Qt::LeftButton);
                SendMouse(w, QEvent::MouseButtonRelease, x, Qt::NoButton);
                QTest::qWait(2 * QApplication::doubleClickInterval());
                // qWait ends without a last look at the timers when the
                // process was kept from running past its end (a loaded
                // machine): the timer, overdue by now, runs here.
                QCoreApplication::processEvents();
            };
            auto [o, t] = both(dclick, at);
            return {"double-click at " + where, "words", o, t};
        }
        case 3: { auto d = drag(to, 0); return {"drag " + where + " to " + std::to_string(to), "", d(XOfOurs), d(XOfTheirs)}; }
        default: {
            const int beyond = pick(2) ? past : -past;
            auto d = drag(0, beyond);
            return {"drag " + where + " past the edge by " + std::to_string(beyond), "", d(XOfOurs), d(XOfTheirs)};
        }
    }
}

Step RandomStep(const StepSource& pick, int length) {
    using Key = QKeySequence;
    const auto standard = [](const std::string& name, Key::StandardKey key, std::string_view kind = "") {
        const auto press = [key](QWidget* w) { QTest::keySequence(w, Key(key)); };
        return Step{name, kind, press, press};
    };
    const auto ctrl = Qt::ControlModifier;
    const auto shift = Qt::ShiftModifier;
    const auto alt = Qt::AltModifier;
    const auto meta = Qt::MetaModifier;
    // A letter with a modifier that may type it: Alt, Meta, Ctrl+Alt (AltGr under Windows), Ctrl+Meta.
    const auto letterWith = [&](Qt::KeyboardModifiers modifiers, const std::string& name) {
        const int letter = Qt::Key_A + static_cast<int>(pick(26));
        return KeyStep(name + "+" + char('A' + (letter - Qt::Key_A)), letter, modifiers);
    };
    // An undo, then a move of the caret into the text, then a redo: the redo
    // puts back a change away from the caret.
    const auto redoElsewhere = [&](const std::string& name, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        const auto run = [key, modifiers](QWidget* w) {
            QTest::keySequence(w, Key(Key::Undo));
            QTest::keyClick(w, key, modifiers);
            QTest::keySequence(w, Key(Key::Redo));
        };
        Step step{"undo, " + name + ", redo", "", run, run};
        step.undoes = true;
        return step;
    };
    switch (pick(52)) {
        case 0: case 1: case 2: case 3: case 4: case 5: return TypeStep(QString::fromUtf16(kTyped[pick(std::size(kTyped))]));
        case 6: return KeyStep("Backspace", Qt::Key_Backspace, Qt::NoModifier);
        case 7: return KeyStep("Delete", Qt::Key_Delete, Qt::NoModifier);
        case 8: return KeyStep("Left", Qt::Key_Left, Qt::NoModifier);
        case 9: return KeyStep("Right", Qt::Key_Right, Qt::NoModifier);
        case 10: return KeyStep("Shift+Left", Qt::Key_Left, shift);
        case 11: return KeyStep("Shift+Right", Qt::Key_Right, shift);
        case 12: return KeyStep("Home", Qt::Key_Home, Qt::NoModifier);
        case 13: return KeyStep("Shift+End", Qt::Key_End, shift);
        case 14: return UndoKeyStep("Alt+Backspace", Qt::Key_Backspace, alt);
        case 15: return KeyStep("Shift+Backspace", Qt::Key_Backspace, shift);
        case 16: return KeyStep("Ctrl+A", Qt::Key_A, ctrl);
        case 17: case 18: { Step undo = standard("undo", Key::Undo); undo.undoes = true; return undo; }
        case 19: { Step redo = standard("redo", Key::Redo); redo.undoes = true; return redo; }
        case 20: return UndoKeyStep("Alt+Shift+Backspace", Qt::Key_Backspace, alt | shift);
        case 21: return standard("copy", Key::Copy);
        case 22: return KeyStep("Ctrl+Insert", Qt::Key_Insert, ctrl);
        case 23: return standard("cut", Key::Cut);
        case 24: return KeyStep("Shift+Delete", Qt::Key_Delete, shift);
        case 25: case 26: {
            const QString text = pick(8) ? QString::fromUtf16(kPasted[pick(std::size(kPasted))]) : QString(3000, u'4');
            return PasteStep(text, QClipboard::Clipboard, [](QWidget* w) { QTest::keySequence(w, Key(Key::Paste)); }, "paste");
        }
        case 27: return PasteStep(QString::fromUtf16(kPasted[pick(std::size(kPasted))]), QClipboard::Clipboard,
                                  [](QWidget* w) { QTest::keyClick(w, Qt::Key_Insert, shift); }, "Shift+Insert");
        case 28: return PasteStep(QString::fromUtf16(kPasted[pick(std::size(kPasted))]), QClipboard::Selection,
                                  [](QWidget* w) { QTest::keyClick(w, Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier); },
                                  "Ctrl+Shift+Insert");
        case 29: return KeyStep("Ctrl+U", Qt::Key_U, ctrl);
        case 30: return KeyStep("Ctrl+K", Qt::Key_K, ctrl);
        case 31: return KeyStep("Ctrl+E", Qt::Key_E, ctrl);
        case 32: return standard("Ctrl+Left", Key::MoveToPreviousWord, "words");
        case 33: return standard("Ctrl+Shift+Right", Key::SelectNextWord, "words");
        case 34: return standard("Ctrl+Backspace", Key::DeleteStartOfWord, "words");
        case 35: return standard("Ctrl+Delete", Key::DeleteEndOfWord, "words");
        case 36: case 37: return InputMethodStep(pick);
        case 38: return KeyStep("Ctrl+Home", Qt::Key_Home, ctrl, "document keys");
        case 39: return KeyStep("Ctrl+End", Qt::Key_End, ctrl, "document keys");
        case 40: return KeyStep("Ctrl+Shift+Home", Qt::Key_Home, ctrl | shift, "document keys");
        case 41: return KeyStep("Ctrl+Shift+End", Qt::Key_End, ctrl | shift, "document keys");
        case 42: return letterWith(alt, "Alt");
        case 43: return letterWith(meta, "Meta");
        case 44: return letterWith(ctrl | alt, "Ctrl+Alt");
        case 45: return letterWith(alt | shift, "Alt+Shift");
        case 46: return redoElsewhere("Home", Qt::Key_Home, Qt::NoModifier);
        case 47: return redoElsewhere("Left", Qt::Key_Left, Qt::NoModifier);
        default: return MouseStep(pick, length);
    }
}

// A starting text: short, with a tab, soft hyphens before letters, Cyrillic, or long.
std::string StartingText(const StepSource& pick) {
    static constexpr std::string_view kAlphabet = "15,.-E ";
    std::string text;
    switch (pick(6)) {
        case 0: return "\t12\t-5";
        case 1: return std::string(300, '\xAD') + "abc";
        case 2: return "\xEA\xEE\xE5\xF4 1,5";  // "коеф 1,5"
        case 3: return std::string(5000, '8') + " 9";
        default:
            for (size_t n = pick(9); n > 0; --n) text += kAlphabet[pick(kAlphabet.size())];
            return text;
    }
}

// Short, so that the wait after a double-click costs little.
constexpr int kDoubleClickInterval = 20;

}  // namespace

QString ToQStringOf(ui::LineEditor* editor) { return ToQString(editor->Text()); }

EditorPair::EditorPair() : ours_(new ui::LineEditor(&oursWindow_)), theirs_(new QLineEdit(&theirsWindow_)) {
    QApplication::setDoubleClickInterval(kDoubleClickInterval);
    // Each editor in a window of its own, so a click in one takes no focus
    // (and no selection) from the other.
    for (QWidget* editor : {static_cast<QWidget*>(ours_), static_cast<QWidget*>(theirs_)}) {
        editor->window()->resize(420, 44);
        editor->setGeometry(10, 10, 400, 24);
        editor->window()->show();
        (void)QTest::qWaitForWindowExposed(editor->window());
    }
}

std::string EditorPair::Run(const StepSource& pick, size_t steps) {
    const std::string text = StartingText(pick);
    const auto restart = [this](const std::string& start, int caret) {
        for (QWidget* editor : {static_cast<QWidget*>(ours_), static_cast<QWidget*>(theirs_)}) {
            QInputMethodEvent noComposition;  // a composition left open would take the next clicks
            QApplication::sendEvent(editor, &noComposition);
        }
        ours_->SetText(start);
        TextOf(ours_)->setCursorPosition(caret);
        theirs_->setText(ToQString(start));
        theirs_->setCursorPosition(caret);
    };
    restart(text, 0);
    QApplication::clipboard()->clear();
    std::string done = "\"" + (text.size() > 40 ? text.substr(0, 20) + "…" : text) + "\"";
    bool composing = false;       // an input method's composition is open
    std::string_view splitUndo;   // a step since the last restart split undo steps as declared
    for (size_t step = 0; step < steps; ++step) {
        ours_->repaint();  // QLineEdit scrolls as it paints: where a click lands depends on it
        theirs_->repaint();
        const Step action = RandomStep(pick, static_cast<int>(ours_->Text().size()));
        if (action.composes) composing = *action.composes;
        if (!action.splitsUndo.empty()) splitUndo = action.splitsUndo;
        done += ", " + action.name;
        const QString clipboard = Clipboard(QClipboard::Clipboard);
        const QString primary = Clipboard(QClipboard::Selection);
        action.ours(ours_);
        const State mine = OursOf(ours_);
        SetClipboard(QClipboard::Clipboard, clipboard);
        SetClipboard(QClipboard::Selection, primary);
        action.theirs(theirs_);
        const State reference = TheirsOf(theirs_);
        if (mine == reference) continue;
        const bool stale = theirs_->cursorPosition() > theirs_->text().size() ||
                           (theirs_->hasSelectedText() &&
                            (theirs_->selectionStart() < 0 || theirs_->selectionEnd() > theirs_->text().size()));
        const std::string_view kind = stale                                    ? "stale"
                                      : composing && action.kind.empty()       ? "composing"
                                      : action.undoes && !splitUndo.empty()    ? splitUndo
                                                                               : action.kind;
        if (kind.empty() || kind == "intake")
            return done + "\n  ours:      " + Describe(mine) + "\n  QLineEdit: " + Describe(reference);
        ++declared_[std::string(kind)];
        // Both go on from the program's text and caret, with fresh histories.
        restart(ours_->Text(), mine.caret);
        composing = false;
        splitUndo = {};
        SetClipboard(QClipboard::Clipboard, mine.clipboard);
        SetClipboard(QClipboard::Selection, mine.primary);
    }
    return {};
}

}  // namespace differential
