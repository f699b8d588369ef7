#pragma once
// The window's report area: the worked report typeset as a textbook page,
// set afresh for the area's width, so it scrolls only down. Its text is
// selectable by mouse (whole report lines) and by keyboard (Shift with the
// arrows, Ctrl+A), and copies as the report's plain text (Ctrl+C).
//
// To a screen reader the area is a read-only document: the report in reading
// order with its mathematics in words (linalg/Spoken.h), a line of speech per
// report line and per matrix row. A caret moves through that text with the
// arrows (by character, by line), Ctrl with the arrows (by word), Home, End,
// Ctrl+Home and Ctrl+End, and the area keeps the caret's report line in view
// and framed; a selection made with Shift selects the report lines it covers.

#include <QAbstractScrollArea>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "companion/linalg/RationalText.h"
#include "companion/linalg/ReportModel.h"
#include "companion/typeset/ReportLayout.h"

class ReportView : public QAbstractScrollArea {
public:
    explicit ReportView(QWidget* parent);
    ~ReportView() override;

    void SetReport(std::vector<linalg::ReportLine> lines, const linalg::NumberStyle& style);
    void Clear();
    // The report as plain text, each line ending in "\n"; "" when empty.
    const QString& PlainText() const { return plain_; }
    QString SelectedText() const;
    // The report as a screen reader reads it, each spoken line ending in
    // "\n"; "" when empty. The caret is a place in it.
    const QString& ReadingText() const { return reading_; }
    int Caret() const { return caret_; }
    void MoveCaret(int place);
    // The selection as places in the reading text: whole report lines.
    std::pair<int, int> ReadingSelection() const;
    void SelectReading(int from, int to);
    // Where a place of the reading text is on the screen: its report line's rows.
    QRect ReadingRect(int place) const;
    int ReadingPlaceAt(QPoint viewportPoint) const;
    void ShowReadingPlace(int place);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void SetUp();
    qreal Margin() const;
    // The report line under a point of the viewport; -1 over an empty area.
    int LineAt(QPoint point) const;
    void Select(int anchor, int cursor);
    void CopySelection() const;
    // The report line a place of the reading text belongs to; -1 with no report.
    int ReportLineOfReading(int place) const;
    // The rows a report line is set in, in the viewport's coordinates.
    QRectF LineBox(int line) const;
    void TellCaret() const;

    const typeset::Faces faces_;
    std::vector<linalg::ReportLine> lines_;
    std::optional<linalg::NumberStyle> style_;
    std::unique_ptr<typeset::ReportLayout> layout_;
    qreal laidOutWidth_ = -1;
    QString plain_;
    std::vector<int> lineStarts_;  // where each report line's text begins in plain_, and its end
    int anchor_ = 0, cursor_ = 0;  // the selection, as places in plain_
    int anchorLine_ = -1;          // the line a mouse selection began on
    QString reading_;
    std::vector<int> readingStarts_;  // where each report line's speech begins in reading_, and its end
    int caret_ = 0;                   // a place in reading_
};
