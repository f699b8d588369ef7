#include "components/ClassicStyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

namespace ui {
namespace {

// A cell's text starts this far right of and below the cell's corner.
constexpr int kCellTextIndent = 2;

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
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    void DrawCell(const QStyleOptionViewItem& item, QPainter* painter, const QWidget* widget) const {
        const bool focusedCurrent = item.state & State_HasFocus;
        const bool highlighted = (item.state & State_Selected) && !focusedCurrent;
        const QPalette& palette = item.palette;
        painter->save();
        painter->setClipRect(item.rect);
        painter->fillRect(item.rect, palette.brush(highlighted ? QPalette::Highlight : QPalette::Base));
        painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter->setFont(item.font);
        painter->drawText(item.rect.adjusted(kCellTextIndent, kCellTextIndent, 0, 0),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, item.text);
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

QStyle* CreateClassicStyle() { return new ClassicStyle; }

}  // namespace ui
