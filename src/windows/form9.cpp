// Name entry: "Ok" ranks the score the main window shows at that moment.
#include "form9.h"
#include "currentgame.h"
#include "files/scores.h"
#include "game/game.h"
#include "platform/windowmanager.h"
#include "windownames.h"

#include <QDateTime>
#include <QLineEdit>

namespace ruk {

using platform::Button;
using platform::Label;
using platform::TextBox;

platform::FormDesign Form9::design()
{
    platform::FormDesign form{.name = window::Form9, .caption = QStringLiteral("Jméno"),
                              .x = 4965, .y = 4680, .width = 2970, .height = 1185,
                              .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls = {
        // Not a default button: filing cannot be undone, so Enter in the name
        // box does nothing; the player has to press "Ok" itself.
        {.kind = Button{}, .name = QStringLiteral("Command1"),
         .caption = QStringLiteral("Ok"), .x = 480, .y = 840, .width = 1815, .height = 255,
         .tooltip = QStringLiteral(
             "Potvrdí jméno a uloží ho do databáze osob, které tuto hru někdy hráli."),
         .description = QStringLiteral("Zapíše vaše body pod tímto jménem do tabulky hráčů "
                                       "a ukáže pět nejlepších.")},
        {.kind = TextBox{}, .name = QStringLiteral("Text1"), .caption = QStringLiteral("NONAME"),
         .x = 120, .y = 360, .width = 2655, .height = 285,
         .tooltip = QStringLiteral("Zde zadej své jméno"),
         .accessibleName = QStringLiteral("Jméno hráče"),
         .description = QStringLiteral("Sem napište jméno, pod kterým se vaše body "
                                       "zapíšou.")},
        {.kind = Label{}, .name = QStringLiteral("Label1"),
         .caption = QStringLiteral("Zde zadej své jméno"), .x = 120, .y = 120, .width = 2295,
         .height = 255, .description = QStringLiteral("Výzva k zadání jména.")},
    };
    form.tabOrder = {QStringLiteral("Text1"), QStringLiteral("Command1")};
    return form;
}

Form9::Form9() : Form(design())
{
    // The proposed name is selected, so a player who types replaces it
    // instead of adding to it. Only a new window does this: "Finish" while
    // it is open keeps what was typed.
    controlAs<QLineEdit>(QStringLiteral("Text1"))->selectAll();
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] { confirm(); });
}

void Form9::confirm()
{
    auto &windows = platform::WindowManager::instance();
    // The score is read now, not at "Finish": the player may have played on.
    // Without a main window there is no score to file.
    if (const Game *game = currentGame())
        rankResult(numberText(game->score()), controlAs<QLineEdit>(QStringLiteral("Text1"))->text(),
                   QDateTime::currentDateTime());
    windows.show(window::Form10);
    windows.close(window::Form9);
}

} // namespace ruk
