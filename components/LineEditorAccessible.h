#pragma once
// What a screen reader sees of a LineEditor, as it sees a QLineEdit: an
// editable text named by its owner, with the Text and EditableText
// interfaces (text, caret, selection, character boxes, edits). Text goes out
// by the ranges asked for, so a megabyte is never handed over whole; the
// value alone is an excerpt (see AccessibleText.h).

#include <QAccessibleWidget>

namespace ui {

class LineEditor;

class LineEditorAccessible : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
public:
    explicit LineEditorAccessible(LineEditor* editor);

    // Makes every LineEditor answer with this interface; once per process.
    static void Install();

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Text
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // EditableText
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    LineEditor* Editor() const;
    // The unit of `boundary` that holds position `at`: [*start, *end).
    void UnitAt(size_t at, QAccessible::TextBoundaryType boundary, size_t* start, size_t* end) const;
};

}  // namespace ui
