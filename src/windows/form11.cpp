// Others browser: the hidden counter under "Ok" says which record "Další" shows next.
#include "form11.h"
#include "files/scores.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::Label;

namespace {
// Colours are Qt QRgb values in 0xAARRGGBB form, all fully opaque: green fills the window, red
// marks the error text in load and black is the record label's text.
constexpr QRgb kGreen = 0xFF00FF00;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlack = 0xFF000000;
// The counter starts at 2 because load already puts record 1 on the label, so the first click on
// "Další" asks for record 2.
constexpr int kFirstCounter = 2;
} // namespace

platform::FormDesign Form11::design()
{
    // With controlBox off and the window kept out of the taskbar, "Ok" is the window's own way to
    // close.
    platform::FormDesign form{.name = window::Form11, .caption = QStringLiteral("Ostatní"),
                              .back = kGreen, .x = 4065, .y = 4380, .width = 3135,
                              .height = 1245, .inTaskbar = false,
                              .border = platform::FormBorder::Sizable, .controlBox = false};
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command2"), .caption = QStringLiteral("Ok"),
         .x = 1680, .y = 720, .width = 1095, .height = 375, .tooltip = QStringLiteral("Oukej !!"),
         .description = QStringLiteral("Zavře okno s ostatními hráči.")},
        {.kind = Button{}, .name = QStringLiteral("Command1"), .caption = QStringLiteral("Další"),
         .x = 240, .y = 720, .width = 1215, .height = 375,
         .tooltip = QStringLiteral("Další hráč z databáze."),
         .description = QStringLiteral("Ukáže další jméno ze seznamu ostatních hráčů.")},
        // The record counter: it lies wholly under "Ok", so the player never sees it.
        {.kind = Label{}, .name = QStringLiteral("Label2"),
         .caption = QString::number(kFirstCounter), .x = 2280, .y = 840, .width = 255,
         .height = 255,
         .description = QStringLiteral("Pořadí jména, které se ukáže příště. Leží schované "
                                       "pod tlačítkem Ok.")},
        {.kind = Label{}, .name = QStringLiteral("Label1"), .x = 120, .y = 120, .width = 3495,
         .height = 375, .fore = kBlack,
         .description = QStringLiteral("Jméno hráče ze seznamu ostatních, nebo zpráva "
                                       "o chybě.")},
    };
    // Tab order runs from "Další" to "Ok"; the two labels take no focus.
    form.tabOrder = {QStringLiteral("Command1"), QStringLiteral("Command2")};
    return form;
}

Form11::Form11() : Form(design())
{
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { showNext(); });
    connect(button(QStringLiteral("Command2")), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(window::Form11); });
}

void Form11::load()
{
    // Record 1 is read on its own here, and success needs both things: the record was reached and
    // a name came back.
    const OthersReading first = readOthers(1);
    QLabel *record = label(QStringLiteral("Label1"));
    if (first.reached && first.last) {
        record->setText(*first.last);
        return;
    }
    // With no first record there is nothing to page through, so the text turns red and "Další" is
    // disabled.
    record->setText(QStringLiteral("Chyba !!!!"));
    platform::setForeColour(record, kRed);
    button(QStringLiteral("Command1"))->setEnabled(false);
}

void Form11::showNext()
{
    QLabel *counter = label(QStringLiteral("Label2"));
    bool isNumber = false;
    // The counter's caption is the only state kept between clicks; if it does not parse as a
    // number the count falls back to kFirstCounter, so an empty caption asks for record 2.
    int number = counter->text().toInt(&isNumber);
    if (!isNumber)
        number = kFirstCounter;
    const OthersReading reading = readOthers(number);
    // The label ends on the last record read, even when the file ended early.
    if (reading.last)
        label(QStringLiteral("Label1"))->setText(*reading.last);
    // Only a reached record moves the counter on: a caption of "4" shows record 4 and becomes "5".
    if (reading.reached) {
        counter->setText(QString::number(number + 1));
        return;
    }
    // Past the end the button is disabled, so the same missing record is not asked for again, and
    // the window named JO is shown.
    button(QStringLiteral("Command1"))->setEnabled(false);
    platform::WindowManager::instance().show(window::JO);
}

} // namespace ruk
