// The game model without a window: counts and their lag, triggers on the clock, bonus effects.
#include "board/counts.h"
#include "board/edgebuttons.h"
#include "game/game.h"

#include <QTest>
#include <random>

using namespace ruk;

namespace {

Board boardWithXCount(int xCount)
{
    Board board;
    for (int cell = 1; cell <= kCells; ++cell)
        board.setMark(cell, cell <= xCount ? kMarkX : kMarkO);
    return board;
}

QList<int> shown(const Game &game)
{
    return {game.xCount(), game.oCount(), game.score()};
}

QList<int> bonusesShown(const Game &game)
{
    QList<int> buttons;
    for (int button = 40; button <= 49; ++button)
        if (game.bonusShown(button))
            buttons << button;
    return buttons;
}

// The window's count and trigger timers on a virtual clock, in milliseconds
// since the game began. Timers due together run in the order the window makes
// them. Polling, every tick runs; sleeping, a tick runs only while what it
// reads has changed since it last ran, or within two quiet ticks after that,
// as the window's timers do.
class Clock {
public:
    explicit Clock(Game &game, bool sleeping = false) : m_game(game), m_sleeping(sleeping)
    {
        m_timers.push_back({1, Game::readByX(), [&game] { game.tickX(); }});
        m_timers.push_back({1, Game::readByTimer1(), [&game] { game.tickTimer1(); }});
        for (const BonusTrigger &trigger : bonusTriggers())
            m_timers.push_back({trigger.intervalMs, Game::readByTrigger(trigger),
                                [&game, trigger] { game.tickTrigger(trigger); }});
        QObject::connect(&game, &Game::changed, &game, [this](GameParts parts) {
            for (Timer &timer : m_timers)
                timer.changed = timer.changed || parts.meets(timer.reads);
        });
    }

    qint64 now() const { return m_now; }
    int ticksRun() const { return m_ticksRun; }

    void advance(qint64 ms)
    {
        for (const qint64 end = m_now + ms; m_now < end;) {
            ++m_now;
            for (Timer &timer : m_timers)
                if (m_now % timer.interval == 0)
                    serve(timer);
        }
    }

    // Up to the given time since the game began.
    void advanceTo(qint64 time) { advance(time - m_now); }

private:
    struct Timer {
        qint64 interval;
        GameParts reads;
        std::function<void()> tick;
        bool changed = true; // the first tick always runs
        int quietTicks = 0;
    };

    void serve(Timer &timer)
    {
        if (m_sleeping && !timer.changed && timer.quietTicks >= 2)
            return;
        timer.quietTicks = timer.changed ? 0 : timer.quietTicks + 1;
        timer.changed = false;
        ++m_ticksRun;
        timer.tick();
    }

    Game &m_game;
    bool m_sleeping;
    std::vector<Timer> m_timers;
    qint64 m_now = 0;
    int m_ticksRun = 0;
};

// Everything the window shows of a game, to compare two games.
QStringList everything(const Game &game)
{
    QStringList parts;
    for (int cell = 1; cell <= kCells; ++cell)
        parts << game.board().mark(cell);
    for (int value : {game.scratchCount(), game.xCount(), game.oCount(), game.score()})
        parts << QString::number(value);
    for (int button : bonusesShown(game))
        parts << QString::number(button);
    parts << QString::number(game.letterColour(), 16) << QString::number(game.backgroundTaken());
    return parts;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    void countsStartFromDesignedValues();
    void oneXTickThenOneTimer1Tick_data();
    void oneXTickThenOneTimer1Tick();
    void scoreNeverBelowOne_data();
    void scoreNeverBelowOne();
    void strangeTextShowsAndCountsAsO();
    void triggers_data();
    void triggers();
    void countMissedBetweenTicks();
    void shownButtonStaysAndComesBack();
    void onlyAShownBonusActs();
    void invertingBonusesAgree();
    void premieAtNineteen();
    void colourBonuses_data();
    void colourBonuses();
    void pictureBonus();
    void loadChangesOnlyTheCells();
    void sleepingTimersMissNothing();
    void shownBonusLetsItsTriggerSleep();
};

void TestGame::countsStartFromDesignedValues()
{
    Game game;
    QCOMPARE(shown(game), (QList<int>{1, 0, 0}));
    QCOMPARE(game.scratchCount(), 0);
    QVERIFY(!game.countsCurrent());
    Clock clock(game);
    clock.advance(1);
    QCOMPARE(shown(game), (QList<int>{42, 39, 3}));
    QCOMPARE(game.scratchCount(), 42);
    QVERIFY(game.countsCurrent());
    QCOMPARE(bonusesShown(game), QList<int>{});
    QCOMPARE(game.letterColour(), 0xFFFFFF00u);
    QVERIFY(!game.backgroundTaken());
}

void TestGame::oneXTickThenOneTimer1Tick_data()
{
    QTest::addColumn<QString>("handler");
    QTest::newRow("edge button") << "edge button";
    QTest::newRow("bonus button") << "bonus button";
    QTest::newRow("hidden label") << "hidden label";
    QTest::newRow("load") << "load";
    QTest::newRow("new game") << "new game";
}

void TestGame::oneXTickThenOneTimer1Tick()
{
    QFETCH(QString, handler);
    auto game = std::make_unique<Game>();
    game->clickEdgeButton(7);
    game->tickX();
    game->tickTimer1();
    QList<GameParts> reports;
    const auto listen = [&reports](Game &to) {
        QObject::connect(&to, &Game::changed, &to, [&reports](GameParts parts) { reports << parts; });
    };
    listen(*game);
    // Settled: no tick has anything to change.
    game->tickX();
    game->tickTimer1();
    QCOMPARE(reports.size(), 0);
    QList<int> old = shown(*game);

    if (handler == QLatin1String("edge button")) {
        game->clickEdgeButton(15);
    } else if (handler == QLatin1String("bonus button")) {
        game->showBonus(41);
        reports.clear();
        game->clickBonus(41);
    } else if (handler == QLatin1String("hidden label")) {
        game->clickHiddenLabel();
    } else if (handler == QLatin1String("load")) {
        Board saved;
        for (int cell = 1; cell <= kCells; ++cell)
            saved.setMark(cell, cell % 3 ? kMarkX : kMarkO);
        game->load(saved);
        QCOMPARE(game->board().xCount(), 54);
    } else {
        game = std::make_unique<Game>();
        listen(*game);
        old = {1, 0, 0};
        reports << GameParts::Cells; // a new game is all new
    }
    QCOMPARE(shown(*game), old);
    // The change wakes the X count, and nothing else reads the cells.
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports.first().meets(Game::readByX()));
    QVERIFY(!reports.first().meets(Game::readByTimer1()));

    const int x = game->board().xCount();
    const QList<int> fresh{x, oCountFor(x), scoreFor(x)};
    QVERIFY(fresh != old);
    reports.clear();
    game->tickX();
    QCOMPARE(shown(*game), (QList<int>{fresh[0], old[1], old[2]}));
    QCOMPARE(game->scratchCount(), x);
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports.first().meets(Game::readByTimer1()));
    game->tickTimer1();
    QCOMPARE(shown(*game), fresh);
    QVERIFY(game->countsCurrent());

    // Once both have run, neither has anything to change.
    reports.clear();
    game->tickX();
    game->tickTimer1();
    QCOMPARE(reports.size(), 0);
}

void TestGame::scoreNeverBelowOne_data()
{
    QTest::addColumn<int>("xCount");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("no X") << 0 << QList<int>{0, 81, 1};
    QTest::newRow("40 X") << 40 << QList<int>{40, 41, 1};
    QTest::newRow("41 X") << 41 << QList<int>{41, 40, 1};
    QTest::newRow("42 X") << 42 << QList<int>{42, 39, 3};
    QTest::newRow("60 X") << 60 << QList<int>{60, 21, 39};
    QTest::newRow("full") << 81 << QList<int>{81, 0, 81};
}

void TestGame::scoreNeverBelowOne()
{
    QFETCH(int, xCount);
    Game game;
    game.load(boardWithXCount(xCount));
    Clock clock(game);
    clock.advance(1);
    QTEST(shown(game), "counts");
}

void TestGame::strangeTextShowsAndCountsAsO()
{
    Game game;
    Board board;
    board.setMark(1, QStringLiteral("x")); // was X
    board.setMark(2, QString());           // was O
    game.load(board);
    QCOMPARE(game.board().mark(1), QStringLiteral("x"));
    Clock clock(game);
    clock.advance(1);
    QCOMPARE(shown(game), (QList<int>{41, 40, 1}));

    // An edge button makes "O" of it, a bonus "X".
    game.clickEdgeButton(10); // column 1
    QCOMPARE(game.board().mark(1), kMarkO);
    QCOMPARE(game.board().mark(2), kMarkO);
    game.load(board);
    game.clickHiddenLabel();
    QCOMPARE(game.board().mark(1), kMarkX);
    QCOMPARE(game.board().mark(2), kMarkX);
    board.setMark(81, QStringLiteral("x"));
    game.load(board);
    game.clickEdgeButton(27);
    QCOMPARE(game.board().mark(81), kMarkO);
}

void TestGame::triggers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("interval");
    QTest::newRow("Prémie at 19 X") << 40 << 19 << 1;
    QTest::newRow("Super Bonus at 40 O") << 41 << 41 << 30000;
    QTest::newRow("Super Bonus č.2 at 45 O") << 42 << 36 << 30000;
    QTest::newRow("cyan at 35 O") << 43 << 46 << 60000;
    QTest::newRow("red at 25 O") << 44 << 56 << 5000;
    QTest::newRow("white at 31 O") << 45 << 50 << 25370;
    QTest::newRow("magenta at 59 O") << 46 << 22 << 2570;
    QTest::newRow("pink at 22 O") << 47 << 59 << 2570;
    QTest::newRow("green at 41 O") << 48 << 40 << 15000;
    QTest::newRow("picture at 42 O") << 49 << 39 << 40500;
}

void TestGame::triggers()
{
    QFETCH(int, button);
    QFETCH(int, xCount);
    QFETCH(int, interval);
    Game game;
    Clock clock(game);
    game.load(boardWithXCount(xCount));
    // The first tick comes one interval after the game began.
    clock.advanceTo(interval - 1);
    QVERIFY(!game.bonusShown(button));
    clock.advance(1);
    QCOMPARE(bonusesShown(game), QList<int>{button});
}

void TestGame::countMissedBetweenTicks()
{
    Game game;
    Clock clock(game);
    clock.advance(59000);
    game.load(boardWithXCount(46)); // 35 O
    clock.advance(500);
    game.load(Board());             // 39 O again before the minute is up
    clock.advance(2000);
    QVERIFY(!game.bonusShown(43));

    game.load(boardWithXCount(46)); // held over the next tick at 120 s
    clock.advanceTo(120000 - 1);
    QVERIFY(!game.bonusShown(43));
    clock.advance(1);
    QVERIFY(game.bonusShown(43));
}

void TestGame::shownButtonStaysAndComesBack()
{
    Game game;
    Clock clock(game);
    game.load(boardWithXCount(56)); // 25 O
    clock.advance(5000);
    QVERIFY(game.bonusShown(44));
    game.load(Board());
    clock.advance(10000);
    QVERIFY(game.bonusShown(44));
    game.clickBonus(44);
    QVERIFY(!game.bonusShown(44));
    game.load(boardWithXCount(56));
    clock.advance(5000);
    QVERIFY(game.bonusShown(44));
}

void TestGame::onlyAShownBonusActs()
{
    Game game;
    int reports = 0;
    connect(&game, &Game::changed, &game, [&reports] { ++reports; });
    for (int button = 40; button <= 49; ++button)
        game.clickBonus(button);
    game.clickBonus(59); // the placeholder is no bonus
    QCOMPARE(reports, 0);
    QCOMPARE(game.board(), Board());
    QCOMPARE(game.letterColour(), Game::kStartColour);
    QVERIFY(!game.backgroundTaken());
}

void TestGame::invertingBonusesAgree()
{
    Game game;
    game.showBonus(41);
    game.showBonus(42);
    game.clickBonus(41);
    game.clickBonus(42);
    const Board halves = game.board();
    QVERIFY(halves != Board());

    game.load(Board());
    game.showBonus(40);
    game.clickBonus(40);
    QCOMPARE(game.board(), halves);

    game.load(Board());
    game.clickHiddenLabel();
    QCOMPARE(game.board(), halves);
    game.clickHiddenLabel();
    QCOMPARE(game.board(), Board());
}

void TestGame::premieAtNineteen()
{
    Game game;
    Clock clock(game);
    game.load(boardWithXCount(19));
    clock.advance(1);
    QVERIFY(game.bonusShown(40));
    QCOMPARE(shown(game), (QList<int>{19, 62, 1}));
    game.clickBonus(40);
    clock.advance(1);
    QCOMPARE(shown(game), (QList<int>{62, 19, 43}));
}

void TestGame::colourBonuses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<uint>("colour");
    QTest::newRow("cyan") << 43 << 0xFF00FFFFu;
    QTest::newRow("red") << 44 << 0xFFFF0000u;
    QTest::newRow("white") << 45 << 0xFFFFFFFFu;
    QTest::newRow("magenta") << 46 << 0xFFFF00FFu;
    QTest::newRow("pink") << 47 << 0xFFFF80FFu;
    QTest::newRow("green") << 48 << 0xFF00FF00u;
}

void TestGame::colourBonuses()
{
    QFETCH(int, button);
    QFETCH(uint, colour);
    Game game;
    Clock clock(game);
    clock.advance(1);
    const QList<int> counts = shown(game);
    game.showBonus(button);
    game.showBonus(49);
    GameParts reported;
    connect(&game, &Game::changed, &game, [&reported](GameParts parts) { reported |= parts; });
    game.clickBonus(button);
    QCOMPARE(reported, GameParts(GameParts::LetterColour) | GameParts::bonus(button));
    QCOMPARE(game.letterColour(), colour);
    QCOMPARE(bonusesShown(game), QList<int>{49}); // only the clicked one hides
    QCOMPARE(game.board(), Board());
    clock.advance(1);
    QCOMPARE(shown(game), counts);
    // Inversions keep the colour; another colour bonus replaces it.
    game.clickEdgeButton(3);
    game.clickHiddenLabel();
    QCOMPARE(game.letterColour(), colour);
    const int other = button == 48 ? 43 : 48;
    game.showBonus(other);
    game.clickBonus(other);
    QCOMPARE(game.letterColour(), other == 48 ? 0xFF00FF00u : 0xFF00FFFFu);
}

void TestGame::pictureBonus()
{
    Game game;
    game.showBonus(49);
    game.clickBonus(49);
    QVERIFY(game.backgroundTaken());
    QVERIFY(!game.bonusShown(49));
    // The hidden corner still inverts the board.
    game.clickHiddenLabel();
    QCOMPARE(game.board().mark(1), kMarkO);
    // A second use changes nothing more but hides the button.
    game.showBonus(49);
    GameParts reported;
    connect(&game, &Game::changed, &game, [&reported](GameParts parts) { reported |= parts; });
    game.clickBonus(49);
    QCOMPARE(reported, GameParts::bonus(49));
    QVERIFY(game.backgroundTaken());
}

void TestGame::loadChangesOnlyTheCells()
{
    Game game;
    for (int button : {44, 49, 41})
        game.showBonus(button);
    game.clickBonus(44);
    game.clickBonus(49);
    Board saved = boardWithXCount(60);
    saved.setMark(5, QStringLiteral("Body:"));
    GameParts reported;
    connect(&game, &Game::changed, &game, [&reported](GameParts parts) { reported |= parts; });
    game.load(saved);
    QCOMPARE(reported, GameParts(GameParts::Cells));
    QCOMPARE(game.board(), saved);
    QCOMPARE(game.letterColour(), 0xFFFF0000u);
    QVERIFY(game.backgroundTaken());
    QCOMPARE(bonusesShown(game), QList<int>{41});
    // The same board again is no change.
    reported = {};
    game.load(saved);
    QVERIFY(reported.isEmpty());
}

// What each tick declares it reads is all it reads: timers that sleep until
// that changes show, at every step, what timers that poll show.
void TestGame::sleepingTimersMissNothing()
{
    Game polled, slept;
    Clock pollingClock(polled), sleepingClock(slept, true);
    std::mt19937 random(1999);
    QList<Board> loads;
    for (int xCount : {19, 22, 31, 36, 39, 40, 41, 46, 50, 56, 59})
        loads << boardWithXCount(xCount);
    loads[3].setMark(81, QStringLiteral("x"));
    for (int step = 0; step < 4000; ++step) {
        // Often a bonus that shows, and long waits, so that triggers meet
        // counts that stand still while their buttons come and go.
        const int roll = int(random() % 100);
        const int edge = int(random() % kEdgeButtons);
        const QList<int> offered = bonusesShown(polled);
        const int bonus = !offered.isEmpty() && random() % 5 ? offered.at(random() % offered.size())
                                                             : 40 + int(random() % kBonusButtons);
        const Board &load = loads.at(random() % loads.size());
        for (Game *game : {&polled, &slept}) {
            if (roll < 40)
                game->clickEdgeButton(edge);
            else if (roll < 45)
                game->clickHiddenLabel();
            else if (roll < 75)
                game->clickBonus(bonus);
            else
                game->load(load);
        }
        const qint64 wait = random() % 10 == 0 ? 1 + random() % 61000 : 1 + random() % 5;
        pollingClock.advance(wait);
        sleepingClock.advance(wait);
        if (everything(polled) != everything(slept))
            QFAIL(qPrintable(QStringLiteral("step %1 at %2 ms: %3 polled, %4 slept")
                                 .arg(step)
                                 .arg(pollingClock.now())
                                 .arg(everything(polled).mid(kCells).join(' '),
                                      everything(slept).mid(kCells).join(' '))));
    }
    // Asleep, they ran a small part of the ticks.
    QVERIFY2(sleepingClock.ticksRun() * 10 < pollingClock.ticksRun(),
             qPrintable(QStringLiteral("%1 of %2 ticks")
                            .arg(sleepingClock.ticksRun())
                            .arg(pollingClock.ticksRun())));
}

// Prémie's trigger ticks every millisecond. Once its button shows and the
// counts stand still, nothing it reads changes, so it must sleep: a trigger
// that kept reporting its shown button would wake itself a thousand times a
// second while the player does nothing.
void TestGame::shownBonusLetsItsTriggerSleep()
{
    Game game;
    Clock clock(game, true);
    game.load(boardWithXCount(19));
    // Long enough for every trigger, the slowest at a minute, to run its
    // first tick and its two quiet ones.
    clock.advance(200000);
    QVERIFY(game.bonusShown(40));
    const int settled = clock.ticksRun();
    clock.advance(180000);
    QCOMPARE(clock.ticksRun() - settled, 0);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
