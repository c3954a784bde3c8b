// Clock design table and handlers.
#include "form5.h"
#include "files/clocktext.h"
#include "platform/windowmanager.h"
#include "windownames.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

namespace {
// Colours in Qt's 0xAARRGGBB form: yellow for the changing date and time, red for the fixed
// headings.
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kRed = 0xFFFF0000;
// One font shared by all four labels.
const platform::FontDesign kLabelFont{platform::kSansSerif, 12};

// A function-local static holds the clock given by setClock; it starts empty and is built on its
// first use.
Form5::Clock &givenClock()
{
    static Form5::Clock given;
    return given;
}

QDateTime now()
{
    // An empty std::function tests false, so until a clock is given, or after an empty one is set,
    // the system's local date and time are used.
    return givenClock() ? givenClock()() : QDateTime::currentDateTime();
}
} // namespace

void Form5::setClock(Clock given)
{
    // Moving the new clock in replaces the old one for every later call of now.
    givenClock() = std::move(given);
}

platform::FormDesign Form5::design()
{
    // The caption puts 29 spaces in front of "Hodiny", which pushes the word along the title bar.
    platform::FormDesign form{.name = window::Form5,
                              .caption = QString(29, QLatin1Char(' ')) + QStringLiteral("Hodiny"),
                              .x = 4665, .y = 4365, .width = 4680, .height = 1755,
                              .controlBox = false, .minButton = false, .maxButton = false};
    // Label4 and Label3 start with placeholder text that the ticks replace; Label2 and Label1 are
    // fixed headings.
    form.controls = {
        {.kind = Button{}, .name = QStringLiteral("Command1"), .caption = QStringLiteral("Ok"),
         .x = 1560, .y = 1440, .width = 1455, .height = 255,
         .tooltip = QStringLiteral("Pryč s tímto oknem."),
         .description = QStringLiteral("Zavře hodiny.")},
        {.kind = Label{}, .name = QStringLiteral("Label4"), .caption = QStringLiteral("11:11:11"),
         .x = 720, .y = 1080, .width = 3735, .height = 255, .fore = kYellow, .font = kLabelFont,
         .description = QStringLiteral("Přesný čas: hodiny, minuty a sekundy.")},
        {.kind = Label{}, .name = QStringLiteral("Label3"), .caption = QStringLiteral("5-5-555"),
         .x = 720, .y = 360, .width = 3855, .height = 375, .fore = kYellow, .font = kLabelFont,
         .description = QStringLiteral("Dnešní datum: měsíc, den a rok.")},
        {.kind = Label{}, .name = QStringLiteral("Label2"), .caption = QStringLiteral("Čas:"),
         .x = 720, .y = 720, .width = 3855, .height = 375, .fore = kRed, .font = kLabelFont,
         .description = QStringLiteral("Popisek času.")},
        {.kind = Label{}, .name = QStringLiteral("Label1"), .caption = QStringLiteral("Datum:"),
         .x = 720, .y = 120, .width = 3735, .height = 495, .fore = kRed, .font = kLabelFont,
         .tooltip = QStringLiteral("Text"), .description = QStringLiteral("Popisek data.")},
        {.kind = Picture{.picture = QStringLiteral(":/pictures/starfield.png"), .stretch = true},
         .name = QStringLiteral("Image1"), .x = 0, .y = 0, .width = 4725, .height = 2205,
         .accessibleName = QStringLiteral("Hvězdná obloha"),
         .description = QStringLiteral("Obrázek v pozadí hodin, jen pro ozdobu.")},
    };
    form.tabOrder = {QStringLiteral("Command1")};
    return form;
}

Form5::Form5() : Form(design())
{
    // The two labels are looked up once here, so each tick writes straight to them.
    m_time = label(QStringLiteral("Label4"));
    m_date = label(QStringLiteral("Label3"));
    connect(button(QStringLiteral("Command1")), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(window::Form5); });
    // The timer is handed now, the same source the labels read, so tests that set a clock drive
    // both.
    addTimer(QStringLiteral("Timer1"), 1, [this] { tickTimer1(); })->followSeconds(now);
}

void Form5::tickTimer1()
{
    // The clock keeps no time of its own: each tick asks afresh, so a change
    // of the system's time or a new day shows at the next tick.
    platform::setCaption(m_time, timeText(now()));
    // The date comes from a second call of now, not from the time read on the line above.
    platform::setCaption(m_date, dateText(now()));
}

} // namespace ruk
