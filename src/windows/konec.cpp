// Quit question: "Ano" ends the whole program at once, "Ne" just closes.
#include "konec.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

platform::FormDesign Konec::design()
{
    // The Ano tooltip is built from a text, then 91 copies of the character U+00E9, then a closing
    // bracket.
    const QString anoTooltip = QStringLiteral("Konec programu.       (N")
                               + QString(91, QChar(0x00E9)) + QLatin1Char(')');
    // No title bar buttons and no taskbar entry, so Ano and Ne are the only ways to leave the
    // question.
    platform::FormDesign form{.name = window::Konec, .caption = QStringLiteral("Dotaz:"),
                              .back = 0xFF00FF00, .x = 5280, .y = 3435, .width = 2460,
                              .height = 1695, .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command2"),
         .caption = QStringLiteral("Ne"), .x = 1320, .y = 1200, .width = 975, .height = 375,
         .tooltip = QStringLiteral("Vrátí vás zpět."),
         .description = QStringLiteral("Zavře otázku, program běží dál.")},
        {.kind = Button{}, .name = QStringLiteral("Command1"),
         .caption = QStringLiteral("Ano"), .x = 120, .y = 1200, .width = 975, .height = 375,
         .tooltip = anoTooltip,
         .description = QStringLiteral("Ihned ukončí hru i celý program, nic se neuloží.")},
        {.kind = Label{}, .name = QStringLiteral("Label1"),
         .caption = QStringLiteral("Chcete ukončit rozehranou hru a ukončit i celý program ?"),
         .x = 840, .y = 120, .width = 1335, .height = 855, .tooltip = QStringLiteral("Otázka"),
         .description = QStringLiteral("Otázka, zda ukončit program.")},
        {.kind = Picture{.picture = QStringLiteral(":/buttons/dotaz_konec.svg")},
         .name = QStringLiteral("Image1"), .x = 120, .y = 120,
         .width = 480, .height = 480, .tooltip = QStringLiteral("Ikona"),
         .accessibleName = QStringLiteral("Otazník u dveří"),
         .description = QStringLiteral("Obrázek k otázce, jen pro ozdobu.")},
    };
    // Ne comes before Ano in the keyboard order.
    form.tabOrder = {QStringLiteral("Command2"), QStringLiteral("Command1")};
    return form;
}

Konec::Konec() : Form(design())
{
    // The lambdas hold a reference to the manager's instance rather than to this window.
    auto &windows = platform::WindowManager::instance();
    // endProgram(0) ends the whole program with code 0 straight from the click; no game is closed
    // or saved first.
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [&windows] { windows.endProgram(0); });
    // Ne closes only this window, by its name, and the game keeps running underneath.
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [&windows] { windows.close(window::Konec); });
}

} // namespace ruk
