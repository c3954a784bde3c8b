// Clock design table and handlers.
#include "clockwindow.h"
#include "colours/colours.h"
#include "files/clocktext.h"
#include "forms/windowmanager.h"

namespace ruk {

using platform::Button;
using platform::Label;
using platform::Picture;

namespace {
const QString kOkButton = QStringLiteral("Command1");
const QString kTimeLabel = QStringLiteral("Label4");
const QString kDateLabel = QStringLiteral("Label3");
const QString kTimeCaption = QStringLiteral("Label2");
const QString kDateCaption = QStringLiteral("Label1");
const QString kStarfield = QStringLiteral("Image1");
const QString kClockTimer = QStringLiteral("Timer1");
const platform::FontDesign kLabelFont{.family = platform::kSansSerif, .points = 12};

ClockWindow::Clock &givenClock()
{
    static ClockWindow::Clock given;
    return given;
}

QDateTime now()
{
    return givenClock() ? givenClock()() : QDateTime::currentDateTime();
}
} // namespace

void ClockWindow::setClock(Clock given)
{
    givenClock() = std::move(given);
}

const QString ClockWindow::windowName = QStringLiteral("Form5");

platform::FormDesign ClockWindow::design()
{
    platform::FormDesign form{.name = windowName,
                              .caption = QString(29, QLatin1Char(' ')) + tr("Hodiny"),
                              .x = 4665, .y = 4365, .width = 4680, .height = 1755,
                              .controlBox = false, .minButton = false, .maxButton = false};
    form.controls = {
        {.kind = Button{}, .name = kOkButton, .caption = tr("Ok"),
         .x = 1560, .y = 1440, .width = 1455, .height = 255,
         .tooltip = tr("Pryč s tímto oknem."),
         .description = tr("Zavře hodiny.")},
        {.kind = Label{}, .name = kTimeLabel, .caption = QStringLiteral("11:11:11"),
         .x = 720, .y = 1080, .width = 3735, .height = 255, .fore = colours::kClockValues, .font = kLabelFont,
         .description = tr("Přesný čas: hodiny, minuty a sekundy.")},
        {.kind = Label{}, .name = kDateLabel, .caption = QStringLiteral("5-5-555"),
         .x = 720, .y = 360, .width = 3855, .height = 375, .fore = colours::kClockValues, .font = kLabelFont,
         .description = tr("Dnešní datum: měsíc, den a rok.")},
        {.kind = Label{}, .name = kTimeCaption, .caption = tr("Čas:"),
         .x = 720, .y = 720, .width = 3855, .height = 375, .fore = colours::kClockCaptions, .font = kLabelFont,
         .description = tr("Popisek času.")},
        {.kind = Label{}, .name = kDateCaption, .caption = tr("Datum:"),
         .x = 720, .y = 120, .width = 3735, .height = 495, .fore = colours::kClockCaptions, .font = kLabelFont,
         .tooltip = tr("Text"), .description = tr("Popisek data.")},
        {.kind = Picture{.picture = QStringLiteral(":/pictures/starfield.png"), .stretch = true},
         .name = kStarfield, .x = 0, .y = 0, .width = 4725, .height = 2205,
         .accessibleName = tr("Hvězdná obloha"),
         .description = tr("Obrázek v pozadí hodin, jen pro ozdobu.")},
    };
    form.tabOrder = {kOkButton};
    return form;
}

ClockWindow::ClockWindow() : Form(design())
{
    m_time = timeLabel();
    m_date = dateLabel();
    connect(okButton(), &QPushButton::clicked, this,
            [] { platform::WindowManager::instance().close(windowName); });
    // Timer1 is due every millisecond, but as it follows the seconds of the
    // clock it wakes only when the shown second may change, or the clock was
    // set back (desktop/timers.h). Nothing else stops it but its window:
    // closing the clock stops the window's timers (WindowManager::close), the
    // program's end stops them all, and while a message box waits, the timer
    // hub drops the ticks that fall due (TimerHub::Hold).
    addTimer(kClockTimer, 1, [this] { tick(); })->followSeconds(now);
}

QPushButton *ClockWindow::okButton() const
{
    return button(kOkButton);
}

QLabel *ClockWindow::timeLabel() const
{
    return label(kTimeLabel);
}

QLabel *ClockWindow::dateLabel() const
{
    return label(kDateLabel);
}

QLabel *ClockWindow::timeCaption() const
{
    return label(kTimeCaption);
}

QLabel *ClockWindow::dateCaption() const
{
    return label(kDateCaption);
}

QLabel *ClockWindow::starfield() const
{
    return label(kStarfield);
}

platform::Timer *ClockWindow::clockTimer() const
{
    return timer(kClockTimer);
}

void ClockWindow::tick()
{
    // The clock keeps no time of its own: each tick asks afresh, so a change
    // of the system's time or a new day shows at the next tick.
    platform::setCaption(m_time, timeText(now()));
    platform::setCaption(m_date, dateText(now()));
}

} // namespace ruk
