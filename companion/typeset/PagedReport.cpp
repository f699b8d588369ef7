/*
 * Lays the report out once at the width of an A4 page's printable area, then cuts the resulting
 * rows into pages. Each pass of the loop asks the layout how many rows fit, paints that slice
 * moved to the top of the page, and adds the page number. All measures are in points, and one
 * scale on the painter turns them into the device's units.
 */
#include "companion/typeset/PagedReport.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include "companion/typeset/ReportLayout.h"

namespace typeset {
namespace {

// Sizes in points: the page is laid out at 72 units per inch.
constexpr int kTextSize = 10;
constexpr int kFolioSize = 8;
constexpr qreal kMarginMillimetres = 20;
constexpr qreal kPointsPerInch = 72;

Faces PageFaces(int size) {
    Faces faces = ReportFaces(size);
    // Advances as the outlines have them, the same at any resolution.
    faces.regular.setHintingPreference(QFont::PreferNoHinting);
    faces.bold.setHintingPreference(QFont::PreferNoHinting);
    return faces;
}

}  // namespace

bool PaintPages(const std::vector<linalg::ReportLine>& lines, const linalg::NumberStyle& style,
                QPagedPaintDevice& device) {
    // Set before the paint rectangle is read and before painting begins, since both depend on it.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                                               kMarginMillimetres),
                                     QPageLayout::Millimeter));
    const QRectF text = device.pageLayout().paintRect(QPageLayout::Point);
    const Faces faces = PageFaces(kTextSize);
    const QFont folio = PageFaces(kFolioSize).regular;
    // 20 points at the foot, taken from the body's height so that rows never reach the number.
    const qreal folioRoom = kFolioSize * 2.5;
    const ReportLayout layout(lines, style, faces, text.width());
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // The painter's origin is the paint rectangle's corner; one unit a point.
    const qreal scale = device.logicalDpiY() / kPointsPerInch;
    painter.scale(scale, scale);
    painter.setPen(Qt::black);
    const auto& rows = layout.Rows();
    const qreal bodyHeight = text.height() - folioRoom;
    int first = 0, page = 1;
    while (first < static_cast<int>(rows.size())) {
        if (page > 1) device.newPage();
        // At least 1 even when a row is taller than the page, so the loop always moves on.
        const int count = layout.RowsOnPage(first, bodyHeight);
        const qreal top = rows[first].top;
        const QRectF slice(0, top, text.width(), rows[first + count - 1].Bottom() - top);
        layout.Paint(painter, QPointF(0, -top), slice);
        // Set again on each page, because painting the rows changes the painter's font.
        painter.setFont(folio);
        painter.drawText(QRectF(0, text.height() - folioRoom, text.width(), folioRoom),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(page));
        first += count;
        ++page;
    }
    return painter.end();
}

}  // namespace typeset
