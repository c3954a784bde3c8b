// Help window design table and handlers.
#include "formhlp.h"
#include "currentgame.h"
#include "mainwindow.h"
#include "platform/pictures.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::Picture;
using platform::TextBox;

// Lines are joined with "\r\n", the same way historyText builds its text, so the help ends with a
// line break.
QString FormHlp::helpText()
{
    const QStringList lines{
        QStringLiteral("Jak hrát ???"),
        QStringLiteral("Jde o to, aby jste měli hrací pole zaplněny co nejvíce "),
        QStringLiteral("znakem X."),
        QStringLiteral("Čím více znaků X, se vám povede dostat do hracího "),
        QStringLiteral("pole, tím budete mít i více bodů."),
        QStringLiteral("Klikáním na tlačítka se šipkami, se ve směru šipky změní "),
        QStringLiteral("všechny X na O a nebo O na X, kombinovaným klikáním "),
        QStringLiteral("na různá tlačítka se postupně zaplňuje hrací pole znaky "),
        QStringLiteral("X."),
        QStringLiteral("Když už se vám zdá, že máte dostatek bodů, klikněte na "),
        QStringLiteral("FINISH."),
        QStringLiteral("Zobrazí se okno, kde zadejte své jméno a tak se vaše "),
        QStringLiteral("jméno, uloží do databáze hráčů. "),
        QStringLiteral("Pokud jste byli opravdu dobří, dostanete se mezi pět nejlepších, pokud ne, "
                       "bude vaše jméno uloženo do databáze ostatních hráčů."),
    };
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// 0xFFFFFF00 is opaque yellow in Qt's 0xAARRGGBB form; with no control box or minimise and
// maximise buttons, "Zpět" is how the help closes.
platform::FormDesign FormHlp::design()
{
    platform::FormDesign form{.name = window::FormHlp, .caption = QStringLiteral("Jak hrát ?"),
                              .back = 0xFFFFFF00, .x = 6195, .y = 1875, .width = 4680,
                              .height = 3195,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // The picture is listed last and has no image or size set; load fills it with the main
    // window's background.
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command1"), .caption = QStringLiteral("Zpět"),
         .x = 120, .y = 2640, .width = 1935, .height = 375,
         .description = QStringLiteral("Zavře nápovědu a vrátí vás do hry.")},
        {.kind = TextBox{.multiLine = true, .verticalScrollBar = true},
         .name = QStringLiteral("Text1"), .caption = helpText(), .x = 120, .y = 240,
         .width = 4455, .height = 2295, .accessibleName = QStringLiteral("Návod ke hře"),
         .description = QStringLiteral("Text o tom, jak hrát a jak se zapsat mezi hráče.")},
        {.kind = Picture{}, .name = QStringLiteral("Image1"), .x = 0, .y = 0,
         .accessibleName = backgroundName(), .description = backgroundDescription()},
    };
    // Focus starts in the help text, with "Zpět" next; the picture takes no focus.
    form.tabOrder = {QStringLiteral("Text1"), QStringLiteral("Command1")};
    return form;
}

FormHlp::FormHlp() : Form(design())
{
    // The manager is fetched inside the handler, at the moment of the click.
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        // The help closes before the main window is shown, and the main window is found by name,
        // not rebuilt, so the game on the board stays.
        windows.close(window::FormHlp);
        // Back to the game: the main window comes to the front.
        windows.show(mainWindowName());
    });
}

// Fetched as a label by its name, the empty picture gets a copy of the main window's background.
void FormHlp::load()
{
    copyMainBackground(label(QStringLiteral("Image1")));
}

} // namespace ruk
