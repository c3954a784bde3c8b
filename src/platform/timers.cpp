// Timer hub: real QTimers in the game, a virtual clock in tests.
#include "timers.h"

#include <QTimer>
#include <algorithm>

namespace platform {

// Intervals below 1 ms are raised to 1; with an interval of 0, advance would keep finding the same
// due time and never move on.
Timer::Timer(const QString &name, int intervalMs, QObject *parent)
    : QObject(parent), m_interval(std::max(1, intervalMs))
{
    setObjectName(name);
    TimerHub &hub = TimerHub::instance();
    // The hub's mode is read once, here: a virtual timer falls due one interval after the hub's
    // current time, and a real one gets a running QTimer that this object owns.
    if (hub.isVirtual()) {
        m_due = hub.now() + m_interval;
    } else {
        m_realTimer = new QTimer(this);
        m_realTimer->setInterval(m_interval);
        connect(m_realTimer, &QTimer::timeout, this, &Timer::fire);
        m_realTimer->start();
    }
    hub.add(this);
}

Timer::~Timer()
{
    TimerHub::instance().remove(this);
}

void Timer::stop()
{
    m_running = false;
    if (m_realTimer)
        m_realTimer->stop();
}

void Timer::fire()
{
    // Both clocks pass through here, so a stopped timer or a held hub drops the tick, and since a
    // virtual timer's due time has already moved on, the dropped tick is not tried again.
    if (!m_running || TimerHub::instance().isHeld())
        return;
    emit tick();
}

TimerHub &TimerHub::instance()
{
    static TimerHub hub;
    return hub;
}

void TimerHub::useVirtualTime()
{
    // A timer made before the switch would hold a QTimer that the virtual clock never drives.
    Q_ASSERT(m_timers.empty());
    m_virtual = true;
}

void TimerHub::add(Timer *timer)
{
    m_timers.push_back(timer);
}

void TimerHub::remove(Timer *timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

Timer *TimerHub::nextDueBy(qint64 limit) const
{
    Timer *next = nullptr;
    for (Timer *timer : m_timers)
        if (timer->m_running && timer->m_due <= limit && (!next || timer->m_due < next->m_due))
            next = timer;
    return next;
}

void TimerHub::advance(qint64 ms)
{
    Q_ASSERT(m_virtual);
    const qint64 target = m_now + ms;
    // A tick may create or destroy timers, so the list is searched afresh each time.
    while (Timer *timer = nextDueBy(target)) {
        // The clock stands at the tick's own time while it fires, and the due time moves on before
        // the handler runs. Interval 100, due at 100, advance(250): fires at 100 and at 200, and
        // the clock is left at 250.
        m_now = timer->m_due;
        timer->m_due += timer->m_interval;
        timer->fire();
    }
    m_now = target;
}

void TimerHub::stopAll()
{
    for (Timer *timer : m_timers)
        timer->stop();
}

} // namespace platform
