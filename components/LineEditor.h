#pragma once
// A single-line text editor for texts of any length. The whole text lives in
// a LineBuffer; drawing, hit-testing and scrolling only ever look at the few
// hundred characters that fit on screen around the caret, so a repaint, a
// keystroke or a caret blink costs the same for ten characters as for ten
// megabytes. It behaves as a line edit does: caret and selection by mouse and
// keys, clipboard, undo, the standard context menu; entering it from the
// keyboard selects its whole text, a mouse click selects nothing.

#include <QClipboard>
#include <QElapsedTimer>
#include <QPoint>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "components/LineBuffer.h"
#include "components/ShapedSlice.h"

class QMenu;
class QPainter;

namespace ui {

class LineEditor : public QWidget {
public:
    explicit LineEditor(QWidget* parent, bool framed = true);

    const std::string& Text() const { return buffer_.Text(); }
    // Replaces the text; it shows from its first character, the caret there.
    void SetText(std::string text);
    void SelectAll();

    // Runs after every change the user makes (not after SetText).
    void OnEdited(std::function<void()> edited) { edited_ = std::move(edited); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class LineEditorAccessible;

    // Runs one of the buffer's edits, then tells the owner and shows it.
    void Edit(const std::function<void()>& edit);
    void Moved();  // after the caret or the selection moved
    void MoveCaret(size_t to, bool extend);
    void EndComposition();
    size_t ContextStart() const;
    void TellScreenReaders();
    bool HandleStandardKey(QKeyEvent* event);
    void Copy() const;
    void Cut();
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);
    void CutRange(size_t from, size_t to);
    void OfferSelection() const;  // the X11 primary selection, where there is one
    QMenu* StandardMenu();

    // Geometry of the text line: where characters are drawn.
    QRect LineRect() const;
    size_t SliceLength() const;
    const ShapedSlice& Shown() const;    // the characters from the left edge, shaped
    void ShapeReaching(ShapedSlice& slice, size_t from, int width) const;
    void ShapeEndingAt(ShapedSlice& slice, size_t end, int width) const;
    int XOf(size_t position) const;      // a shown position's left edge
    size_t PositionAt(int x) const;      // the shown position nearest to x
    size_t ShownEnd() const;             // one past the last character that fits
    size_t FirstShownEndingAt(size_t end, int width) const;
    void KeepCaretInView();
    void DrawComposing(QPainter& painter, const QRect& contents, const QRect& line);
    void RestartBlinking();

    LineBuffer buffer_;
    bool framed_;
    size_t firstShown_ = 0;  // the character at the line's left edge
    bool caretOn_ = true;
    int blinkTimer_ = 0;
    QElapsedTimer sinceDoubleClick_;  // a click soon after a double-click at the same place selects all
    QPoint doubleClickAt_;
    QString preedit_;  // what the input method is composing
    qsizetype preeditCaret_ = 0;     // the caret's place in it
    bool preeditCaretShown_ = true;
    bool takingFocus_ = false;  // in focusInEvent, before Qt tells readers of the focus
    size_t toldCaret_ = 0;
    std::pair<size_t, size_t> toldSelection_{0, 0};
    mutable ShapedSlice shown_;
    mutable size_t shownRevision_ = 0;  // the buffer's revision shown_ was shaped from
    mutable int shownWidth_ = 0;        // the line's width it was shaped for
    std::function<void()> edited_;
};

}  // namespace ui
