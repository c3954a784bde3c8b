// Fusion with a dotted focus rectangle that a player who plays by keyboard can see.
#include "gamestyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform {

namespace {

class GameStyle : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Fusion's own mark is a faint tint of the border that hardly shows on
        // a 25-pixel arrow. Like the old desktop, a dotted rectangle inside the
        // control, but only once the player has used the keyboard, so the
        // window looks as designed to a player with a mouse.
        if (element == PE_FrameFocusRect) {
            if (!(option->state & State_KeyboardFocusChange))
                return;
            painter->save();
            QPen pen(option->palette.color(QPalette::ButtonText), 1, Qt::DotLine);
            painter->setPen(pen);
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
            painter->restore();
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion leaves the focus rectangle out of its push buttons.
        if (element == CE_PushButton && (option->state & State_HasFocus)) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*option);
            focus.rect = subElementRect(SE_PushButtonFocusRect, option, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
    }

    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget) const override
    {
        // Inside the bevel, clear of the edge, around the picture or caption.
        if (element == SE_PushButtonFocusRect)
            return option->rect.adjusted(3, 3, -3, -3);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

} // namespace

QStyle *createGameStyle()
{
    return new GameStyle;
}

} // namespace platform
