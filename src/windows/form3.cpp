// New-game question: "Ano" rebuilds the main window from its design.
#include "form3.h"
#include "currentgame.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::ControlDesign;
using platform::Button;
using platform::Label;
using platform::Picture;

// Builds the layout as data: a yellow question box with "Ano", "Ne", the question text and a
// decorative icon, which the constructor hands to Form.
platform::FormDesign Form3::design()
{
    // Used for both the window and the label, so the question sits on one plain colour; Qt's
    // 0xAARRGGBB form, fully opaque.
    constexpr QRgb kYellow = 0xFFFFFF00;
    platform::FormDesign form{.name = window::Form3, .caption = QStringLiteral("Dotaz:"),
                              .back = kYellow, .x = 5280, .y = 3435, .width = 2460,
                              .height = 1440, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // Without a control box or minimise and maximise buttons, the two buttons are the only way out
    // of the question.
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command1"),
         .caption = QStringLiteral("Ano"), .x = 120, .y = 960, .width = 975, .height = 375,
         .tooltip = QStringLiteral("Ukončí aktuální hru a můžete začít znovu."),
         .description = QStringLiteral("Zahodí rozehranou hru a začne novou od začátku.")},
        {.kind = Button{}, .name = QStringLiteral("Command2"),
         .caption = QStringLiteral("Ne"), .x = 1320, .y = 960, .width = 975, .height = 375,
         .tooltip = QStringLiteral("Vrátí vás zpět."),
         .description = QStringLiteral("Zavře otázku, rozehraná hra pokračuje.")},
        {.kind = Label{}, .name = QStringLiteral("Label1"),
         .caption = QStringLiteral("Chcete ukončit rozehranou hru a začít novou ?"), .x = 960,
         .y = 120, .width = 1335, .height = 735, .back = kYellow,
         .tooltip = QStringLiteral("Otázka"),
         .description = QStringLiteral("Otázka, zda začít novou hru.")},
        {.kind = Picture{.picture = QStringLiteral(":/buttons/dotaz_novahra.svg")},
         .name = QStringLiteral("Image1"), .x = 120, .y = 120,
         .width = 480, .height = 480, .tooltip = QStringLiteral("Ikona"),
         .accessibleName = QStringLiteral("Otazník nad hrací deskou"),
         .description = QStringLiteral("Obrázek k otázce, jen pro ozdobu.")},
    };
    // "Ano" comes ahead of "Ne" in the tab order; the label and picture take no focus.
    form.tabOrder = {QStringLiteral("Command1"), QStringLiteral("Command2")};
    return form;
}

Form3::Form3() : Form(design())
{
    // Taken once so that both handlers use the same manager.
    auto &windows = platform::WindowManager::instance();
    // Order matters: the question closes first, then the main window is rebuilt from its design,
    // which drops the game on the board.
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [&windows] {
        windows.close(window::Form3);
        windows.recreate(mainWindowName());
    });
    // "Ne" only closes the question; the main window and its game stay as they were.
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [&windows] { windows.close(window::Form3); });
}

} // namespace ruk
