// Name entry: "Ok" ranks the score the main window shows at that moment.
#include "namewindow.h"
#include "currentgame.h"
#include "files/scores.h"
#include "forms/windowmanager.h"
#include "game/game.h"
#include "topfivewindow.h"

#include <QDateTime>

namespace ruk {

using platform::Button;
using platform::Label;
using platform::TextBox;

namespace {
const QString kOkButton = QStringLiteral("Command1");
const QString kNameBox = QStringLiteral("Text1");
const QString kPromptLabel = QStringLiteral("Label1");
} // namespace

const QString NameWindow::windowName = QStringLiteral("Form9");

platform::FormDesign NameWindow::design()
{
    platform::FormDesign form{.name = windowName, .caption = tr("Jméno"),
                              .x = 4965, .y = 4680, .width = 2970, .height = 1185,
                              .inTaskbar = false,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls = {
        // Not a default button: filing cannot be undone, so Enter in the name
        // box does nothing; the player has to press "Ok" itself.
        {.kind = Button{}, .name = kOkButton,
         .caption = tr("Ok"), .x = 480, .y = 840, .width = 1815, .height = 255,
         .tooltip = tr("Potvrdí jméno a uloží ho do databáze osob, které tuto hru někdy hráli."),
         .description = tr("Zapíše vaše body pod tímto jménem do tabulky hráčů "
                           "a ukáže pět nejlepších.")},
        {.kind = TextBox{}, .name = kNameBox, .caption = QStringLiteral("NONAME"),
         .x = 120, .y = 360, .width = 2655, .height = 285,
         .tooltip = tr("Zde zadej své jméno"),
         .accessibleName = tr("Jméno hráče"),
         .description = tr("Sem napište jméno, pod kterým se vaše body "
                           "zapíšou.")},
        {.kind = Label{}, .name = kPromptLabel,
         .caption = tr("Zde zadej své jméno"), .x = 120, .y = 120, .width = 2295,
         .height = 255, .description = tr("Výzva k zadání jména.")},
    };
    form.tabOrder = {kNameBox, kOkButton};
    return form;
}

NameWindow::NameWindow() : Form(design())
{
    // The proposed name is selected, so a player who types replaces it
    // instead of adding to it. Only a new window does this: "Finish" while
    // it is open keeps what was typed.
    nameBox()->selectAll();
    connect(okButton(), &QPushButton::clicked, this, [this] { confirm(); });
}

QPushButton *NameWindow::okButton() const
{
    return button(kOkButton);
}

QLineEdit *NameWindow::nameBox() const
{
    return controlAs<QLineEdit>(kNameBox);
}

QLabel *NameWindow::promptLabel() const
{
    return label(kPromptLabel);
}

void NameWindow::confirm()
{
    auto &windows = platform::WindowManager::instance();
    // The score is read now, not at "Finish": the player may have played on.
    // Without a main window there is no score to file.
    if (const Game *game = currentGame())
        rankResult(numberText(game->score()), nameBox()->text(), QDateTime::currentDateTime());
    windows.show(TopFiveWindow::windowName);
    windows.close(windowName);
}

} // namespace ruk
