// Toolkit layer: twips, virtual timers, forms from design tables, one instance per window, texts.
#include "common/testclock.h"
#include "desktop/timers.h"
#include "forms/design.h"
#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/twips.h"
#include "forms/windowmanager.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

using namespace platform;

namespace {
// One shared virtual clock for every timer here. It is never reset between slots, so tests count
// ticks or measure from their own start rather than read absolute times.
TestClock &hub() { return TestClock::instance(); }

// A small window with overlapping controls to see how they pile up.
FormDesign pileDesign()
{
    // Sizes are twips at 15 per pixel: 3000 x 1500 gives the 200 x 100 window, and 1500, 1500
    // gives its 100, 100 position.
    FormDesign form{.name = QStringLiteral("Pile"), .caption = QStringLiteral("Hromada"),
                    .back = 0xFF102030, .x = 1500, .y = 1500, .width = 3000, .height = 1500,
                    .inTaskbar = false};
    // Both buttons overlap both labels; Natural sits far off the left edge, and only Stretched
    // asks for its picture scaled.
    form.controls = {
        {.kind = Label{}, .name = QStringLiteral("LabelTop"), .caption = QStringLiteral("a"),
         .x = 0, .y = 0, .width = 1500, .height = 1500},
        {.kind = Button{}, .name = QStringLiteral("ButtonFirst"), .x = 750, .y = 0,
         .width = 1500, .height = 750, .back = 0xFFFF0000},
        {.kind = Button{.style = ButtonStyle::Graphical}, .name = QStringLiteral("ButtonSecond"),
         .x = 750, .y = 0, .width = 1500, .height = 1500, .back = 0xFF00FF00},
        {.kind = Label{}, .name = QStringLiteral("LabelBottom"), .x = 0, .y = 0,
         .width = 3000, .height = 1500},
        {.kind = Picture{.picture = QStringLiteral(":/arrows/e.svg")}, .name = QStringLiteral("Natural"),
         .x = -30000, .y = 15, .width = 15, .height = 15},
        {.kind = Picture{.picture = QStringLiteral(":/arrows/e.svg"), .stretch = true},
         .name = QStringLiteral("Stretched"), .x = 0, .y = 0, .width = 960, .height = 480},
    };
    form.tabOrder = {QStringLiteral("ButtonSecond"), QStringLiteral("ButtonFirst")};
    return form;
}

class CountingForm : public Form {
public:
    CountingForm() : Form(pileDesign()) {}
    void load() override { ++loads; }
    int loads = 0;
};
} // namespace

class TestForms : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void twips_data();
    void twips();
    void pointSizes();
    void timerFirstTickOneIntervalLater();
    void timersDueTogetherKeepTheirOrder();
    void stoppedOrHeldTimersDoNotTick();
    void watchingTimerSleepsAndKeepsItsPhase();
    void secondsTimerSleepsUntilTheNextSecond();
    void timerCreatedInATick();
    void stackingAndLooks();
    void picturesKeepOrScaleTheirSize();
    void oneInstancePerWindow();
    void closeDropsStateAndTimers();
    void fontsCoverCzech();
};

void TestForms::initTestCase()
{
    hub().useVirtualTime();
    installFontSubstitutes();
    WindowManager::instance().registerWindow(QStringLiteral("Pile"), [] { return new CountingForm; });
}

void TestForms::cleanup()
{
    // Flushing deferred deletes after destroyAll means nothing from this slot is left when the
    // next one starts.
    WindowManager::instance().destroyAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestForms::twips_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // At 15 twips per pixel, 7455 / 15 = 497 and -1680 / 15 = -112. -50000 / 15 = -3333.3 gives
    // -3333, so negative values are not rounded downward.
    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("window width") << 7455 << 497;
    QTest::newRow("cell") << 255 << 17;
    QTest::newRow("background left") << -1680 << -112;
    QTest::newRow("far away") << -245760 << -16384;
    QTest::newRow("picture bonus") << -50000 << -3333;
}

void TestForms::twips()
{
    QFETCH(int, twips);
    QTEST(twipsToPixels(twips), "pixels");
}

void TestForms::pointSizes()
{
    // Points at 96 dpi are 4/3 pixel each: 8 gives 10.67, shown as 11, so sizes round to nearest;
    // 13.5 gives exactly 18.
    QCOMPARE(pointsToPixels(8), 11);
    QCOMPARE(pointsToPixels(8.25), 11);
    QCOMPARE(pointsToPixels(9.75), 13);
    QCOMPARE(pointsToPixels(12), 16);
    QCOMPARE(pointsToPixels(13.5), 18);
}

void TestForms::timerFirstTickOneIntervalLater()
{
    QObject owner;
    Timer minute(QStringLiteral("Minute"), 60000, &owner);
    int ticks = 0;
    connect(&minute, &Timer::tick, [&ticks] { ++ticks; });
    // The first tick is due a full interval after creation; 120000 more ms then bring the ticks at
    // 120 s and 180 s.
    hub().advance(59999);
    QCOMPARE(ticks, 0);
    hub().advance(1);
    QCOMPARE(ticks, 1);
    hub().advance(120000);
    QCOMPARE(ticks, 3);
}

void TestForms::timersDueTogetherKeepTheirOrder()
{
    QObject owner;
    QStringList order;
    Timer fast(QStringLiteral("Fast"), 1, &owner);
    Timer slow(QStringLiteral("Slow"), 2570, &owner);
    Timer twin(QStringLiteral("Twin"), 2570, &owner);
    connect(&fast, &Timer::tick, [&order] { order << "fast"; });
    connect(&slow, &Timer::tick, [&order] { order << "slow"; });
    connect(&twin, &Timer::tick, [&order] { order << "twin"; });
    // Fast ticks 2570 times and slow and twin once each, 2572 in all. At 2570 ms all three are
    // due: fast goes first, then slow before twin, the order they were created in.
    hub().advance(2570);
    QCOMPARE(order.size(), 2572);
    QCOMPARE(order.mid(2568), (QStringList{"fast", "fast", "slow", "twin"}));
}

void TestForms::stoppedOrHeldTimersDoNotTick()
{
    QObject owner;
    Timer timer(QStringLiteral("T"), 10, &owner);
    int ticks = 0;
    connect(&timer, &Timer::tick, [&ticks] { ++ticks; });
    {
        // While the hold lives, the ticks due at 10, 20 and 30 ms are skipped; the next comes at
        // 40 ms, on the timer's own phase.
        TimerHub::Hold hold;
        hub().advance(30);
    }
    QCOMPARE(ticks, 0); // dropped, not stored up
    hub().advance(10);
    QCOMPARE(ticks, 1);
    timer.stop();
    hub().advance(100);
    QCOMPARE(ticks, 1);
}

void TestForms::watchingTimerSleepsAndKeepsItsPhase()
{
    QObject owner;
    const qint64 created = hub().now();
    Timer timer(QStringLiteral("W"), 100, &owner);
    // With two quiet ticks allowed, a timer that changed() does not wake runs its due tick and two
    // more, then sleeps.
    timer.watchChanges(2);
    QList<qint64> ticks;
    connect(&timer, &Timer::tick, [&ticks, created] { ticks << hub().now() - created; });
    hub().advance(450);
    // The first tick, then two quiet ones, then it sleeps.
    QCOMPARE(ticks, (QList<qint64>{100, 200, 300}));
    hub().advance(100);
    QCOMPARE(ticks.size(), 3);
    // Woken at 550 ms, it waits for its next due time, 600, not 550 + 100; then 700 and 800 run
    // quiet and it sleeps again.
    timer.changed();
    hub().advance(400);
    QCOMPARE(ticks.mid(3), (QList<qint64>{600, 700, 800})); // on its phase
    hub().advance(30);
    timer.changed();
    hub().advance(400);
    QCOMPARE(ticks.mid(6), (QList<qint64>{1000, 1100, 1200}));
    // What a tick itself changes wakes it again.
    connect(&timer, &Timer::tick, [&timer, &ticks] {
        if (ticks.size() == 10)
            timer.changed();
    });
    timer.changed();
    hub().advance(1000);
    QCOMPARE(ticks.mid(9), (QList<qint64>{1400, 1500, 1600, 1700}));
}

void TestForms::secondsTimerSleepsUntilTheNextSecond()
{
    QObject owner;
    QDateTime clock(QDate(1999, 12, 31), QTime(23, 59, 58, 500));
    Timer timer(QStringLiteral("S"), 1, &owner);
    // The lambda is the clock the timer reads; it moves only when the test sets it, not with the
    // virtual hub.
    timer.followSeconds([&clock] { return clock; });
    int ticks = 0;
    connect(&timer, &Timer::tick, [&ticks] { ++ticks; });
    hub().advance(5);
    // The first tick runs at 58.500; further ticks wait until the read time reaches the next whole
    // second.
    QCOMPARE(ticks, 1);
    clock = clock.addMSecs(499);
    hub().advance(5);
    QCOMPARE(ticks, 1);
    clock = clock.addMSecs(1); // 23:59:59.000
    hub().advance(1);
    QCOMPARE(ticks, 2);
    // A clock set back an hour is a change to show at once; after that the timer sleeps again, as
    // the set-back time never advances here.
    clock = clock.addSecs(-3600); // set back: shown at once
    hub().advance(1);
    QCOMPARE(ticks, 3);
    hub().advance(10);
    QCOMPARE(ticks, 3);
}

void TestForms::timerCreatedInATick()
{
    QObject owner;
    Timer parent(QStringLiteral("Parent"), 5, &owner);
    Timer *child = nullptr;
    int childTicks = 0;
    connect(&parent, &Timer::tick, [&] {
        if (child)
            return;
        // Made during the parent's tick at 5 ms, the child is first due at 10 ms, one interval
        // after its own creation.
        child = new Timer(QStringLiteral("Child"), 5, &owner);
        connect(child, &Timer::tick, [&childTicks] { ++childTicks; });
    });
    hub().advance(9);
    QCOMPARE(childTicks, 0);
    hub().advance(1);
    QCOMPARE(childTicks, 1);
    delete child; // a destroyed timer leaves the hub
    hub().advance(20);
}

void TestForms::stackingAndLooks()
{
    auto *form = qobject_cast<Form *>(WindowManager::instance().show(QStringLiteral("Pile")));
    QVERIFY(form);
    QCOMPARE(form->size(), QSize(200, 100));
    QCOMPARE(form->windowType(), Qt::Tool);
    // Buttons lie above labels though listed later; the first-listed lies on top.
    QCOMPARE(form->childAt(60, 10)->objectName(), QStringLiteral("ButtonFirst"));
    QCOMPARE(form->childAt(60, 80)->objectName(), QStringLiteral("ButtonSecond"));
    QCOMPARE(form->childAt(10, 10)->objectName(), QStringLiteral("LabelTop"));
    QCOMPARE(form->childAt(160, 90)->objectName(), QStringLiteral("LabelBottom"));
    // Back colour shows only in the graphical style.
    QCOMPARE(form->button(QStringLiteral("ButtonSecond"))->palette().color(QPalette::Button),
             QColor(Qt::green));
    QVERIFY(form->button(QStringLiteral("ButtonFirst"))->palette().color(QPalette::Button)
            != QColor(Qt::red));
    // Initial focus goes to the first tab-order entry, and Tab follows that list, not the order of
    // the controls.
    QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("ButtonSecond"));
    QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    QCOMPARE(form->focusWidget()->objectName(), QStringLiteral("ButtonFirst"));
}

void TestForms::picturesKeepOrScaleTheirSize()
{
    Form *form = WindowManager::instance().show(QStringLiteral("Pile"));
    // -30000 twips is -2000 px and 15 is 1. Natural keeps its picture's 16 x 16 instead of the
    // designed 1 x 1, while Stretched takes 960 x 480 twips, 64 x 32.
    QCOMPARE(form->control(QStringLiteral("Natural"))->geometry(), QRect(-2000, 1, 16, 16));
    QCOMPARE(form->control(QStringLiteral("Stretched"))->geometry(), QRect(0, 0, 64, 32));
}

void TestForms::oneInstancePerWindow()
{
    WindowManager &windows = WindowManager::instance();
    QVERIFY(!windows.isRegistered(QStringLiteral("Nothing")));
    QVERIFY(windows.isRegistered(QStringLiteral("Pile")));
    auto *first = static_cast<CountingForm *>(windows.show(QStringLiteral("Pile")));
    QCOMPARE(windows.show(QStringLiteral("Pile")), first);
    QCOMPARE(first->loads, 1);
    QVERIFY(first->isVisible());

    // recreate builds and loads a new instance, placed at the designed 100, 100.
    auto *second = static_cast<CountingForm *>(windows.recreate(QStringLiteral("Pile")));
    QVERIFY(second != first);
    QCOMPARE(second->loads, 1);
    QCOMPARE(second->geometry(), QRect(100, 100, 200, 100));
}

void TestForms::closeDropsStateAndTimers()
{
    WindowManager &windows = WindowManager::instance();
    Form *form = windows.show(QStringLiteral("Pile"));
    int ticks = 0;
    QPointer<Timer> timer = form->addTimer(QStringLiteral("Ticker"), 1, [&ticks] { ++ticks; });
    form->label(QStringLiteral("LabelTop"))->setText(QStringLiteral("changed"));
    hub().advance(2);
    QCOMPARE(ticks, 2);
    // Closing stops the ticks and unregisters the window at once; the timer object goes only when
    // deferred deletes run.
    windows.close(QStringLiteral("Pile"));
    QVERIFY(!windows.find(QStringLiteral("Pile")));
    hub().advance(5);
    QCOMPARE(ticks, 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!timer);
    // A new instance is built from the design, so the changed text is gone.
    Form *again = windows.show(QStringLiteral("Pile"));
    QCOMPARE(again->label(QStringLiteral("LabelTop"))->text(), QStringLiteral("a"));
}

void TestForms::fontsCoverCzech()
{
    const QFont board = fontFor({.family = kSansSerif, .points = 12});
    QCOMPARE(board.pixelSize(), 16);
    const QString family = QFontInfo(board).family();
    // The resolved family must not be MS Sans Serif. Each letter is then checked, and a failure
    // names the letter and the family found.
    QVERIFY2(family != QStringLiteral("MS Sans Serif"), qPrintable(family));
    const QFontMetrics metrics(board);
    for (QChar letter : QStringLiteral("ěščřžýáíéůúňťďĚŠČŘŽÝÁÍÉŮÚŇŤĎ"))
        QVERIFY2(metrics.inFont(letter), qPrintable(QString(letter) + QLatin1Char(' ') + family));
    const QFont serif = fontFor({.family = kSerif, .points = 12, .bold = true, .underline = true});
    QVERIFY(serif.bold() && serif.underline());
    QCOMPARE(defaultWindowFont().pixelSize(), 11);
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
