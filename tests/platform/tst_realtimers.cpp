// Timers on the real clock: each tick on its own phase, a missed one skipped.
#include "platform/form.h"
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
    const auto at = [&clock] { return clock.nsecsElapsed() / 1000; }; // µs
    connect(&fifty, &Timer::tick, [&] {
        fiftyAt << at();
        if (fiftyAt.size() == 2)
            watching.changed(); // at 250 ms
    });
    connect(&eighty, &Timer::tick, [&] { eightyAt << at(); });
    connect(&slow, &Timer::tick, [&] {
        slowAt << at();
        if (slowAt.size() == 1) // a handler that runs 150 ms: 140 and 210 are missed
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
    });
    connect(&watching, &Timer::tick, [&] { watchingAt << at(); });
    QTest::qWait(520);

    const auto onPhase = [](const QList<qint64> &ticks, qint64 interval, QList<int> expected) {
        QCOMPARE(ticks.size(), expected.size());
        for (int index = 0; index < ticks.size(); ++index) {
            const qint64 due = expected[index] * interval * 1000;
            QVERIFY2(ticks[index] >= due && ticks[index] <= due + kLateMs * 1000,
                     qPrintable(QStringLiteral("tick %1 at %2 µs, due %3 µs")
                                    .arg(index + 1).arg(ticks[index]).arg(due)));
        }
    };
    // The handler of Slow holds back the others too; their late ticks are
    // checked no further than that.
    QCOMPARE(slowAt.size(), 5);
    onPhase(slowAt.mid(0, 1), 70, {1});
    onPhase(slowAt.mid(1), 70, {4, 5, 6, 7});
    onPhase(eightyAt.mid(eightyAt.size() - 4), 80, {3, 4, 5, 6});
    onPhase(fiftyAt.mid(fiftyAt.size() - 6), 50, {5, 6, 7, 8, 9, 10});
    // The first tick always runs, the next two are missed, a quiet one runs;
    // after the change it ticks on its phase, twice more, then sleeps.
    onPhase(watchingAt, 60, {1, 4, 5, 6, 7});
}

QTEST_MAIN(TestRealTimers)
#include "tst_realtimers.moc"
