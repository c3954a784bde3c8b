// Clock: its design, and the texts it writes at each tick from a clock the test sets.
#include "gametest.h"
#include "windows/clockwindow.h"

using namespace gametest;
using ruk::ClockWindow;

class TestClock : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        // Every tick of the clock reads m_now, so a test sets the time the window shows by
        // assigning it.
        ClockWindow::setClock([this] { return m_now; });
    }
    // Drops the clock function, which captures this test object, before the object goes away.
    void cleanupTestCase() { ClockWindow::setClock({}); }
    void cleanup() { tearDownWindows(); }

    void design();
    void texts_data();
    void texts();
    void firstTickOneIntervalAfterOpening();
    void followsTheSystemsTimeAndNewDay();
    void gameGoesOnWhileOpen();
    void okClosesAndStopsTheTimer();

private:
    QDateTime m_now{QDate(1999, 11, 12), QTime(17, 5, 0)};
};

void TestClock::design()
{
    showMain();
    ClockWindow *clock = show<ClockWindow>();
    // The title is centred by 29 leading spaces, and the width of the padding is part of the
    // design.
    QCOMPARE(clock->windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("Hodiny"));
    QCOMPARE(clock->geometry(), platform::twipsRect(4665, 4365, 4680, 1755));
    QCOMPARE(clock->windowType(), Qt::Window); // in the task bar
    QVERIFY(!(clock->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    // Until its first tick the clock shows its designed placeholder texts.
    QCOMPARE(clock->timeLabel()->text(), QStringLiteral("11:11:11"));
    QCOMPARE(clock->dateLabel()->text(), QStringLiteral("5-5-555"));
    QCOMPARE(clock->timeCaption()->text(), QStringLiteral("Čas:"));
    QCOMPARE(clock->dateCaption()->text(), QStringLiteral("Datum:"));
    QCOMPARE(letterColour(clock->timeLabel()), QColor(Qt::yellow));
    QCOMPARE(letterColour(clock->dateCaption()), QColor(Qt::red));
    QCOMPARE(clock->dateCaption()->toolTip(), QStringLiteral("Text"));
    QCOMPARE(clock->okButton()->text(), QStringLiteral("Ok"));
    QCOMPARE(clock->okButton()->toolTip(), QStringLiteral("Pryč s tímto oknem."));
    QCOMPARE(clock->focusWidget(), clock->okButton());

    // The starfield is the clock's own picture, stretched over the whole window.
    QLabel *sky = clock->starfield();
    // The starfield is larger than the window in both directions (4725 by 2205 twips against 4680
    // by 1755), so its picture covers the whole of it.
    QCOMPARE(sky->geometry(), platform::twipsRect(0, 0, 4725, 2205));
    QVERIFY(sky->hasScaledContents());
    QCOMPARE(sky->pixmap().deviceIndependentSize().toSize(), QSize(131, 107));
    // The labels are drawn over it: the date is what lies under its own letters.
    QCOMPARE(clock->childAt(platform::twipsPoint(720 + 60, 360 + 150)), clock->dateLabel());
    // A 1 ms interval, so each advance(1) of virtual time is one tick.
    QCOMPARE(clock->clockTimer()->interval(), 1);
}

void TestClock::texts_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("date");
    // The date is written month-day-year with zero padding, and the time as 24-hour HH:mm:ss; the
    // rows check the edges of those fields.
    QTest::newRow("evening") << QDateTime(QDate(1999, 11, 12), QTime(17, 5, 0)) << "17:05:00" << "11-12-1999";
    QTest::newRow("padded") << QDateTime(QDate(1999, 7, 14), QTime(9, 5, 3)) << "09:05:03" << "07-14-1999";
    QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0)) << "00:00:00" << "01-01-2000";
    QTest::newRow("last second") << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)) << "23:59:59"
                                 << "12-31-1999";
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 29), QTime(12, 0, 0)) << "12:00:00" << "02-29-2024";
}

void TestClock::texts()
{
    QFETCH(QDateTime, now);
    m_now = now;
    showMain();
    ClockWindow *clock = show<ClockWindow>();
    timers().advance(1);
    QTEST(clock->timeLabel()->text(), "time");
    QTEST(clock->dateLabel()->text(), "date");
}

void TestClock::firstTickOneIntervalAfterOpening()
{
    m_now = QDateTime(QDate(1999, 11, 12), QTime(17, 5, 0));
    showMain();
    // Time that passes before the clock opens must not count towards its first tick.
    timers().advance(10);
    ClockWindow *clock = show<ClockWindow>();
    QCOMPARE(clock->timeLabel()->text(), QStringLiteral("11:11:11"));
    timers().advance(1);
    // The first tick comes one interval after opening and shows m_now in place of the design text.
    QCOMPARE(clock->timeLabel()->text(), QStringLiteral("17:05:00"));
}

void TestClock::followsTheSystemsTimeAndNewDay()
{
    m_now = QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
    showMain();
    ClockWindow *clock = show<ClockWindow>();
    timers().advance(1);
    QCOMPARE(clock->dateLabel()->text(), QStringLiteral("12-31-1999"));
    // The clock is read again at every tick, so one second later both the date and the time roll
    // over together.
    m_now = m_now.addSecs(1); // midnight: the new day at the next tick
    timers().advance(1);
    QCOMPARE(clock->timeLabel()->text(), QStringLiteral("00:00:00"));
    QCOMPARE(clock->dateLabel()->text(), QStringLiteral("01-01-2000"));
    // Setting the time back is shown as it stands, with no check that time runs forward.
    m_now = QDateTime(QDate(1998, 3, 4), QTime(5, 6, 7)); // the system's clock set back
    timers().advance(1);
    QCOMPARE(clock->timeLabel()->text(), QStringLiteral("05:06:07"));
    QCOMPARE(clock->dateLabel()->text(), QStringLiteral("03-04-1998"));
}

void TestClock::gameGoesOnWhileOpen()
{
    ruk::MainWindow *main = showMain();
    windows().show(ruk::ClockWindow::windowName);
    const QString before = main->cell(81)->text();
    // The clock does not block the main window: a click on an edge button still changes the board,
    // and the counts still tick.
    click(main->edgeButton(27));
    QVERIFY(main->cell(81)->text() != before);
    timers().advance(1);
    QCOMPARE(main->xCountLabel()->text(), QString::number(main->board().xCount()));
}

void TestClock::okClosesAndStopsTheTimer()
{
    showMain();
    ClockWindow *clock = show<ClockWindow>();
    // A QPointer becomes null when the timer is deleted, so the test can check for deletion
    // without touching a deleted object.
    QPointer<platform::Timer> timer = clock->clockTimer();
    click(clock->okButton());
    QVERIFY(!windows().find(ruk::ClockWindow::windowName));
    // Straight after Ok the timer is either already deleted or at least stopped.
    QVERIFY(!timer || !timer->isRunning());
    timers().advance(5);
    // Runs the deferred deletes, after which the timer must be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timer);
    // Opened again it starts from its design.
    clock = show<ClockWindow>();
    // A new window is made, so it shows the design placeholder again and no time from the window
    // that closed.
    QCOMPARE(clock->timeLabel()->text(), QStringLiteral("11:11:11"));
}

QTEST_MAIN(TestClock)
#include "tst_clock.moc"
