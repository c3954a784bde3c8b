// End-of-list window: "Budiž" closes the browser, then itself.
#include "jo.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

// A small fixed message window with no taskbar entry and no title bar buttons, so Budiž is its
// only way out.
platform::FormDesign JO::design()
{
    platform::FormDesign form{.name = window::JO, .caption = QStringLiteral("Chyba:"),
                              .back = 0xFF00FF00, .x = 5580, .y = 5910, .width = 2265,
                              .height = 1155, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command1"), .caption = QStringLiteral("Budiž"),
         .x = 240, .y = 840, .width = 1815, .height = 255,
         .description = QStringLiteral("Zavře tuto zprávu i okno s ostatními hráči.")},
        {.kind = Picture{.picture = QStringLiteral(":/buttons/vykricnik.svg")},
         .name = QStringLiteral("Image1"), .x = 120, .y = 120, .width = 480, .height = 480,
         .accessibleName = QStringLiteral("Vykřičník"),
         .description = QStringLiteral("Obrázek ke zprávě, jen pro ozdobu.")},
        {.kind = Label{}, .name = QStringLiteral("Label1"),
         .caption = QStringLiteral("Jsi na konci databáze...."), .x = 720, .y = 120,
         .width = 1455, .height = 1095, .fore = 0xFFFF0000,
         .font = {platform::kSansSerif, 8.25, true},
         .description = QStringLiteral("Zpráva, že v seznamu ostatních hráčů už další "
                                       "jméno není.")},
    };
    // Budiž is the only control in the keyboard order; the picture and the label take no focus.
    form.tabOrder = {QStringLiteral("Command1")};
    return form;
}

JO::JO() : Form(design())
{
    // Both windows are closed by name through the window manager, not by deleting widgets here.
    // Form11 is closed first, then this window.
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        windows.close(window::Form11);
        windows.close(window::JO);
    });
}

} // namespace ruk
