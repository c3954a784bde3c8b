// Load-error window: "Budiž" throws the game away and starts the main window afresh.
#include "form6.h"
#include "currentgame.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

// Layout of the error box: a green background, a bold red message beside a lightning picture and
// one button.
platform::FormDesign Form6::design()
{
    platform::FormDesign form{.name = window::Form6, .caption = QStringLiteral("Chyba:"),
                              .back = 0xFF00FF00, .x = 5280, .y = 4980, .width = 2265,
                              .height = 1155, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // The only button is "Budiž", so the window offers no way to keep the game that failed to
    // load.
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command1"), .caption = QStringLiteral("Budiž"),
         .x = 240, .y = 840, .width = 1815, .height = 255,
         .description = QStringLiteral("Zavře zprávu a začne novou hru, rozehraná hra "
                                       "se ztratí.")},
        {.kind = Picture{.picture = QStringLiteral(":/buttons/blesk.svg")},
         .name = QStringLiteral("Image1"), .x = 120, .y = 120, .width = 480, .height = 480,
         .accessibleName = QStringLiteral("Blesk"),
         .description = QStringLiteral("Obrázek ke zprávě o chybě, jen pro ozdobu.")},
        {.kind = Label{}, .name = QStringLiteral("Label1"),
         .caption = QStringLiteral("Nastala jakási chyba v načítání."), .x = 720, .y = 120,
         .width = 1455, .height = 1095, .fore = 0xFFFF0000,
         .font = {platform::kSansSerif, 8.25, true},
         .description = QStringLiteral("Zpráva, že uloženou hru se nepodařilo načíst.")},
    };
    // Only "Budiž" takes focus; the label and picture are left out.
    form.tabOrder = {QStringLiteral("Command1")};
    return form;
}

Form6::Form6() : Form(design())
{
    // The manager is fetched inside the handler, at the moment of the click.
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        // The error window closes first; then the main window, found by mainWindowName, is rebuilt
        // from its design.
        windows.close(window::Form6);
        // The game on the board is given up on purpose: the player starts afresh.
        windows.recreate(mainWindowName());
    });
}

} // namespace ruk
