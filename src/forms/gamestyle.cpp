// Fusion with a dotted focus rectangle that a player who plays by keyboard can see, and black ticks on white boxes.
#include "gamestyle.h"
#include "fonts.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <vector>

namespace platform {

namespace {

// White box, black tick; a disabled one greys both but keeps the tick readable.
void setClassicColours(QPalette &palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        // A pressed box is tinted with the caption's colour.
        palette.setColor(group, QPalette::WindowText, Qt::black);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF0, 0xF0, 0xF0));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x70, 0x70));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x70, 0x70, 0x70));
}

// One palette for all equal ones. Fusion keeps each button's bevel as a
// picture under a name that holds, among the state and size, the identity of
// the palette, and every control's palette is a copy of its own: the forty
// arrow buttons, alike to the pixel, each drew and kept a bevel of its own
// (0.2 MiB, and most of the buttons' share of the first frame).
const QPalette &sharedPalette(const QPalette &palette)
{
    static std::vector<QPalette> seen;
    for (const QPalette &known : seen)
        if (known == palette)
            return known;
    // Buttons with faces of their own are few; a window that colours them all
    // differently gains nothing from sharing.
    constexpr std::size_t kKept = 32;
    // Reserved whole, so a palette handed out stays where it is as others join.
    if (seen.capacity() < kKept)
        seen.reserve(kKept);
    if (seen.size() == kKept)
        return palette;
    seen.push_back(palette);
    return seen.back();
}

class GameStyle : public QProxyStyle {
public:
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Fusion's own mark is a faint tint of the border that hardly shows on
        // a 25-pixel arrow. Like the old desktop, a dotted rectangle inside the
        // control, but only once the player has used the keyboard, so the
        // window shows a player with a mouse no mark at all.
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
        // Fusion draws the tick in the control's text colour, and a window may
        // colour its check box's caption yellow: a yellow tick on the white box
        // can hardly be seen. The old desktop's boxes were white with a black
        // tick whatever the caption said.
        if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
            QStyleOptionButton classic;
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
                classic = *button;
            else
                classic.QStyleOption::operator=(*option);
            setClassicColours(classic.palette);
            QProxyStyle::drawPrimitive(element, &classic, painter, widget);
            return;
        }
        if (element == PE_PanelButtonCommand) {
            if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
                QStyleOptionButton shared = *button;
                shared.palette = sharedPalette(button->palette);
                QProxyStyle::drawPrimitive(element, &shared, painter, widget);
                return;
            }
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

// On GNOME, Xfce, MATE or Cinnamon Qt would load its GTK theme and start GTK
// beside itself (a second X connection, GTK's settings and accessibility
// link): some 11 MiB for fonts and colours the game then overrides.
void keepDesktopThemeOut()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"))
        QGuiApplication::setDesktopSettingsAware(false);
}

void useGameLook()
{
    // One style everywhere, and one that honours button colours.
    QApplication::setStyle(createGameStyle());
    // The system colours the windows were designed with are the classic light
    // ones; a dark desktop theme would leave dark text on dark buttons.
    const QPalette palette = QApplication::style()->standardPalette();
    QApplication::setPalette(palette);
    // Tips and message boxes keep their own font and colours apart from the
    // application's; they get the game's window font, as its windows have.
    QToolTip::setPalette(palette);
    QToolTip::setFont(defaultWindowFont());
    QApplication::setFont(defaultWindowFont(), "QMessageBox");
}

} // namespace platform
