// Window timers on one hub that runs either on the real clock or on a virtual one for tests.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QTimer;

namespace platform {

// Runs from construction; the N-th tick comes N intervals after creation.
// Ticks are never queued up: a timer that fell behind (a long handler, a busy
// machine) ticks once, late, for all the due times it missed, then keeps its phase.
//
// Most timers of the game poll: they read state that only handlers change.
// A timer whose owner reports each change of what it reads (watchChanges, then
// changed) ticks only once something changed since its last tick, or in the
// quiet ticks its owner allows after that; one told that its texts follow the
// seconds of a clock (followSeconds) ticks only once that clock may show
// another second. Either way it keeps its phase: it wakes at one of its own
// ticks, the one a polling timer would run next. A tick that could change
// nothing is not run, so an idle window costs no wake-ups. The count timers'
// rules for sleeping and waking are the clockwork's (src/game/countclock.h);
// this carries them out.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(const QString &name, int intervalMs, QObject *parent);
    ~Timer() override;

    int interval() const { return m_interval; }
    bool isRunning() const { return m_running; }
    // Hub time of the next tick not yet served, ns.
    qint64 dueNs() const { return m_due; }
    void stop();

    // From now on the tick runs only after changed(), and in the given number
    // of ticks that follow no change after that; then it sleeps until the next
    // changed(). Its first tick always runs.
    void watchChanges(int quietTicksBeforeSleep);
    // What the tick reads has changed: it ticks at its next due time, counted
    // from the due time being served when a tick's handler calls this (the
    // tick runs in that same pass if one of its own due times has come, as a
    // polling timer's would), from the clock otherwise.
    void changed();
    // The tick shows texts of this clock that change only with its whole
    // second; a clock set back also wakes the timer.
    void followSeconds(std::function<QDateTime()> clock);

signals:
    void tick();

private:
    friend class TimerHub;
    bool asleep() const;
    bool mayChangeSomething() const;
    void fire();
    qint64 phaseAtOrAfter(qint64 time) const;

    qint64 m_interval;          // ms
    qint64 m_created = 0;       // hub time, ns
    qint64 m_due = 0;           // hub time, ns: next tick not yet served
    quint64 m_order = 0;        // among timers due together, the older one first
    bool m_running = true;
    bool m_watching = false;
    int m_quietTicksBeforeSleep = 0;
    bool m_changed = true;      // what the tick reads changed since it last ran
    int m_quietTicks = 0;       // ticks in a row that followed no change
    std::function<QDateTime()> m_clock;
    qint64 m_shownSecondFrom = 0;  // clock ms: the second the last tick showed
    qint64 m_shownSecondUntil = 0;
    bool m_showsSecond = false;
};

class TimerHub {
public:
    static TimerHub &instance();

    void stopAll();

    // While held (a handler waiting in a message box, say), ticks are dropped
    // rather than run inside the waiting handler.
    class Hold {
    public:
        Hold() { ++instance().m_holds; }
        ~Hold()
        {
            if (--instance().m_holds == 0)
                instance().released();
        }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };
    bool isHeld() const { return m_holds > 0; }

private:
    friend class Timer;
    // Tests move the clock by hand, through tests/common/testclock.h only.
    friend class TestClock;

    // Switch to virtual time; must happen before the first timer exists.
    void useVirtualTime();
    qint64 now() const { return m_now; }
    // Runs every tick that falls due within the next ms milliseconds, in time order.
    void advance(qint64 ms);
    // The real clock's way of serving (one alarm, sleeping timers, holds) on a
    // clock that only the caller moves; while no timer exists.
    void useManualClock();
    void useRealClock();
    // The manual clock moves on with the alarm not looked at, as while a
    // handler runs long or the machine keeps the program waiting.
    void delay(qint64 ms);
    // The manual clock moves on, the alarm ringing at each time it is set for.
    void runFor(qint64 ms);
    // Hub time, ns: the monotonic clock since the first timer was made (the
    // test's clock under virtual or manual time).
    qint64 clockNs() const;

    void add(Timer *timer);
    void remove(Timer *timer);
    Timer *nextDueBy(qint64 limit) const;
    void wake(Timer *timer);
    void released();

    // Real time: one precise alarm, armed for the earliest tick that may change something.
    static qint64 servedBy(const Timer *timer, qint64 now);
    void schedule();
    void setAlarm(qint64 waitMs);
    void serveDue();

    std::vector<Timer *> m_timers;
    bool m_virtual = false;
    bool m_manual = false;
    qint64 m_now = 0;   // virtual or manual time, ms
    qint64 m_alarmAt = -1; // manual time the alarm is set for, ms; -1 when off
    int m_holds = 0;
    quint64 m_created = 0;
    qint64 m_serving = -1; // due time being served, ns
    QElapsedTimer m_clock;
};

} // namespace platform
