#include "components/LineEditor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "components/LineEditorAccessible.h"
#include "components/LineEditorIntake.h"
#include "components/QtText.h"

namespace ui {
namespace {

// The gaps a line edit keeps between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
constexpr int kCaretWidth = 1;
// No line is wider than this many characters, whatever its width in pixels;
// it bounds every walk over the shown characters.
constexpr size_t kMostShown = 2048;
// What an input method sees of the text: all of it up to this length, else
// this much on either side of the caret.
constexpr size_t kSurroundingContext = 1 << 16;

QStyleOptionFrame PanelOption(const QWidget* widget, bool framed) {
    QStyleOptionFrame panel;
    panel.initFrom(widget);
    panel.rect = widget->rect();
    panel.lineWidth = framed ? widget->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, widget) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    return panel;
}

// Texts of the standard context menu, with Qt's own translations.
QString MenuText(const char* text, QKeySequence::StandardKey key = QKeySequence::UnknownKey) {
    QString shown = QCoreApplication::translate("QLineEdit", text);
    if (key != QKeySequence::UnknownKey) shown += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return shown;
}

// A key that types, as QLineEdit takes one: a printable text or a private
// character, unless Ctrl (alone or with Shift) makes the key a command;
// Alt, Meta and Ctrl+Alt (AltGr under Windows) with a letter type where no
// shortcut (a button's mnemonic) took the key first. A format character
// types with any modifier (the soft hyphen does, which the code page has;
// Ctrl+Shift gives the zero-width joiners under Windows). What the text
// becomes is LineEditorIntake's business.
bool TypesText(const QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const char32_t first = text.toUcs4().value(0);
    if (QChar::category(first) == QChar::Other_Format) return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
    return QChar::isPrint(first) || QChar::category(first) == QChar::Other_PrivateUse;
}

// A typing key the editor keeps from the window's shortcuts: one with no
// command modifier, as QLineEdit keeps them; with Alt or Meta a shortcut wins.
bool TypesPlainText(const QKeyEvent* event) {
    const Qt::KeyboardModifiers command = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return TypesText(event) && !(event->modifiers() & command);
}

// The keys of the desktop's X11 edits, as Qt's platform themes there bind
// them (the GNOME, GTK and generic Unix themes alike): Ctrl+Shift+Insert
// pastes the primary selection, Left and Right end a selection at its edge.
// The offscreen platform and Windows bind the Windows keys instead.
bool X11Keys() {
    const QList<QKeySequence> paste = QKeySequence::keyBindings(QKeySequence::Paste);
    return paste.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Insert));
}

// The standard keys the editor acts on, which win over the window's shortcuts.
constexpr QKeySequence::StandardKey kEditingKeys[] = {
    QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo,
    QKeySequence::SelectAll, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine, QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextWord,
};

}  // namespace

LineEditor::LineEditor(QWidget* parent, bool framed) : QWidget(parent), framed_(framed) {
    LineEditorAccessible::Install();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LineEditor::SetText(std::string text) {
    if (QAccessible::isActive()) {  // a result shown is read out as a typed text is
        QAccessibleTextRemoveEvent removed(this, 0, ToQString(buffer_.Text()));
        QAccessible::updateAccessibility(&removed);
        QAccessibleTextInsertEvent inserted(this, 0, ToQString(text));
        QAccessible::updateAccessibility(&inserted);
    }
    buffer_.SetText(std::move(text));
    firstShown_ = 0;
    update();
}

void LineEditor::SelectAll() {
    EndComposition();
    buffer_.SelectAll();
    Moved();
}

QSize LineEditor::sizeHint() const {
    ensurePolished();
    const QFontMetrics metrics(font());
    const int height = std::max(metrics.height(), 14) + 2 * kVerticalMargin;
    const int width = metrics.horizontalAdvance(u'x') * 17 + 2 * kHorizontalMargin;
    const QStyleOptionFrame panel = PanelOption(this, framed_);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, QSize(width, height), this);
}

QSize LineEditor::minimumSizeHint() const {
    const QSize hint = sizeHint();
    return {hint.height(), hint.height()};
}

// ---- Geometry of the shown characters ----

QRect LineEditor::LineRect() const {
    const QStyleOptionFrame panel = PanelOption(this, framed_);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = fontMetrics().height();
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents.x() + kHorizontalMargin, top, contents.width() - 2 * kHorizontalMargin, height};
}

// How many characters from the left edge are shaped: as many as fill the
// line with characters two pixels wide, the narrowest the window fonts have.
size_t LineEditor::SliceLength() const {
    return std::min(kMostShown, static_cast<size_t>(std::max(LineRect().width(), 0)) / 2 + 2);
}

// The shown characters reach past the line's right edge: characters of no
// width (soft hyphens) fill nothing, so the slice grows until they do.
const ShapedSlice& LineEditor::Shown() const {
    const int width = LineRect().width();
    if (shown_.Holds(firstShown_, shown_.To(), font()) && shownRevision_ == buffer_.Revision() && shownWidth_ == width)
        return shown_;
    ShapeReaching(shown_, firstShown_, width);
    shownRevision_ = buffer_.Revision();
    shownWidth_ = width;
    return shown_;
}

// Shapes the text from `from` on, at least `width` pixels of it where the
// text is that long, and never more than kMostShown characters.
void LineEditor::ShapeReaching(ShapedSlice& slice, size_t from, int width) const {
    size_t length = SliceLength();
    for (;;) {
        const size_t to = std::min(buffer_.Length(), from + length);
        slice.Shape(buffer_.Text(), from, to, font());
        if (to == buffer_.Length() || length >= kMostShown || slice.XOf(to) > width) return;
        length = std::min(2 * length, kMostShown);
    }
}

// Shapes the text that ends at `end`, at least `width` pixels of it where
// there is that much, and never more than kMostShown characters.
void LineEditor::ShapeEndingAt(ShapedSlice& slice, size_t end, int width) const {
    size_t length = SliceLength();
    for (;;) {
        const size_t from = end - std::min(end, length);
        slice.Shape(buffer_.Text(), from, end, font());
        if (from == 0 || length >= kMostShown || slice.XOf(end) > width) return;
        length = std::min(2 * length, kMostShown);
    }
}

int LineEditor::XOf(size_t position) const { return LineRect().left() + qRound(Shown().XOf(position)); }

size_t LineEditor::ShownEnd() const { return Shown().EndBefore(LineRect().width()); }

size_t LineEditor::PositionAt(int x) const {
    return std::min(Shown().PositionAt(x - LineRect().left()), ShownEnd());
}

// The first character to show for the text before `end` to fill the line's
// `width` and end at its right edge.
size_t LineEditor::FirstShownEndingAt(size_t end, int width) const {
    ShapedSlice before;
    ShapeEndingAt(before, end, width);
    const qreal right = before.XOf(end);
    size_t first = before.PositionAt(right - width);
    while (first < end && right - before.XOf(first) > width) ++first;
    while (first > before.From() && right - before.XOf(first - 1) <= width) --first;
    return first;
}

// Scrolls as little as possible to show the caret, and never leaves room at
// the right that earlier characters could fill.
void LineEditor::KeepCaretInView() {
    const int width = LineRect().width() - kCaretWidth;
    const size_t caret = buffer_.Caret();
    if (caret < firstShown_) firstShown_ = caret;
    if (caret > Shown().To() || Shown().XOf(caret) > width)
        firstShown_ = FirstShownEndingAt(caret, width);
    const ShapedSlice& shown = Shown();
    if (firstShown_ > 0 && shown.To() == buffer_.Length() && shown.XOf(shown.To()) <= width)
        firstShown_ = FirstShownEndingAt(buffer_.Length(), width);
}

// ---- Drawing ----

void LineEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QStyleOptionFrame panel = PanelOption(this, framed_);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    const QRect line = LineRect();
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    const size_t caret = buffer_.Caret();
    const bool caretShown = caret >= firstShown_ && caret <= ShownEnd();
    if (!preedit_.isEmpty() && caretShown) return DrawComposing(painter, contents, line);
    Shown().Draw(painter, QPointF(line.left(), line.top()), buffer_.SelectionStart(), buffer_.SelectionEnd(),
                 palette());
    if (hasFocus() && caretOn_ && caretShown)
        painter.fillRect(QRect(XOf(caret), line.top(), kCaretWidth, line.height()), palette().color(QPalette::Text));
}

// What an input method is composing (a dead key, a compose sequence, an
// IME's syllable) is drawn inline at the caret, underlined, the text after
// it moved aside, with the caret where the input method puts it, until it is
// committed or dropped. (A composition begins by removing the selection.)
void LineEditor::DrawComposing(QPainter& painter, const QRect& contents, const QRect& line) {
    const int x = XOf(buffer_.Caret());
    QFont underlined = font();
    underlined.setUnderline(true);
    const QFontMetrics metrics(underlined);
    const int width = metrics.horizontalAdvance(preedit_);
    const QPointF origin(line.left(), line.top());
    painter.setClipRect(contents.intersected(QRect(contents.left(), contents.top(), x - contents.left(), contents.height())));
    Shown().Draw(painter, origin, 0, 0, palette());
    painter.setClipRect(contents.intersected(QRect(x + width, contents.top(), contents.width(), contents.height())));
    Shown().Draw(painter, origin + QPointF(width, 0), 0, 0, palette());
    painter.setClipRect(contents);
    painter.setFont(underlined);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(x, line.top() + metrics.ascent(), preedit_);
    if (hasFocus() && preeditCaretShown_) {
        const int caretX = x + metrics.horizontalAdvance(preedit_.left(preeditCaret_));
        painter.fillRect(QRect(caretX, line.top(), kCaretWidth, line.height()), palette().color(QPalette::Text));
    }
}

void LineEditor::RestartBlinking() {
    caretOn_ = true;
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = 0;
    const int flashTime = QApplication::cursorFlashTime();
    if (hasFocus() && flashTime > 0) blinkTimer_ = startTimer(flashTime / 2);
}

void LineEditor::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blinkTimer_) return QWidget::timerEvent(event);
    caretOn_ = !caretOn_;
    const QRect line = LineRect();
    update(QRect(XOf(std::max(buffer_.Caret(), firstShown_)), line.top(), kCaretWidth, line.height()));
}

void LineEditor::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepCaretInView();
}

// ---- Editing ----

void LineEditor::Edit(const std::function<void()>& edit) {
    const size_t revision = buffer_.Revision();
    buffer_.Follow(QAccessible::isActive());
    edit();
    for (const LineBuffer::Change& change : buffer_.TakeChanges()) {
        const int position = static_cast<int>(change.position);
        if (!change.removed.empty()) {
            QAccessibleTextRemoveEvent removed(this, position, ToQString(change.removed));
            QAccessible::updateAccessibility(&removed);
        }
        if (!change.inserted.empty()) {
            QAccessibleTextInsertEvent inserted(this, position, ToQString(change.inserted));
            QAccessible::updateAccessibility(&inserted);
        }
    }
    buffer_.Follow(false);
    Moved();
    if (edited_ && buffer_.Revision() != revision) edited_();
}

void LineEditor::Moved() {
    KeepCaretInView();
    RestartBlinking();
    update();
    TellScreenReaders();
    updateMicroFocus();  // the input method's candidate window follows the caret
}

// A move of the caret by key or mouse ends a composition first, as in
// QLineEdit: the input method commits it, or, where none answers, it is
// dropped.
void LineEditor::MoveCaret(size_t to, bool extend) {
    EndComposition();
    buffer_.MoveCaret(to, extend);
    Moved();
}

void LineEditor::EndComposition() {
    if (preedit_.isEmpty()) return;
    QGuiApplication::inputMethod()->commit();
    preedit_.clear();
    update();
}

// The caret and the selection as screen readers last heard of them. No
// selection is one state wherever the caret is, so typing, which moves an
// empty selection along, tells of the caret alone; a selection's event
// carries the caret, so while there is a selection no caret event is sent,
// as QLineEdit does. Only the editor with the focus tells of them, and not
// while it takes the focus: a reader learns both with the focus event, which
// Qt sends after focusInEvent, and a caret event before it makes a reader
// (Orca) move there silently and then take the focus event as old news,
// leaving the field's name unsaid.
void LineEditor::TellScreenReaders() {
    const size_t caret = buffer_.Caret();
    const size_t start = buffer_.HasSelection() ? buffer_.SelectionStart() : 0;
    const size_t end = buffer_.HasSelection() ? buffer_.SelectionEnd() : 0;
    const bool heard = QAccessible::isActive() && hasFocus() && !takingFocus_;
    if (start != toldSelection_.first || end != toldSelection_.second) {
        toldSelection_ = {start, end};
        if (heard) {
            QAccessibleTextSelectionEvent selected(this, static_cast<int>(start), static_cast<int>(end));
            selected.setCursorPosition(static_cast<int>(caret));
            QAccessible::updateAccessibility(&selected);
        }
    }
    if (caret != toldCaret_) {
        toldCaret_ = caret;
        if (heard && !buffer_.HasSelection()) {
            QAccessibleTextCursorEvent moved(this, static_cast<int>(caret));
            QAccessible::updateAccessibility(&moved);
        }
    }
}

void LineEditor::Copy() const {
    if (buffer_.HasSelection()) QApplication::clipboard()->setText(ToQString(buffer_.Selected()));
}

void LineEditor::OfferSelection() const {
    QClipboard* clipboard = QApplication::clipboard();
    if (buffer_.HasSelection() && clipboard->supportsSelection())
        clipboard->setText(ToQString(buffer_.Selected()), QClipboard::Selection);
}

void LineEditor::Cut() {
    if (!buffer_.HasSelection()) return;
    Copy();
    Edit([this] { buffer_.DeleteSelection(); });
}

// A paste that brings nothing to see (a text that starts with a line break,
// or holds only format characters) leaves the field as it was; an empty
// clipboard removes the selection, as in QLineEdit.
void LineEditor::Paste(QClipboard::Mode mode) {
    const QString clipboard = QApplication::clipboard()->text(mode);
    const std::string pasted = PastedText(clipboard);
    if (pasted.empty() && !clipboard.isEmpty()) return;
    if (!pasted.empty() || buffer_.HasSelection()) Edit([&] { buffer_.Paste(pasted); });
}

// Cuts from `from` to the caret's other side: the kill keys of X11's edits.
void LineEditor::CutRange(size_t from, size_t to) {
    buffer_.MoveCaret(from, false);
    buffer_.MoveCaret(to, true);
    Cut();
}

bool LineEditor::HandleStandardKey(QKeyEvent* event) {
    using Key = QKeySequence;
    LineBuffer& b = buffer_;
    const auto move = [&](size_t to, bool extend) { MoveCaret(to, extend); };
    // A step left or right goes from the caret, a selection or not, under the
    // Windows keys; under X11's it ends the selection at its edge.
    const bool toEdge = b.HasSelection() && X11Keys();
    const size_t left = b.Caret() > 0 ? b.Caret() - 1 : 0;
    const size_t right = b.Caret() + 1;
    if (event->matches(Key::MoveToPreviousChar)) move(toEdge ? b.SelectionStart() : left, false);
    else if (event->matches(Key::MoveToNextChar)) move(toEdge ? b.SelectionEnd() : right, false);
    else if (event->matches(Key::SelectPreviousChar)) move(left, true);
    else if (event->matches(Key::SelectNextChar)) move(right, true);
    else if (event->matches(Key::MoveToPreviousWord)) move(b.WordStartBefore(b.Caret()), false);
    else if (event->matches(Key::MoveToNextWord)) move(b.WordStartAfter(b.Caret()), false);
    else if (event->matches(Key::SelectPreviousWord)) move(b.WordStartBefore(b.Caret()), true);
    else if (event->matches(Key::SelectNextWord)) move(b.WordStartAfter(b.Caret()), true);
    else if (event->matches(Key::MoveToStartOfLine) || event->matches(Key::MoveToStartOfBlock) ||
             event->matches(Key::MoveToStartOfDocument))
        move(0, false);
    else if (event->matches(Key::MoveToEndOfLine) || event->matches(Key::MoveToEndOfBlock) ||
             event->matches(Key::MoveToEndOfDocument))
        move(b.Length(), false);
    else if (event->matches(Key::SelectStartOfLine) || event->matches(Key::SelectStartOfBlock) ||
             event->matches(Key::SelectStartOfDocument))
        move(0, true);
    else if (event->matches(Key::SelectEndOfLine) || event->matches(Key::SelectEndOfBlock) ||
             event->matches(Key::SelectEndOfDocument))
        move(b.Length(), true);
    else if (event->matches(Key::SelectAll)) SelectAll();
    else if (event->matches(Key::Copy)) Copy();
    else if (event->matches(Key::Cut)) Cut();
    else if (event->matches(Key::Paste))
        Paste(event->key() == Qt::Key_Insert && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                  ? QClipboard::Selection
                  : QClipboard::Clipboard);
    else if (event->matches(Key::DeleteEndOfLine)) CutRange(b.Caret(), b.Length());
    else if (event->matches(Key::DeleteCompleteLine)) CutRange(0, b.Length());
    else if (event->matches(Key::Undo)) Edit([&] { b.Undo(); });
    else if (event->matches(Key::Redo)) Edit([&] { b.Redo(); });
    else if (event->matches(Key::Delete)) Edit([&] { b.DeleteForward(); });
    else if (event->matches(Key::DeleteStartOfWord))
        Edit([&] {
            if (!b.HasSelection()) b.MoveCaret(b.WordStartBefore(b.Caret()), true);
            b.DeleteSelection();
        });
    else if (event->matches(Key::DeleteEndOfWord))
        Edit([&] {
            if (!b.HasSelection()) b.MoveCaret(b.WordStartAfter(b.Caret()), true);
            b.DeleteSelection();
        });
    // Backspace with any modifier but Ctrl (Alt+Backspace on X11) is Backspace.
    else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier))
        Edit([&] { b.DeleteBackward(); });
    else
        return false;
    return true;
}

void LineEditor::keyPressEvent(QKeyEvent* event) {
    if (HandleStandardKey(event)) {
        OfferSelection();  // a selection made by keys is the primary selection too, as one made by the mouse
        return event->accept();
    }
    if (TypesText(event)) {
        const std::string typed = TypedText(event->text());
        if (!typed.empty()) Edit([&] { buffer_.Insert(typed); });
        return event->accept();
    }
    event->ignore();  // Enter, Escape, Tab and the rest belong to the window
}

bool LineEditor::event(QEvent* event) {
    // The editor's own keys win over the window's shortcuts while it has the focus.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool ours = TypesPlainText(key) || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete ||
                          key->key() == Qt::Key_Home || key->key() == Qt::Key_End || key->key() == Qt::Key_Left ||
                          key->key() == Qt::Key_Right ||
                          std::any_of(std::begin(kEditingKeys), std::end(kEditingKeys),
                                      [key](QKeySequence::StandardKey standard) { return key->matches(standard); });
        if (ours) event->accept();
    }
    return QWidget::event(event);
}

// As QLineEdit takes an input method's event: any input (a composition that
// begins or changes too) first removes the selection; then the commit and
// its replacement; then a selection the input method asks for, counted from
// the start of the text it was told of; then the composition and its caret.
void LineEditor::inputMethodEvent(QInputMethodEvent* event) {
    const size_t told = ContextStart();
    const std::string committed = TypedText(event->commitString());  // a commit of nothing the code page shows is none
    const bool commits = !committed.empty() || event->replacementLength() > 0;
    if (commits || event->preeditString() != preedit_) {
        Edit([&] {
            buffer_.DeleteSelection();
            if (commits) buffer_.ReplaceAroundCaret(event->replacementStart(), event->replacementLength(), committed);
        });
    }
    preedit_ = event->preeditString();
    preeditCaret_ = preedit_.size();
    preeditCaretShown_ = true;
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Selection) {
            const auto at = [&](long offset) { return static_cast<size_t>(std::max(0L, static_cast<long>(told) + offset)); };
            buffer_.MoveCaret(at(attribute.start), false);
            buffer_.MoveCaret(at(attribute.start + attribute.length), attribute.length != 0);
            Moved();
        } else if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCaret_ = std::clamp<qsizetype>(attribute.start, 0, preedit_.size());
            preeditCaretShown_ = attribute.length != 0;
        }
    }
    updateMicroFocus();
    update();
    event->accept();
}

// Where the text an input method is told of begins.
size_t LineEditor::ContextStart() const {
    const size_t caret = buffer_.Caret();
    return buffer_.Length() <= 2 * kSurroundingContext || caret <= kSurroundingContext ? 0 : caret - kSurroundingContext;
}

QVariant LineEditor::inputMethodQuery(Qt::InputMethodQuery query) const {
    const size_t caret = buffer_.Caret();
    const size_t from = ContextStart();
    switch (query) {
        case Qt::ImEnabled:
            return true;
        case Qt::ImCursorRectangle: {
            const QRect line = LineRect();
            return QRect(XOf(std::max(caret, firstShown_)), line.top(), kCaretWidth, line.height());
        }
        case Qt::ImFont:
            return font();
        case Qt::ImSurroundingText:
            return ToQString(std::string_view(buffer_.Text()).substr(from, 2 * kSurroundingContext));
        case Qt::ImCursorPosition:
            return static_cast<int>(caret - from);
        case Qt::ImAnchorPosition:
            return static_cast<int>(std::clamp(buffer_.Anchor(), from, from + 2 * kSurroundingContext) - from);
        case Qt::ImCurrentSelection:
            return ToQString(buffer_.Selected().substr(0, 2 * kSurroundingContext));
        default:
            return QWidget::inputMethodQuery(query);
    }
}

// ---- Mouse and focus ----

void LineEditor::mousePressEvent(QMouseEvent* event) {
    // The middle button places the caret too: its release pastes there.
    if (event->button() != Qt::LeftButton && event->button() != Qt::MiddleButton)
        return QWidget::mousePressEvent(event);
    const bool tripleClick = sinceDoubleClick_.isValid() &&
                             sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
                             (event->position().toPoint() - doubleClickAt_).manhattanLength() <
                                 QApplication::startDragDistance();
    // As in QLineEdit, every click there until the interval ends selects all.
    if (tripleClick) return SelectAll();
    MoveCaret(PositionAt(event->position().toPoint().x()), event->modifiers() & Qt::ShiftModifier);
}

// A drag past an edge reaches as far into the hidden text as the pointer is
// past the edge, as QLineEdit's does, so a fast drag selects fast.
void LineEditor::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const int x = event->position().toPoint().x();
    const QRect line = LineRect();
    ShapedSlice reached;
    size_t to = PositionAt(x);
    if (x > line.right()) {
        ShapeReaching(reached, firstShown_, x - line.left());
        to = reached.PositionAt(x - line.left());
    } else if (x < line.left() && firstShown_ > 0) {
        ShapeEndingAt(reached, firstShown_, line.left() - x);
        to = reached.PositionAt(reached.XOf(firstShown_) - (line.left() - x));
    }
    MoveCaret(to, true);
}

void LineEditor::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    EndComposition();
    buffer_.SelectWordAt(PositionAt(event->position().toPoint().x()));
    sinceDoubleClick_.start();
    doubleClickAt_ = event->position().toPoint();
    Moved();
}

// As Qt's line edit on X11: what the mouse selected becomes the primary
// selection, and a middle click pastes it.
void LineEditor::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) OfferSelection();
    else if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        MoveCaret(buffer_.Caret(), false);
        Paste(QClipboard::Selection);
    } else
        QWidget::mouseReleaseEvent(event);
}

void LineEditor::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool byKeyboard =
        reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
    if (byKeyboard && !buffer_.HasSelection()) buffer_.SelectAll();
    else if (reason == Qt::MouseFocusReason) buffer_.MoveCaret(buffer_.Caret(), false);
    takingFocus_ = true;
    Moved();
    takingFocus_ = false;
    QWidget::focusInEvent(event);
}

void LineEditor::focusOutEvent(QFocusEvent* event) {
    preedit_.clear();
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) buffer_.MoveCaret(buffer_.Caret(), false);
    if (blinkTimer_) killTimer(blinkTimer_);
    blinkTimer_ = 0;
    update();
    QWidget::focusOutEvent(event);
}

// ---- The standard context menu ----

QMenu* LineEditor::StandardMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool selection = buffer_.HasSelection();
    const auto add = [&](const char* text, QKeySequence::StandardKey key, bool enabled, auto run) {
        QAction* action = menu->addAction(MenuText(text, key));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, run);
    };
    add("&Undo", QKeySequence::Undo, buffer_.CanUndo(), [this] { Edit([this] { buffer_.Undo(); }); });
    add("&Redo", QKeySequence::Redo, buffer_.CanRedo(), [this] { Edit([this] { buffer_.Redo(); }); });
    menu->addSeparator();
    add("Cu&t", QKeySequence::Cut, selection, [this] { Cut(); });
    add("&Copy", QKeySequence::Copy, selection, [this] { Copy(); });
    add("&Paste", QKeySequence::Paste, !QApplication::clipboard()->text().isEmpty(), [this] { Paste(); });
    add("Delete", QKeySequence::UnknownKey, selection, [this] { Edit([this] { buffer_.DeleteSelection(); }); });
    menu->addSeparator();
    add("Select All", QKeySequence::SelectAll, buffer_.Length() > 0 && buffer_.Selected().size() < buffer_.Length(),
        [this] { SelectAll(); });
    return menu;
}

void LineEditor::contextMenuEvent(QContextMenuEvent* event) {
    StandardMenu()->popup(event->globalPos());
    event->accept();
}

}  // namespace ui
