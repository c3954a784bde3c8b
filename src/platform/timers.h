// Window timers on one hub that runs either on the real clock or on a virtual one for tests.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QTimer;

namespace platform {

// Runs from construction; the first tick comes one interval later. Ticks are
// never queued up: a tick that is late is simply the next one.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(const QString &name, int intervalMs, QObject *parent);
    ~Timer() override;

    int interval() const { return m_interval; }
    bool isRunning() const { return m_running; }
    void stop();

signals:
    void tick();

private:
    friend class TimerHub;
    void fire();

    int m_interval;
    bool m_running = true;
    QTimer *m_realTimer = nullptr;
    qint64 m_due = 0; // virtual time only
};

class TimerHub {
public:
    static TimerHub &instance();

    // Switch to virtual time; must happen before the first timer exists.
    void useVirtualTime();
    bool isVirtual() const { return m_virtual; }
    qint64 now() const { return m_now; }
    // Runs every tick that falls due within the next ms milliseconds, in time order.
    void advance(qint64 ms);

    void stopAll();

    // While held (a handler waiting in a message box, say), ticks are dropped
    // rather than run inside the waiting handler.
    class Hold {
    public:
        Hold() { ++instance().m_holds; }
        ~Hold() { --instance().m_holds; }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };
    bool isHeld() const { return m_holds > 0; }

private:
    friend class Timer;
    void add(Timer *timer);
    void remove(Timer *timer);
    Timer *nextDueBy(qint64 limit) const;

    std::vector<Timer *> m_timers;
    bool m_virtual = false;
    qint64 m_now = 0;
    int m_holds = 0;
};

} // namespace platform
