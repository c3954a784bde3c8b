// Others browser: the hidden counter under "Ok" says which record "Další" shows next.
#include "otherswindow.h"
#include "colours/colours.h"
#include "files/scores.h"
#include "forms/windowmanager.h"
#include "notices.h"

namespace ruk {

using platform::Button;
using platform::Label;

namespace {
// "Ok" is Command2 and "Další" is Command1. The Tab order below still puts "Další" first.
const QString kOkButton = QStringLiteral("Command2");
const QString kNextButton = QStringLiteral("Command1");
const QString kCounterLabel = QStringLiteral("Label2");
const QString kRecordLabel = QStringLiteral("Label1");
// The counter starts at 2 because load() has already shown record 1. So the first "Další" reads
// record 2.
constexpr int kFirstCounter = 2;
} // namespace

const QString OthersWindow::windowName = QStringLiteral("Form11");

platform::FormDesign OthersWindow::design()
{
    platform::FormDesign form{.name = windowName, .caption = tr("Ostatní"),
                              .back = colours::kOthersWindowBack, .x = 4065, .y = 4380, .width = 3135,
                              .height = 1245, .inTaskbar = false,
                              .border = platform::FormBorder::Sizable, .controlBox = false};
    // The counter label spans x 2280–2535 and y 840–1095. That lies wholly inside "Ok" (x
    // 1680–2775, y 720–1095). "Ok" is listed earlier, so it lies above the counter and hides it.
    form.controls = {
        {.kind = Button{}, .name = kOkButton, .caption = tr("Ok"),
         //: The "Ok" button's tooltip: "Ok" as it is said aloud, spelt the Czech way, cheerfully.
         .x = 1680, .y = 720, .width = 1095, .height = 375, .tooltip = tr("Oukej !!"),
         .description = tr("Zavře okno s ostatními hráči.")},
        {.kind = Button{}, .name = kNextButton, .caption = tr("Další"),
         .x = 240, .y = 720, .width = 1215, .height = 375,
         .tooltip = tr("Další hráč z databáze."),
         .description = tr("Ukáže další jméno ze seznamu ostatních hráčů.")},
        // The record counter: it lies wholly under "Ok", so the player never sees it.
        {.kind = Label{}, .name = kCounterLabel,
         .caption = QString::number(kFirstCounter), .x = 2280, .y = 840, .width = 255,
         .height = 255,
         .description = tr("Pořadí jména, které se ukáže příště. Leží schované "
                           "pod tlačítkem Ok.")},
        {.kind = Label{}, .name = kRecordLabel, .x = 120, .y = 120, .width = 3495,
         .height = 375, .fore = colours::kOthersRecordText,
         .description = tr("Jméno hráče ze seznamu ostatních, nebo zpráva "
                                       "o chybě.")},
    };
    // Only the two buttons are reachable by Tab; both labels are left out.
    form.tabOrder = {kNextButton, kOkButton};
    return form;
}

OthersWindow::OthersWindow() : Form(design())
{
    connect(nextButton(), &QPushButton::clicked, this,
            [this] { showNext(); });
    connect(okButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(windowName); });
}

void OthersWindow::load()
{
    // Only record 1 is read here. The counter label keeps its starting value of 2.
    const OthersReading first = readOthers(1);
    QLabel *record = recordLabel();
    // Record 1 is shown only when it was reached and carries a value. Otherwise the window
    // switches to its error state.
    if (first.reached && first.last) {
        record->setText(*first.last);
        return;
    }
    // In the error state, the text turns to the error colour and "Další" is disabled, so no
    // further record can be asked for.
    record->setText(tr("Chyba !!!!"));
    platform::setForeColour(record, colours::kOthersRecordErrorText);
    nextButton()->setEnabled(false);
}

void OthersWindow::showNext()
{
    QLabel *counter = counterLabel();
    bool isNumber = false;
    // If the counter text does not parse, the read falls back to kFirstCounter. So an unreadable
    // counter restarts the list at record 2.
    int number = counter->text().toInt(&isNumber);
    if (!isNumber)
        number = kFirstCounter;
    // For example, with the counter at "2", readOthers(2) is called. If it is reached, the counter
    // becomes "3".
    const OthersReading reading = readOthers(number);
    // The label ends on the last record read, even when the file ended early.
    if (reading.last)
        recordLabel()->setText(*reading.last);
    // On success, the counter moves on by one and the window stays as it is.
    if (reading.reached) {
        counter->setText(QString::number(number + 1));
        return;
    }
    // Past the end, the counter is left unchanged, "Další" is disabled, and the end-of-list notice
    // is shown over the browser.
    nextButton()->setEnabled(false);
    platform::WindowManager::instance().show(EndOfListWindow::windowName);
}

QPushButton *OthersWindow::okButton() const
{
    return button(kOkButton);
}

QPushButton *OthersWindow::nextButton() const
{
    return button(kNextButton);
}

QLabel *OthersWindow::counterLabel() const
{
    return label(kCounterLabel);
}

QLabel *OthersWindow::recordLabel() const
{
    return label(kRecordLabel);
}

} // namespace ruk
