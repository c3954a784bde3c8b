// Help and history windows: one shape fed with two sets of texts.
#include "textwindows.h"
#include "background.h"
#include "colours/colours.h"
#include "currentgame.h"
#include "forms/windowmanager.h"

namespace ruk {

using platform::Button;
using platform::ControlDesign;
using platform::Label;
using platform::Picture;
using platform::TextBox;

namespace {
// The help and history windows share these control names because both are built from one design.
const QString kCloseButton = QStringLiteral("Command1");
const QString kTextBox = QStringLiteral("Text1");
const QString kHeadingLabel = QStringLiteral("Label1");
const QString kBackground = QStringLiteral("Image1");
} // namespace

// Each line ended by a carriage return and a line feed, as the texts were stored.
QString windowsLines(const QStringList &lines)
{
    // Every line gets "\r\n", including the last one. So {"a", "b"} gives "a\r\nb\r\n", and an
    // empty list gives an empty string.
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

const QString HelpWindow::windowName = QStringLiteral("FormHlp");
const QString HistoryWindow::windowName = QStringLiteral("Form4");

// Only the background colour and the missing control box, minimize and maximize buttons are fixed.
// Every place, size and text comes from the look.
platform::FormDesign TextWindow::design(const TextWindowLook &look)
{
    platform::FormDesign form{.name = look.name, .caption = look.caption, .back = colours::kTextWindowBack,
                              .x = look.x, .y = look.y, .width = look.width,
                              .height = look.height,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // The button and the text box are built once, before the branch, so both control orders can
    // reuse them.
    const ControlDesign button{.kind = Button{}, .name = kCloseButton,
                               .caption = look.buttonCaption, .x = look.buttonX,
                               .y = look.buttonY, .width = look.buttonWidth, .height = 375,
                               .tooltip = look.buttonTooltip,
                               .description = look.buttonDescription};
    // The text is given as the box's caption. The box shows it on several lines with a vertical
    // scroll bar.
    const ControlDesign text{.kind = TextBox{.multiLine = true, .verticalScrollBar = true},
                             .name = kTextBox, .caption = look.text, .x = look.textX,
                             .y = look.textY, .width = look.textWidth, .height = look.textHeight,
                             .tooltip = look.textTooltip, .accessibleName = look.textName,
                             .description = look.textDescription};
    // A heading is listed before the picture, so it lies above the copied
    // background and stays readable; every other control does anyway. The
    // rest keep their tables' order, which decides what lies above what.
    if (look.heading.isEmpty()) {
        // Without a heading, the list is button then text box, as in the help window.
        form.controls = {button, text};
    } else {
        // With a heading, the list is heading, text box, then button, as in the history window.
        form.controls = {{.kind = Label{}, .name = kHeadingLabel, .caption = look.heading,
                          .x = 240, .y = 120, .width = 4815, .height = 375, .fore = colours::kTextWindowHeading,
                          .font = {.family = platform::kSansSerif, .points = 12},
                          .description = look.headingDescription},
                         text, button};
    }
    // The picture is pushed last, so it lies under every other control. It sits at 0, 0 and is
    // given no size in the design.
    form.controls.push_back({.kind = Picture{}, .name = kBackground, .x = 0, .y = 0,
                             .accessibleName = backgroundName(),
                             .description = backgroundDescription()});
    // The help window sets textFirst, so the text box comes before "Zpět". The history window
    // leaves textFirst unset.
    form.tabOrder = look.textFirst ? std::vector{kTextBox, kCloseButton}
                                   : std::vector{kCloseButton, kTextBox};
    return form;
}

// The look is used only to build the design; nothing of it is kept in the object.
TextWindow::TextWindow(const TextWindowLook &look) : Form(design(look)) {}

QPushButton *TextWindow::closeButton() const
{
    return button(kCloseButton);
}

QPlainTextEdit *TextWindow::textBox() const
{
    return controlAs<QPlainTextEdit>(kTextBox);
}

QLabel *TextWindow::headingLabel() const
{
    return label(kHeadingLabel);
}

// The background picture is read back through label().
QLabel *TextWindow::background() const
{
    return label(kBackground);
}

// The main window's background is copied in load(), not in the constructor, so it is taken each
// time the window is loaded.
void TextWindow::load()
{
    copyMainBackground(background());
}

QString HelpWindow::helpText()
{
    // One text, so that a translation can break its lines where its own sentences need;
    // each line ends the old way, with a carriage return and a line feed.
    const QString text =
        tr("Jak hrát ???\n"
           "Jde o to, aby jste měli hrací pole zaplněny co nejvíce \n"
           "znakem X.\n"
           "Čím více znaků X, se vám povede dostat do hracího \n"
           "pole, tím budete mít i více bodů.\n"
           "Klikáním na tlačítka se šipkami, se ve směru šipky změní \n"
           "všechny X na O a nebo O na X, kombinovaným klikáním \n"
           "na různá tlačítka se postupně zaplňuje hrací pole znaky \n"
           "X.\n"
           "Když už se vám zdá, že máte dostatek bodů, klikněte na \n"
           "FINISH.\n"
           "Zobrazí se okno, kde zadejte své jméno a tak se vaše \n"
           "jméno, uloží do databáze hráčů. \n"
           "Pokud jste byli opravdu dobří, dostanete se mezi pět nejlepších, pokud ne, "
           "bude vaše jméno uloženo do databáze ostatních hráčů.");
    // The text is split at "\n" and each piece gets "\r\n", including the last piece, which had no
    // "\n". A line that ends in a space keeps that space before its "\r\n".
    return windowsLines(text.split(QLatin1Char('\n')));
}

// The help window has no heading, so its controls are button, text box and picture, and its text
// has no tooltip.
TextWindowLook HelpWindow::look()
{
    return {
        .name = windowName,
        .caption = tr("Jak hrát ?"),
        .x = 6195,
        .y = 1875,
        .width = 4680,
        .height = 3195,
        .text = helpText(),
        .textX = 120,
        .textY = 240,
        .textWidth = 4455,
        .textHeight = 2295,
        .textName = tr("Návod ke hře"),
        .textDescription = tr("Text o tom, jak hrát a jak se zapsat mezi hráče."),
        .buttonCaption = tr("Zpět"),
        .buttonX = 120,
        .buttonY = 2640,
        .buttonWidth = 1935,
        .buttonDescription = tr("Zavře nápovědu a vrátí vás do hry."),
        .textFirst = true,
    };
}

HelpWindow::HelpWindow() : TextWindow(look())
{
    // Closing the help shows the main window. The history window's button does not do this.
    connect(closeButton(), &QPushButton::clicked, this, [] {
        auto &windows = platform::WindowManager::instance();
        windows.close(windowName);
        // Back to the game: the main window comes to the front.
        windows.show(mainWindowName());
    });
}

QString HistoryWindow::historyText()
{
    // The empty QString entries become blank lines, each a bare "\r\n" after windowsLines.
    const QStringList lines{
        tr("Hra RUK vznikala postupně během let 1998 a 1999."),
        QString(),
        tr("Verze 0.1: první pokus. Hrací pole mělo jen 5 x 5 políček a šipky měnily "
           "pouze řádky a sloupce."),
        tr("Verze 0.5: pole se zvětšilo na 9 x 9, přibyly šipky do úhlopříček a počítání "
           "znaků X a O."),
        tr("Verze 0.8: přibylo skóre, barevné bonusy a skryté tlačítko v pravém dolním rohu."),
        tr("Verze 0.9: přibyla nápověda a okno s hodinami."),
        tr("Verze 1.0: první vydaná verze. Hru lze uložit a znovu načíst a nejlepší hráči "
           "se zapisují do databáze."),
        tr("Verze 1.0a: opravena chyba, kdy se po načtení uložené hry ukázalo špatné skóre."),
        tr("Verze 1.1: nové obrázky tlačítek, hudba s výběrem skladby, spouštění programů "
           "(Kolbar), okno O programu a opravy drobných chyb."),
        QString(),
        tr("Další verze zatím nejsou naplánované, ale kdo ví, co přinese rok 2000..."),
    };
    return windowsLines(lines);
}

// The history window gives a heading, so its list is heading, text box, button and picture.
TextWindowLook HistoryWindow::look()
{
    return {
        .name = windowName,
        .caption = tr("History:"),
        .x = 3735,
        .y = 2505,
        .width = 5325,
        .height = 3600,
        .heading = tr("O historii programu:"),
        .headingDescription = tr("Nadpis okna s historií."),
        .text = historyText(),
        .textX = 240,
        .textY = 480,
        .textWidth = 4935,
        .textHeight = 2415,
        .textTooltip = tr("Zde je text, kde se dozvíte něco o historii programu."),
        .textName = tr("Historie programu"),
        .textDescription = tr("Text o verzích programu a o tom, co která přinesla."),
        //: "So be it": the button that closes the history, an old-fashioned "OK".
        .buttonCaption = tr("Budiž"),
        .buttonX = 480,
        .buttonY = 3120,
        .buttonWidth = 4455,
        .buttonTooltip = tr("Vrátí vás zpět"),
        .buttonDescription = tr("Zavře okno s historií."),
    };
}

HistoryWindow::HistoryWindow() : TextWindow(look())
{
    // The history window only closes itself; the main window is not brought forward.
    connect(closeButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(windowName); });
}

} // namespace ruk
