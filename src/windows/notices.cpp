// Load-error and end-of-list notices: one shape, two messages, two ways to close.
#include "notices.h"
#include "colours/colours.h"
#include "currentgame.h"
#include "forms/windowmanager.h"
#include "otherswindow.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

namespace {
// Both notices are built from the one design below, so they share these control names.
const QString kOkButton = QStringLiteral("Command1");
const QString kIcon = QStringLiteral("Image1");
const QString kMessageLabel = QStringLiteral("Label1");
} // namespace

const QString LoadErrorWindow::windowName = QStringLiteral("Form6");
const QString EndOfListWindow::windowName = QStringLiteral("JO");

// Only the name, position, texts and icon come from the look. The caption "Chyba:", the colours
// and the 2265 x 1155 twip size are the same for both notices.
platform::FormDesign Notice::design(const NoticeLook &look)
{
    platform::FormDesign form{.name = look.name, .caption = tr("Chyba:"),
                              .back = colours::kNoticeBack, .x = look.x, .y = look.y, .width = 2265,
                              .height = 1155, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // "Budiž" is listed first. Per the text windows' stacking rule (the earlier a control is
    // listed, the higher it lies), it lies above the picture and the message.
    form.controls = {
        {.kind = Button{}, .name = kOkButton,
         //: "So be it": the only button of an error notice, an old-fashioned "OK".
         .caption = tr("Budiž"), .x = 240, .y = 840, .width = 1815, .height = 255, .description = look.okDescription},
        {.kind = Picture{.picture = look.icon}, .name = kIcon, .x = 120, .y = 120, .width = 480,
         .height = 480, .accessibleName = look.iconName, .description = look.iconDescription},
        {.kind = Label{}, .name = kMessageLabel, .caption = look.message, .x = 720, .y = 120,
         .width = 1455, .height = 1095, .fore = colours::kNoticeText,
         .font = {.family = platform::kSansSerif, .points = 8.25, .bold = true},
         .description = look.messageDescription},
    };
    // "Budiž" is the only control in the Tab order; the icon and message are left out of it.
    form.tabOrder = {kOkButton};
    return form;
}

// The look is used only to build the design; nothing of it is kept in the object.
Notice::Notice(const NoticeLook &look) : Form(design(look)) {}

QPushButton *Notice::okButton() const
{
    return button(kOkButton);
}

QLabel *Notice::messageLabel() const
{
    return label(kMessageLabel);
}

// The picture control is read back through label(), the same accessor used for the message.
QLabel *Notice::icon() const
{
    return label(kIcon);
}

// This notice and the end-of-list notice differ only in these fields: position, texts and icon.
NoticeLook LoadErrorWindow::look()
{
    return {
        .name = windowName,
        .x = 5280,
        .y = 4980,
        .message = tr("Nastala jakási chyba v načítání."),
        .messageDescription = tr("Zpráva, že uloženou hru se nepodařilo načíst."),
        .okDescription = tr("Zavře zprávu a začne novou hru, rozehraná hra "
                            "se ztratí."),
        .icon = QStringLiteral(":/buttons/blesk.svg"),
        .iconName = tr("Blesk"),
        .iconDescription = tr("Obrázek ke zprávě o chybě, jen pro ozdobu."),
    };
}

LoadErrorWindow::LoadErrorWindow() : Notice(look())
{
    // The lambda captures nothing. It reaches the windows only through the WindowManager singleton
    // and the static window names.
    connect(okButton(), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        // The notice closes first, then the main window is recreated. Anything on the old board is
        // lost, as the Ok description says.
        windows.close(windowName);
        // The game on the board is given up on purpose: the player starts afresh.
        windows.recreate(mainWindowName());
    });
}

NoticeLook EndOfListWindow::look()
{
    return {
        .name = windowName,
        .x = 5580,
        .y = 5910,
        .message = tr("Jsi na konci databáze...."),
        .messageDescription = tr("Zpráva, že v seznamu ostatních hráčů už další "
                                 "jméno není."),
        .okDescription = tr("Zavře tuto zprávu i okno s ostatními hráči."),
        .icon = QStringLiteral(":/buttons/vykricnik.svg"),
        .iconName = tr("Vykřičník"),
        .iconDescription = tr("Obrázek ke zprávě, jen pro ozdobu."),
    };
}

EndOfListWindow::EndOfListWindow() : Notice(look())
{
    // Both the others browser and this notice are closed. Nothing else is shown afterwards.
    connect(okButton(), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        // The browser is closed before the notice itself.
        windows.close(OthersWindow::windowName);
        windows.close(windowName);
    });
}

} // namespace ruk
