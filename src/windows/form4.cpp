// History window design table and handlers.
#include "form4.h"
#include "mainwindow.h"
#include "platform/pictures.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;
using platform::TextBox;

// Builds the history text from fixed lines; every line ends in "\r\n", each empty QString gives a
// blank line, and so the text ends with a line break.
QString Form4::historyText()
{
    const QStringList lines{
        QStringLiteral("Hra RUK vznikala postupně během let 1998 a 1999."),
        QString(),
        QStringLiteral("Verze 0.1: první pokus. Hrací pole mělo jen 5 x 5 políček a šipky měnily "
                       "pouze řádky a sloupce."),
        QStringLiteral("Verze 0.5: pole se zvětšilo na 9 x 9, přibyly šipky do úhlopříček a počítání "
                       "znaků X a O."),
        QStringLiteral("Verze 0.8: přibylo skóre, barevné bonusy a skryté tlačítko v pravém dolním rohu."),
        QStringLiteral("Verze 0.9: přibyla nápověda a okno s hodinami."),
        QStringLiteral("Verze 1.0: první vydaná verze. Hru lze uložit a znovu načíst a nejlepší hráči "
                       "se zapisují do databáze."),
        QStringLiteral("Verze 1.0a: opravena chyba, kdy se po načtení uložené hry ukázalo špatné skóre."),
        QStringLiteral("Verze 1.1: nové obrázky tlačítek, hudba s výběrem skladby, spouštění programů "
                       "(Kolbar), okno O programu a opravy drobných chyb."),
        QString(),
        QStringLiteral("Další verze zatím nejsou naplánované, ale kdo ví, co přinese rok 2000..."),
    };
    // Two lines "A" and an empty one give "A\r\n\r\n".
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

platform::FormDesign Form4::design()
{
    // 0xFFFFFF00 is opaque yellow in Qt's 0xAARRGGBB form; with no control box or minimise and
    // maximise buttons, "Budiž" is how the window closes.
    platform::FormDesign form{.name = window::Form4, .caption = QStringLiteral("History:"),
                              .back = 0xFFFFFF00, .x = 3735, .y = 2505, .width = 5325,
                              .height = 3600,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // The heading is listed before the picture, so it lies above the copied
    // background and stays readable; every other control does anyway.
    form.controls = {
        {.kind = Label{}, .name = QStringLiteral("Label1"),
         .caption = QStringLiteral("O historii programu:"), .x = 240, .y = 120, .width = 4815,
         .height = 375, .fore = 0xFFFF0000, .font = {platform::kSansSerif, 12},
         .description = QStringLiteral("Nadpis okna s historií.")},
        {.kind = TextBox{.multiLine = true, .verticalScrollBar = true},
         .name = QStringLiteral("Text1"), .caption = historyText(), .x = 240, .y = 480,
         .width = 4935, .height = 2415,
         .tooltip = QStringLiteral("Zde je text, kde se dozvíte něco o historii programu."),
         .accessibleName = QStringLiteral("Historie programu"),
         .description = QStringLiteral("Text o verzích programu a o tom, co která přinesla.")},
        {.kind = Button{}, .name = QStringLiteral("Command1"), .caption = QStringLiteral("Budiž"),
         .x = 480, .y = 3120, .width = 4455, .height = 375,
         .tooltip = QStringLiteral("Vrátí vás zpět"),
         .description = QStringLiteral("Zavře okno s historií.")},
        {.kind = Picture{}, .name = QStringLiteral("Image1"), .x = 0, .y = 0,
         .accessibleName = backgroundName(), .description = backgroundDescription()},
    };
    // "Budiž" gets focus before the text box; the heading and the picture stay out of the tab
    // order.
    form.tabOrder = {QStringLiteral("Command1"), QStringLiteral("Text1")};
    return form;
}

// "Budiž" closes the window by its name through the window manager, the same way the other windows
// close.
Form4::Form4() : Form(design())
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(window::Form4); });
}

// The picture is designed with no image and no size; load fills it by copying the main window's
// background into it, fetched as a label by its name.
void Form4::load()
{
    copyMainBackground(label(QStringLiteral("Image1")));
}

} // namespace ruk
