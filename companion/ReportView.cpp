#include "companion/ReportView.h"

#include <QAccessibleWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "companion/linalg/Render.h"
#include "companion/typeset/ReportLayout.h"
#include "components/DisplayScale.h"

namespace {

// Text of a size that reads like the window's own, on a scaled desktop grown by the scale.
constexpr int kReportTextHeight = 14;
constexpr int kMarginPixels = 6;

// Screen readers get the plain text as the area's value; Qt's own interface
// for a scroll area has no text.
class AccessibleReport : public QAccessibleWidget {
public:
    explicit AccessibleReport(ReportView* view) : QAccessibleWidget(view, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return static_cast<const ReportView*>(widget())->PlainText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AccessibleReportFactory(const QString&, QObject* object) {
    auto* view = dynamic_cast<ReportView*>(object);
    return view ? new AccessibleReport(view) : nullptr;
}

}  // namespace

ReportView::ReportView(QWidget* parent)
    : QAbstractScrollArea(parent), faces_(typeset::ReportFaces(ui::ScaledToDisplay(kReportTextHeight))) {
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleReportFactory);
        return true;
    }();
    (void)installed;
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setFont(faces_.regular);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
}

ReportView::~ReportView() = default;

void ReportView::SetReport(std::vector<linalg::ReportLine> lines, const linalg::NumberStyle& style) {
    lines_ = std::move(lines);
    style_ = style;
    plain_.clear();
    lineStarts_.assign(1, 0);
    for (const linalg::ReportLine& line : lines_) {
        plain_ += QString::fromStdString(linalg::RenderPlainText({line}, style));
        lineStarts_.push_back(static_cast<int>(plain_.size()));
    }
    anchor_ = cursor_ = 0;
    laidOutWidth_ = -1;
    SetUp();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

void ReportView::Clear() {
    lines_.clear();
    style_.reset();
    plain_.clear();
    lineStarts_.assign(1, 0);
    anchor_ = cursor_ = 0;
    layout_.reset();
    laidOutWidth_ = -1;
    SetUp();
    viewport()->update();
}

qreal ReportView::Margin() const { return ui::ScaledToDisplay(kMarginPixels); }

// Sets the report for the viewport's width, once per width.
void ReportView::SetUp() {
    const qreal width = std::max<qreal>(viewport()->width() - 2 * Margin(), 1);
    if (style_ && width != laidOutWidth_) {
        layout_ = std::make_unique<typeset::ReportLayout>(lines_, *style_, faces_,
                                                          width);
        laidOutWidth_ = width;
    }
    const int height = layout_ ? qCeil(layout_->Height() + 2 * Margin()) : 0;
    verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(QFontMetrics(font()).lineSpacing());
}

void ReportView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    SetUp();
}

void ReportView::paintEvent(QPaintEvent* event) {
    if (!layout_) return;
    QPainter painter(viewport());
    const QPointF origin(Margin(), Margin() - verticalScrollBar()->value());
    const QRectF visible = QRectF(event->rect()).translated(-origin);
    const int from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
    for (const typeset::Row& row : layout_->Rows()) {
        if (row.Bottom() < visible.top() || row.top > visible.bottom()) continue;
        const bool selected = from < to && lineStarts_[row.line] < to && lineStarts_[row.line + 1] > from;
        if (selected)
            painter.fillRect(QRectF(0, origin.y() + row.top, viewport()->width(), row.box.Height()),
                             palette().brush(QPalette::Highlight));
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        row.box.Paint(painter, origin + QPointF(row.left, row.top + row.box.ascent));
    }
}

QString ReportView::SelectedText() const {
    const int from = std::min(anchor_, cursor_), to = std::max(anchor_, cursor_);
    return plain_.mid(from, to - from);
}

void ReportView::Select(int anchor, int cursor) {
    const int length = static_cast<int>(plain_.size());
    anchor_ = std::clamp(anchor, 0, length);
    cursor_ = std::clamp(cursor, 0, length);
    viewport()->update();
}

void ReportView::CopySelection() const {
    if (anchor_ != cursor_) QGuiApplication::clipboard()->setText(SelectedText());
}

void ReportView::keyPressEvent(QKeyEvent* event) {
    const int length = static_cast<int>(plain_.size());
    if (event == QKeySequence::Copy) {
        CopySelection();
    } else if (event == QKeySequence::SelectAll) {
        Select(0, length);
    } else if (event == QKeySequence::MoveToStartOfDocument || event == QKeySequence::MoveToEndOfDocument) {
        const bool end = event == QKeySequence::MoveToEndOfDocument;
        Select(end ? length : 0, end ? length : 0);
        verticalScrollBar()->setValue(end ? verticalScrollBar()->maximum() : 0);
    } else if (event == QKeySequence::SelectNextChar || event == QKeySequence::SelectPreviousChar) {
        Select(anchor_, cursor_ + (event == QKeySequence::SelectNextChar ? 1 : -1));
    } else if (event == QKeySequence::SelectNextLine) {
        const int end = plain_.indexOf(QLatin1Char('\n'), cursor_);
        Select(anchor_, end < 0 ? length : end + 1);
    } else if (event == QKeySequence::SelectPreviousLine) {
        Select(anchor_, cursor_ < 2 ? 0 : plain_.lastIndexOf(QLatin1Char('\n'), cursor_ - 2) + 1);
    } else {
        // Up, Down, Page Up and Page Down scroll, as in any read-only area;
        // other keys (Enter, Tab) are the window's.
        QAbstractScrollArea::keyPressEvent(event);
    }
}

QRectF ReportView::LineRect(int line) const {
    QRectF rect;
    if (!layout_) return rect;
    const QPointF origin(Margin(), Margin() - verticalScrollBar()->value());
    for (const typeset::Row& row : layout_->Rows())
        if (row.line == line)
            rect |= QRectF(origin + QPointF(row.left, row.top), QSizeF(row.box.width, row.box.Height()));
    return rect;
}

int ReportView::LineAt(QPoint point) const {
    if (!layout_) return -1;
    const int row = layout_->RowAt(point.y() - Margin() + verticalScrollBar()->value());
    return row < 0 ? -1 : layout_->Rows()[row].line;
}

void ReportView::mousePressEvent(QMouseEvent* event) {
    anchorLine_ = event->button() == Qt::LeftButton ? LineAt(event->position().toPoint()) : -1;
    if (anchorLine_ < 0) return QAbstractScrollArea::mousePressEvent(event);
    Select(lineStarts_[anchorLine_], lineStarts_[anchorLine_ + 1]);
}

void ReportView::mouseMoveEvent(QMouseEvent* event) {
    const int line = LineAt(event->position().toPoint());
    if (!(event->buttons() & Qt::LeftButton) || anchorLine_ < 0 || line < 0) return;
    // Whole lines from the one pressed on to the one under the mouse.
    if (line >= anchorLine_)
        Select(lineStarts_[anchorLine_], lineStarts_[line + 1]);
    else
        Select(lineStarts_[anchorLine_ + 1], lineStarts_[line]);
}
