// Timers served the real clock's way: on the real clock under a long handler, and on a manual clock step by step.
#include "common/testclock.h"
#include "desktop/timers.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <algorithm>
#include <functional>
#include <thread>

using platform::Timer;
using platform::TimerHub;

namespace {

platform::TestClock &hub()
{
    return platform::TestClock::instance();
}

constexpr qint64 kNsPerMs = 1'000'000;

} // namespace

class TestRealTimers : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void ticksKeepTheirPhase();

    void tickAfterALongHandlerInTheSamePass();
    void wokenTimerSetsTheAlarm();
    void wokenInAPassTicksAsAPollingTimer_data();
    void wokenInAPassTicksAsAPollingTimer();
    void timersDueTogetherKeepTheirOrder();
    void releasedHoldSkipsWhatFellDue();
};

void TestRealTimers::cleanup()
{
    hub().useRealClock();
}

// On the real clock a busy machine (two cores, a build beside) may wake the
// program any time later, so no tick has an upper bound here; what holds
// however late everything runs is checked instead:
// - no tick comes before the due time the hub gave it, since the hub serves a
//   timer only once its own clock has passed that time;
// - each tick's next due time lies after the end of every handler that ran
//   before it was served (ticks missed behind a long handler make one late
//   tick, not a burst), and at most one interval after the tick (its phase).
// How late ticks fall is pinned on the manual clock below.
void TestRealTimers::ticksKeepTheirPhase()
{
    QObject owner;
    Timer fifty(QStringLiteral("Fifty"), 50, &owner);
    Timer eighty(QStringLiteral("Eighty"), 80, &owner);
    Timer slow(QStringLiteral("Slow"), 70, &owner);
    Timer watching(QStringLiteral("Watching"), 60, &owner);
    watching.watchChanges(2);

    struct Tick {
        qint64 at;       // ns, hub time
        qint64 nextDue;  // ns, what the hub set for the next tick
        qint64 afterAll; // ns, when the last handler before this one ended
    };
    QMap<const Timer *, QList<Tick>> ticks;
    QMap<const Timer *, qint64> firstDue;
    for (const Timer *timer : {&fifty, &eighty, &slow, &watching})
        firstDue[timer] = timer->dueNs();
    qint64 lastHandlerEnd = 0;
    qint64 heldUntil = 0;
    const auto record = [&](Timer &timer, const std::function<void()> &body) {
        Timer *const source = &timer;
        connect(source, &Timer::tick, [&, source, body] {
            ticks[source] << Tick{hub().clockNs(), source->dueNs(), lastHandlerEnd};
            body();
            lastHandlerEnd = hub().clockNs();
        });
    };
    record(fifty, [] {});
    record(eighty, [] {});
    record(watching, [] {});
    record(slow, [&] {
        if (ticks[&slow].size() == 1) { // a handler that runs 150 ms
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            watching.changed();
            heldUntil = hub().clockNs();
        }
    });
    // Watching must have slept through two passes that began after its next
    // due time, else a tick it should not have could still be to come.
    const auto enough = [&] {
        if (ticks[&slow].size() < 4 || ticks[&eighty].size() < 4 || ticks[&watching].size() < 4)
            return false;
        const qint64 wouldTick = ticks[&watching][3].nextDue;
        return std::count_if(ticks[&fifty].cbegin(), ticks[&fifty].cend(),
                             [wouldTick](const Tick &tick) { return tick.at >= wouldTick; }) >= 2;
    };
    QTRY_VERIFY_WITH_TIMEOUT(enough(), 20000);
    QVERIFY(heldUntil > 0);

    for (const Timer *timer : {&fifty, &eighty, &slow, &watching}) {
        const QList<Tick> &list = ticks[timer];
        const qint64 interval = timer->interval() * kNsPerMs;
        for (int index = 0; index < list.size(); ++index) {
            const Tick &tick = list[index];
            const qint64 due = index == 0 ? firstDue[timer] : list[index - 1].nextDue;
            const QString where = QStringLiteral("%1 tick %2 at %3 µs, due %4 µs, next due %5 µs, "
                                                 "last handler ended %6 µs")
                                      .arg(timer->objectName()).arg(index + 1).arg(tick.at / 1000)
                                      .arg(due / 1000).arg(tick.nextDue / 1000).arg(tick.afterAll / 1000);
            QVERIFY2(tick.at >= due, qPrintable(where));
            QVERIFY2(tick.nextDue > tick.afterAll, qPrintable(where));
            QVERIFY2(tick.nextDue <= tick.at + interval, qPrintable(where));
        }
    }
    // Slow's change woke Watching after its first tick, whenever that came
    // (due first, it is served first); the tick that read it and two quiet
    // ones follow, then it sleeps.
    QCOMPARE(ticks[&watching].size(), 4);
}

// Slow's handler runs 150 ms in the pass that also serves Eighty. Eighty's
// next due time must come from the clock after that handler, not from the
// pass's start: else it ticks a second time at once, before its phase.
void TestRealTimers::tickAfterALongHandlerInTheSamePass()
{
    hub().useManualClock();
    QObject owner;
    Timer slow(QStringLiteral("Slow"), 70, &owner);
    Timer eighty(QStringLiteral("Eighty"), 80, &owner);
    QList<qint64> slowAt, eightyAt;
    connect(&slow, &Timer::tick, [&] {
        slowAt << hub().now();
        if (slowAt.size() == 1)
            hub().delay(150);
    });
    connect(&eighty, &Timer::tick, [&] { eightyAt << hub().now(); });
    hub().delay(85); // the alarm wakes late: both are due in its pass
    hub().runFor(420);
    QCOMPARE(slowAt, (QList<qint64>{85, 235, 280, 350, 420, 490}));
    QCOMPARE(eightyAt, (QList<qint64>{235, 240, 320, 400, 480}));
}

// A sleeping timer lets the alarm go; told of a change, it must set the alarm
// for its next tick itself, not wait for some other timer's.
void TestRealTimers::wokenTimerSetsTheAlarm()
{
    hub().useManualClock();
    QObject owner;
    Timer watching(QStringLiteral("Watching"), 60, &owner);
    watching.watchChanges(2);
    Timer blink(QStringLiteral("Blink"), 1000, &owner);
    QList<qint64> ticks;
    connect(&watching, &Timer::tick, [&] { ticks << hub().now(); });
    hub().runFor(310);
    QCOMPARE(ticks, (QList<qint64>{60, 120, 180})); // the first, two quiet ones, asleep
    watching.changed();
    hub().runFor(300);
    QCOMPARE(ticks, (QList<qint64>{60, 120, 180, 360, 420, 480}));
}

// A sleeping timer woken by another timer's handler must tick when a polling
// twin does, however late the pass or long the handler: it counts from the due
// time being served, not from the clock. Counted from the clock, a pass that
// woke late leaves it a whole interval behind, and a count it should have read
// may be gone by then.
void TestRealTimers::wokenInAPassTicksAsAPollingTimer_data()
{
    QTest::addColumn<qint64>("late");    // the alarm wakes this much after 100 ms
    QTest::addColumn<qint64>("handler"); // the waking handler runs this long first
    QTest::addColumn<QList<qint64>>("ticks");

    QTest::newRow("on time") << qint64(0) << qint64(0) << QList<qint64>{100, 110, 120};
    QTest::newRow("late pass") << qint64(15) << qint64(0) << QList<qint64>{115, 120};
    QTest::newRow("long handler") << qint64(0) << qint64(7) << QList<qint64>{107, 110, 120};
    QTest::newRow("late pass, long handler") << qint64(15) << qint64(3) << QList<qint64>{118, 120};
}

void TestRealTimers::wokenInAPassTicksAsAPollingTimer()
{
    QFETCH(qint64, late);
    QFETCH(qint64, handler);
    QFETCH(QList<qint64>, ticks);

    hub().useManualClock();
    QObject owner;
    // Made in this order: of the ticks due at 100, the waker's runs first.
    Timer waker(QStringLiteral("Waker"), 100, &owner);
    Timer watching(QStringLiteral("Watching"), 10, &owner);
    watching.watchChanges(2);
    Timer polling(QStringLiteral("Polling"), 10, &owner);
    QList<qint64> watchingAt, pollingAt;
    connect(&waker, &Timer::tick, [&] {
        hub().delay(handler);
        watching.changed();
    });
    connect(&watching, &Timer::tick, [&] { watchingAt << hub().now(); });
    connect(&polling, &Timer::tick, [&] { pollingAt << hub().now(); });
    hub().runFor(95);
    QCOMPARE(watchingAt, (QList<qint64>{10, 20, 30})); // the first, two quiet ones, asleep
    watchingAt.clear();
    pollingAt.clear();
    hub().delay(100 + late - hub().now());
    hub().runFor(125 - hub().now());
    QCOMPARE(pollingAt, ticks);
    QCOMPARE(watchingAt, ticks);
}

void TestRealTimers::timersDueTogetherKeepTheirOrder()
{
    hub().useManualClock();
    QObject owner;
    Timer older(QStringLiteral("Older"), 20, &owner);
    Timer younger(QStringLiteral("Younger"), 30, &owner);
    QStringList order;
    connect(&older, &Timer::tick, [&] { order << QStringLiteral("older %1").arg(hub().now()); });
    connect(&younger, &Timer::tick, [&] { order << QStringLiteral("younger %1").arg(hub().now()); });
    hub().runFor(60);
    QCOMPARE(order, (QStringList{"older 20", "younger 30", "older 40", "older 60", "younger 60"}));
}

// While held (a message box waits), the alarm rings and its ticks are dropped;
// what fell due is skipped on release, and the phase kept.
void TestRealTimers::releasedHoldSkipsWhatFellDue()
{
    hub().useManualClock();
    QObject owner;
    Timer timer(QStringLiteral("T"), 50, &owner);
    QList<qint64> ticks;
    connect(&timer, &Timer::tick, [&] { ticks << hub().now(); });
    hub().runFor(40);
    {
        TimerHub::Hold hold;
        hub().runFor(100);
    }
    hub().runFor(70);
    QCOMPARE(ticks, (QList<qint64>{150, 200}));
}

QTEST_MAIN(TestRealTimers)
#include "tst_realtimers.moc"
