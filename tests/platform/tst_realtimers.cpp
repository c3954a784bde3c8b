// Timers on the real clock: each tick on its own phase; the ones a long handler held up come once, late.
#include "platform/timers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <thread>

using platform::Timer;

class TestRealTimers : public QObject {
    Q_OBJECT
private slots:
    void ticksKeepTheirPhase();
};

// A busy machine (two cores, a build beside) may wake the program late, never early.
constexpr qint64 kLateMs = 40;

void TestRealTimers::ticksKeepTheirPhase()
{
    QObject owner;
    QElapsedTimer clock;
    clock.start();
    Timer fifty(QStringLiteral("Fifty"), 50, &owner);
    Timer eighty(QStringLiteral("Eighty"), 80, &owner);
    Timer slow(QStringLiteral("Slow"), 70, &owner);
    Timer watching(QStringLiteral("Watching"), 60, &owner);
    watching.watchChanges();
    QList<qint64> fiftyAt, eightyAt, slowAt, watchingAt;
    qint64 heldUntil = 0;
    const auto at = [&clock] { return clock.nsecsElapsed() / 1000; }; // µs
    connect(&fifty, &Timer::tick, [&] {
        fiftyAt << at();
        if (fiftyAt.size() == 2)
            watching.changed(); // the late tick
    });
    connect(&eighty, &Timer::tick, [&] { eightyAt << at(); });
    connect(&slow, &Timer::tick, [&] {
        slowAt << at();
        if (slowAt.size() == 1) { // a handler that runs 150 ms from 70 ms on
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            heldUntil = at();
        }
    });
    connect(&watching, &Timer::tick, [&] { watchingAt << at(); });
    QTest::qWait(600);
    QVERIFY(!slowAt.isEmpty() && heldUntil > 0);

    // Each tick comes at its due time, or a little later; all the due times
    // that passed while Slow's handler ran make one tick, just after it.
    const auto check = [&](const QList<qint64> &ticks, qint64 interval, int count) {
        QList<qint64> due;
        for (qint64 k = 1; due.size() < count; ++k) {
            const qint64 phase = k * interval * 1000;
            // Due together, the earlier due time is served first: Slow's own
            // at 70 ms begins the wait whenever the alarm wakes for it.
            if (phase <= 70'000 || phase >= heldUntil)
                due << phase;
            else if (due.isEmpty() || due.back() != heldUntil)
                due << heldUntil;
        }
        QVERIFY2(ticks.size() >= count, qPrintable(QStringLiteral("%1 ticks").arg(ticks.size())));
        for (int index = 0; index < count; ++index)
            QVERIFY2(ticks[index] >= due[index] && ticks[index] <= due[index] + kLateMs * 1000,
                     qPrintable(QStringLiteral("tick %1 at %2 µs, due %3 µs")
                                    .arg(index + 1).arg(ticks[index]).arg(due[index])));
    };
    check(slowAt, 70, 6);     // 70, late for 140 and 210, then 280 to 490
    check(eightyAt, 80, 5);   // late for 80 and 160, then 240 to 480
    check(fiftyAt, 50, 8);    // 50, late for 100 to 200, then 250 to 500
    // The first tick always runs. Fifty's late tick reports a change before
    // Watching's late tick reads it; two quiet ticks on its phase follow, then
    // it sleeps.
    check(watchingAt, 60, 4);
    QCOMPARE(watchingAt.size(), 4);
}

QTEST_MAIN(TestRealTimers)
#include "tst_realtimers.moc"
