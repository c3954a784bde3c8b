// Timer hub: one precise alarm on the monotonic clock in the game, a virtual clock in tests.
#include "timers.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <limits>

namespace platform {

namespace {
constexpr qint64 kNsPerMs = 1'000'000;

qint64 floorDiv(qint64 a, qint64 b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

QPointer<QTimer> &alarm()
{
    static QPointer<QTimer> timer;
    return timer;
}
} // namespace

Timer::Timer(const QString &name, int intervalMs, QObject *parent)
    : QObject(parent), m_interval(std::max(1, intervalMs))
{
    setObjectName(name);
    TimerHub::instance().add(this);
}

Timer::~Timer()
{
    TimerHub::instance().remove(this);
}

void Timer::stop()
{
    m_running = false;
}

void Timer::watchChanges(int quietTicksBeforeSleep)
{
    m_watching = true;
    m_quietTicksBeforeSleep = std::max(0, quietTicksBeforeSleep);
}

void Timer::changed()
{
    TimerHub::instance().wake(this);
}

void Timer::followSeconds(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

qint64 Timer::phaseAtOrAfter(qint64 time) const
{
    const qint64 step = m_interval * kNsPerMs;
    const qint64 first = m_created + step;
    if (time <= first)
        return first;
    return m_created + (floorDiv(time - m_created - 1, step) + 1) * step;
}

bool Timer::asleep() const
{
    return m_watching && !m_changed && m_quietTicks >= m_quietTicksBeforeSleep;
}

bool Timer::mayChangeSomething() const
{
    if (asleep())
        return false;
    if (m_showsSecond) {
        const qint64 shown = m_clock().toMSecsSinceEpoch();
        if (shown >= m_shownSecondFrom && shown < m_shownSecondUntil)
            return false;
    }
    return true;
}

void Timer::fire()
{
    if (!m_running || TimerHub::instance().isHeld())
        return;
    // Read before the tick: should the second turn during it, the next tick
    // comes a second early rather than a second late.
    if (m_clock) {
        m_shownSecondFrom = m_clock().toMSecsSinceEpoch();
        m_shownSecondUntil = (floorDiv(m_shownSecondFrom, 1000) + 1) * 1000;
        m_showsSecond = true;
    }
    // Cleared first: what the tick itself changes of what it reads wakes it again.
    m_quietTicks = m_changed ? 0 : m_quietTicks + 1;
    m_changed = false;
    emit tick();
}

TimerHub &TimerHub::instance()
{
    static TimerHub hub;
    return hub;
}

void TimerHub::useVirtualTime()
{
    Q_ASSERT(m_timers.empty());
    m_virtual = true;
}

void TimerHub::useManualClock()
{
    Q_ASSERT(m_timers.empty());
    if (QTimer *timer = alarm())
        timer->stop();
    m_virtual = false;
    m_manual = true;
    m_now = 0;
    m_alarmAt = -1;
}

void TimerHub::useRealClock()
{
    Q_ASSERT(m_timers.empty());
    m_manual = false;
    m_alarmAt = -1;
}

void TimerHub::delay(qint64 ms)
{
    Q_ASSERT(m_manual);
    m_now += ms;
}

void TimerHub::runFor(qint64 ms)
{
    Q_ASSERT(m_manual);
    const qint64 target = m_now + ms;
    while (m_alarmAt >= 0 && m_alarmAt <= target) {
        m_now = std::max(m_now, m_alarmAt);
        m_alarmAt = -1;
        serveDue();
    }
    m_now = target;
}

qint64 TimerHub::clockNs() const
{
    if (m_virtual || m_manual)
        return m_now * kNsPerMs;
    return m_clock.nsecsElapsed();
}

void TimerHub::add(Timer *timer)
{
    if (!m_virtual && !m_clock.isValid())
        m_clock.start();
    // Whole milliseconds, so timers made together share their phase.
    timer->m_created = (floorDiv(clockNs() - 1, kNsPerMs) + 1) * kNsPerMs;
    timer->m_due = timer->m_created + timer->m_interval * kNsPerMs;
    timer->m_order = ++m_created;
    m_timers.push_back(timer);
    schedule();
}

void TimerHub::remove(Timer *timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

void TimerHub::wake(Timer *timer)
{
    const bool wasAsleep = timer->asleep();
    timer->m_changed = true;
    if (!wasAsleep || m_virtual)
        return; // virtual ticks keep their due times even while asleep
    // Asleep, it let its due times pass; it comes back at its own next tick.
    // Woken by a tick's handler, that is the next one at or after the due time
    // being served, not after the clock: a polling timer due by then runs in
    // this pass, however late the pass began or long the handlers before ran,
    // and so must the woken one.
    const qint64 reference = m_serving >= 0 ? m_serving : clockNs();
    if (timer->m_due < reference)
        timer->m_due = timer->phaseAtOrAfter(reference);
    if (m_serving < 0)
        schedule();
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
    while (Timer *timer = nextDueBy(target * kNsPerMs)) {
        m_serving = timer->m_due;
        m_now = timer->m_due / kNsPerMs;
        timer->m_due += timer->m_interval * kNsPerMs;
        if (timer->mayChangeSomething())
            timer->fire();
    }
    m_serving = -1;
    m_now = target;
}

// The alarm counts whole milliseconds, finer than a 1 ms timer's phase can
// matter: such a timer is served as soon as its due time is less than one away,
// so a change shows at once rather than a millisecond later.
qint64 TimerHub::servedBy(const Timer *timer, qint64 now)
{
    return timer->m_interval == 1 ? now + kNsPerMs - 1 : now;
}

void TimerHub::serveDue()
{
    // A pass serves what was due when it began, each timer once at most, so
    // however long the handlers run it ends and lets the window breathe.
    const qint64 began = clockNs();
    for (;;) {
        Timer *next = nullptr;
        for (Timer *timer : m_timers) {
            if (!timer->m_running || timer->m_due > servedBy(timer, began) || timer->asleep())
                continue;
            if (!next || timer->m_due < next->m_due
                || (timer->m_due == next->m_due && timer->m_order < next->m_order))
                next = timer;
        }
        if (!next)
            break;
        const qint64 due = next->m_due;
        // However late the alarm woke (a long handler, a busy machine), the
        // timer ticks once now for all the due times it missed, then keeps its
        // phase: late ticks are not stored up, nor are they lost. "Now" is read
        // again for each timer: an earlier handler of this pass may have run
        // long, and a next due time taken from the pass's start could already
        // have passed, giving a second tick before its time.
        next->m_due = next->phaseAtOrAfter(servedBy(next, clockNs()) + 1);
        m_serving = due;
        if (next->mayChangeSomething())
            next->fire();
    }
    m_serving = -1;
    schedule();
}

void TimerHub::schedule()
{
    if (m_virtual || (!m_manual && !QCoreApplication::instance()))
        return;
    if (isHeld()) {
        setAlarm(-1);
        return;
    }
    const qint64 now = clockNs();
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const Timer *candidate : m_timers) {
        if (!candidate->m_running || candidate->asleep())
            continue;
        qint64 due = candidate->m_due;
        if (candidate->m_showsSecond) {
            const qint64 shown = candidate->m_clock().toMSecsSinceEpoch();
            // One millisecond more: the wall clock counts whole ones, and a
            // wake-up just before the second turns would only sleep again.
            if (shown >= candidate->m_shownSecondFrom && shown < candidate->m_shownSecondUntil)
                due = std::max(due, candidate->phaseAtOrAfter(
                                        now + (candidate->m_shownSecondUntil - shown + 1) * kNsPerMs));
        }
        earliest = std::min(earliest, due - (servedBy(candidate, now) - now));
    }
    if (earliest == std::numeric_limits<qint64>::max()) {
        setAlarm(-1);
        return;
    }
    setAlarm(earliest <= now ? 0 : (earliest - now + kNsPerMs - 1) / kNsPerMs);
}

// Rings in waitMs milliseconds; a negative wait turns the alarm off.
void TimerHub::setAlarm(qint64 waitMs)
{
    if (m_manual) {
        m_alarmAt = waitMs < 0 ? -1 : m_now + waitMs;
        return;
    }
    QTimer *timer = alarm();
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setTimerType(Qt::PreciseTimer);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, [this] { serveDue(); });
        alarm() = timer;
    }
    if (waitMs < 0)
        timer->stop();
    else
        timer->start(static_cast<int>(std::min<qint64>(waitMs, std::numeric_limits<int>::max())));
}

void TimerHub::released()
{
    if (m_virtual)
        return;
    // What fell due while held is skipped, as if a handler had run that long.
    const qint64 now = clockNs();
    for (Timer *timer : m_timers)
        if (timer->m_due <= now)
            timer->m_due = timer->phaseAtOrAfter(now + 1);
    schedule();
}

void TimerHub::stopAll()
{
    for (Timer *timer : m_timers)
        timer->stop();
}

} // namespace platform
