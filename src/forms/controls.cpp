// Click-reporting label and picture-over-caption button.
#include "controls.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the click; a press of any other button disarms it, so a right press
    // followed by a left release reports nothing.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    // Reads and clears the flag in one step, so every release disarms it, whatever button or place
    // it comes from.
    const bool wasPressed = std::exchange(m_pressed, false);
    event->accept();
    if (wasPressed && event->button() == Qt::LeftButton && inside)
        emit clicked();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Text and icon are emptied so the style draws only the bevel; the picture and caption are
    // painted below it by hand.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // A pressed button moves its picture and caption one pixel right and down.
    const int shift = isDown() ? 1 : 0;
    const QSize picture = iconSize();
    // Centred across and 6 px from the top: an 80 px wide button with a 32 px picture puts it at x
    // = 24.
    const QRect pictureRect(QPoint((width() - picture.width()) / 2 + shift, 6 + shift), picture);
    icon().paint(&painter, pictureRect, Qt::AlignCenter,
                 isEnabled() ? QIcon::Normal : QIcon::Disabled);

    // The caption starts 2 px below the picture and wraps within the full width.
    const QRect textRect(shift, pictureRect.bottom() + 2 + shift, width(),
                         height() - pictureRect.bottom() - 4);
    painter.drawItemText(textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, palette(),
                         isEnabled(), text(), QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(4, 4, -4, -4);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace platform
