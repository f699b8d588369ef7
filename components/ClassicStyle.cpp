#include "components/ClassicStyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <iterator>

#include "components/DisplayScale.h"

namespace ui {
namespace {

// The round mark of a radio button, as designed for the window font's text
// height of 13 pixels; it grows with the text, as the control does, not with
// the dpi alone. The gap to the caption stays as designed: the caption in
// the scaled outline face is relatively wider than in the bitmap face, and
// needs the room.
constexpr int kDesignTextHeight = 13;
constexpr int kRadioMarkSize = 12;
constexpr int kRadioCaptionGap = 6;

// The classic round mark, pixel by pixel on its 12 x 12 square: the two
// shadowed arcs at the top left, the two lit arcs at the bottom right, the
// round inside, and the dot of the checked mark.
const QPoint kDarkArc[] = {{1, 9}, {1, 8}, {0, 7}, {0, 4}, {1, 3}, {1, 2}, {2, 1}, {3, 1}, {4, 0}, {7, 0}, {8, 1}, {9, 1}};
const QPoint kBlackArc[] = {{2, 8}, {1, 7}, {1, 4}, {2, 3}, {2, 2}, {3, 2}, {4, 1}, {7, 1}, {8, 2}, {9, 2}};
const QPoint kFaceArc[] = {{2, 9}, {3, 9}, {4, 10}, {7, 10}, {8, 9}, {9, 9}, {9, 8}, {10, 7}, {10, 4}, {9, 3}};
const QPoint kLightArc[] = {{2, 10}, {3, 10}, {4, 11}, {7, 11}, {8, 10}, {9, 10},
                            {10, 9}, {10, 8}, {11, 7}, {11, 4}, {10, 3}, {10, 2}};
const QPoint kInside[] = {{4, 2}, {7, 2}, {9, 4}, {9, 7}, {7, 9}, {4, 9}, {2, 7}, {2, 4}};

class ClassicStyle : public QProxyStyle {
public:
    ClassicStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_PushButtonBevel) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton fullBevel = *button;
                if (!(button->features & QStyleOptionButton::DefaultButton))
                    fullBevel.features &= ~QStyleOptionButton::AutoDefaultButton;
                QProxyStyle::drawControl(element, &fullBevel, painter, widget);
                return;
            }
        }
        if (element == CE_ItemViewItem) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
                DrawCell(*item, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameDefaultButton) {
            // The black ring on the button's outermost pixels, all four sides.
            const QRect r = option->rect;
            const QColor black = option->palette.color(QPalette::Shadow);
            painter->fillRect(r.left(), r.top(), r.width(), 1, black);
            painter->fillRect(r.left(), r.bottom(), r.width(), 1, black);
            painter->fillRect(r.left(), r.top(), 1, r.height(), black);
            painter->fillRect(r.right(), r.top(), 1, r.height(), black);
            return;
        }
        if (element == PE_FrameLineEdit) {
            // As the grid's border (Qt's own puts the window colour inside).
            qDrawWinPanel(painter, option->rect, option->palette, true);
            return;
        }
        if (element == PE_IndicatorRadioButton && option->rect.width() == kRadioMarkSize &&
            painter->device()->devicePixelRatio() == 1) {
            DrawClassicRadioMark(*option, painter);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight)
            return ByTextHeight(kRadioMarkSize, widget);
        if (metric == PM_RadioButtonLabelSpacing) return kRadioCaptionGap;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    // A length designed for the window font, on the widget's font; rounded
    // down, so that it never takes more of its control than designed.
    static int ByTextHeight(int designed, const QWidget* widget) {
        const int textHeight = widget ? widget->fontMetrics().height() : kDesignTextHeight;
        return designed * textHeight / kDesignTextHeight;
    }

    // Unscaled, the mark is drawn pixel for pixel, crisp beside the rest of
    // the classic drawing (Qt smooths its circles); scaled, Qt's circles
    // serve.
    static void DrawClassicRadioMark(const QStyleOption& option, QPainter* painter) {
        const QPalette& palette = option.palette;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->translate(option.rect.topLeft());
        painter->setPen(palette.color(QPalette::Dark));
        painter->drawPolyline(kDarkArc, std::size(kDarkArc));
        painter->setPen(palette.color(QPalette::Shadow));
        painter->drawPolyline(kBlackArc, std::size(kBlackArc));
        painter->setPen(palette.color(QPalette::Midlight));
        painter->drawPolyline(kFaceArc, std::size(kFaceArc));
        painter->setPen(palette.color(QPalette::Light));
        painter->drawPolyline(kLightArc, std::size(kLightArc));
        const bool pressedOrDisabled = (option.state & State_Sunken) || !(option.state & State_Enabled);
        const QColor inside = palette.color(pressedOrDisabled ? QPalette::Button : QPalette::Base);
        painter->setPen(inside);
        painter->setBrush(inside);
        painter->drawPolygon(kInside, std::size(kInside));
        if (option.state & State_On) {
            const QColor dot = palette.color(QPalette::Text);
            painter->fillRect(5, 4, 2, 4, dot);
            painter->fillRect(4, 5, 4, 2, dot);
        }
        painter->restore();
    }


    void DrawCell(const QStyleOptionViewItem& item, QPainter* painter, const QWidget* widget) const {
        const bool focusedCurrent = item.state & State_HasFocus;
        const bool highlighted = (item.state & State_Selected) && !focusedCurrent;
        const QPalette& palette = item.palette;
        painter->save();
        painter->setClipRect(item.rect);
        painter->fillRect(item.rect, palette.brush(highlighted ? QPalette::Highlight : QPalette::Base));
        painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item.font);
        const QRect textRect = item.rect.adjusted(kCellTextLeft, CellTextTop(), 0, 0);
        QString text = item.text;
        if (widget && widget->property(kMarkCutCells).toBool())
            text = QFontMetrics(item.font).elidedText(text, Qt::ElideRight, textRect.width() - 1);
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        painter->restore();
        if (focusedCurrent) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(item);
            focus.state |= State_KeyboardFocusChange;  // drawn whether the focus came by mouse or keyboard
            focus.backgroundColor = palette.color(QPalette::Base);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }
};

}  // namespace

int CellTextTop() { return ScaledToDisplay(2); }

QStyle* CreateClassicStyle() { return new ClassicStyle; }

}  // namespace ui
