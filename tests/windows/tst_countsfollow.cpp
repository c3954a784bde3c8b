// Every handler's change of the board reaches the count labels through the count timers.
#include "gametest.h"
#include "files/savedgame.h"

#include <QTemporaryDir>

using namespace gametest;
using ruk::Form1;

// Each row drives one handler that changes the board, then checks that the X timer and Timer1 each
// tick exactly once to bring the count labels up to date, and that both fall quiet again
// afterwards.
class TestCountsFollow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void oneXTickThenOneTimer1Tick_data();
    void oneXTickThenOneTimer1Tick();
};

void TestCountsFollow::oneXTickThenOneTimer1Tick_data()
{
    // The handler is named by text and matched by exact string in the test; any name not matched
    // there runs the new-game branch.
    QTest::addColumn<QString>("handler");
    QTest::newRow("edge button") << "edge button";
    QTest::newRow("bonus button") << "bonus button";
    QTest::newRow("hidden label") << "hidden label";
    QTest::newRow("load") << "load";
    QTest::newRow("new game") << "new game";
}

void TestCountsFollow::oneXTickThenOneTimer1Tick()
{
    QFETCH(QString, handler);
    QTemporaryDir dir;
    const QString startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QStringList saved;
    // Every cell whose number is not a multiple of three gets kMarkX and every third gets kMarkO,
    // so the load row expects two X cells in three: 54 of 81.
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        saved << (cell % 3 ? ruk::kMarkX : ruk::kMarkO);
    QCOMPARE(ruk::saveGame(QStringLiteral("Pozice.sav"), saved), ruk::SaveStatus::Saved);

    Form1 *main = showMain();
    click(main, QStringLiteral("Command7"));
    // Command7 is clicked and 50 ms of timer time passed so that the board is settled before the
    // idle check below.
    timers().advance(50);
    // Settled: the count timers have nothing to do and do not tick.
    int idleTicks = 0;
    // Both count timers add to one counter, so a tick from either fails the comparison.
    connect(main->timer(QStringLiteral("X")), &platform::Timer::tick, [&idleTicks] { ++idleTicks; });
    connect(main->timer(QStringLiteral("Timer1")), &platform::Timer::tick, [&idleTicks] { ++idleTicks; });
    timers().advance(500);
    QCOMPARE(idleTicks, 0);
    // Handlers that keep this window must leave these labels unchanged until the count timers run.
    const QStringList before = counts(main);

    if (handler == QLatin1String("edge button")) {
        click(main, QStringLiteral("Command15"));
    } else if (handler == QLatin1String("bonus button")) {
        // The bonus button is shown and the timers run for 3 ms before it is clicked.
        main->button(QStringLiteral("Command41"))->show();
        timers().advance(3);
        click(main, QStringLiteral("Command41"));
    } else if (handler == QLatin1String("hidden label")) {
        click(main, QStringLiteral("Label92"));
    } else if (handler == QLatin1String("load")) {
        click(main, QStringLiteral("Command52"));
        click(windows().find(QStringLiteral("oppen")), QStringLiteral("Command1"));
    } else {
        click(windows().show(QStringLiteral("Form3")), QStringLiteral("Command1"));
    }
    Form1 *form = mainWindow();
    const bool newGame = form != main;
    // A new game is recognised by a different main window object; its labels read 1, 0, 0 until a
    // timer ticks.
    const QStringList old = newGame ? QStringList{"1", "0", "0"} : before;
    QCOMPARE(counts(form), old);
    if (handler == QLatin1String("load"))
        QCOMPARE(form->board().xCount(), 54);

    QList<QStringList> afterX, afterTimer1;
    connect(form->timer(QStringLiteral("X")), &platform::Timer::tick,
            [&] { afterX << counts(form); });
    connect(form->timer(QStringLiteral("Timer1")), &platform::Timer::tick,
            [&] { afterTimer1 << counts(form); });
    // One millisecond of timer time: by X's tick only the first label shows the new count; by
    // Timer1's tick all three do.
    timers().advance(1);
    const int x = form->board().xCount();
    // From x cells marked X the labels become x, 81 - x and 2x - 81 raised to at least 1: x = 54
    // gives 54, 27, 27; x = 30 gives 30, 51, 1.
    const QStringList fresh{QString::number(x), QString::number(81 - x),
                            QString::number(std::max(1, 2 * x - 81))};
    // The change must be visible, or the tick checks below would pass without showing anything.
    QVERIFY(fresh != old);
    QCOMPARE(afterX.size(), 1);
    QCOMPARE(afterTimer1.size(), 1);
    QCOMPARE(afterX.first(), (QStringList{fresh[0], old[1], old[2]}));
    QCOMPARE(afterTimer1.first(), fresh);

    // A few quiet ticks later they sleep again.
    timers().advance(10);
    // After ten more milliseconds the tick total is taken; a further second of timer time must add
    // none.
    const qsizetype settled = afterX.size() + afterTimer1.size();
    timers().advance(1000);
    QCOMPARE(afterX.size() + afterTimer1.size(), settled);
    QVERIFY(QDir::setCurrent(startDir));
}

QTEST_MAIN(TestCountsFollow)
#include "tst_countsfollow.moc"
