#pragma once
// The window's report area: the worked report typeset as a textbook page,
// set afresh for the area's width, so it scrolls only down. Its text is
// selectable by mouse (whole report lines) and by keyboard (Shift with the
// arrows, Ctrl+A), and copies as the report's plain text (Ctrl+C); a screen
// reader reads that plain text as the area's value.

#include <QAbstractScrollArea>
#include <memory>
#include <optional>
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
    // Where a report line is set, in the viewport's coordinates: the rows it
    // takes; empty for a line out of range.
    QRectF LineRect(int line) const;
    int LineCount() const { return static_cast<int>(lines_.size()); }

protected:
    void paintEvent(QPaintEvent* event) override;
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

    const typeset::Faces faces_;
    std::vector<linalg::ReportLine> lines_;
    std::optional<linalg::NumberStyle> style_;
    std::unique_ptr<typeset::ReportLayout> layout_;
    qreal laidOutWidth_ = -1;
    QString plain_;
    std::vector<int> lineStarts_;  // where each report line's text begins in plain_, and its end
    int anchor_ = 0, cursor_ = 0;  // the selection, as places in plain_
    int anchorLine_ = -1;          // the line a mouse selection began on
};
