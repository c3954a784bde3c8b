// The game model without a window: counts and their lag, triggers on the clock, bonus effects.
#include "board/bestscore.h"
#include "board/counts.h"
#include "board/edgebuttons.h"
#include "common/gameseam.h"
#include "game/countclock.h"
#include "game/game.h"

#include <QTest>
#include <random>

Q_DECLARE_METATYPE(ruk::Bonus)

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

using Bonuses = QList<Bonus>;

Bonuses bonusesShown(const Game &game)
{
    Bonuses bonuses;
    for (const BonusRule &rule : bonusRules())
        if (game.bonusShown(rule.bonus))
            bonuses << rule.bonus;
    return bonuses;
}

// The game's count clockwork on a virtual clock, in milliseconds since the
// game began, with timers that run its ticks as the window's do: the N-th tick
// of each comes N intervals in, and ticks due together run in the clockwork's
// order. Polling, every tick runs; sleeping, a tick runs only once the
// clockwork has woken it since it last ran, or within its quiet ticks after
// that (CountClock::kQuietTicksBeforeSleep).
class Clock {
public:
    explicit Clock(Game &game, bool sleeping = false) : m_counts(&game), m_sleeping(sleeping)
    {
        for (const CountTick &tick : CountClock::ticks())
            m_timers.push_back({tick.intervalMs});
        QObject::connect(&m_counts, &CountClock::woken, &game,
                         [this](int tick) { m_timers[tick].changed = true; });
    }

    qint64 now() const { return m_now; }
    int ticksRun() const { return m_ticksRun; }

    void advance(qint64 ms)
    {
        for (const qint64 end = m_now + ms; m_now < end;) {
            ++m_now;
            for (int tick = 0; tick < kCountTicks; ++tick)
                if (m_now % m_timers[tick].interval == 0)
                    serve(tick);
        }
    }

    // Up to the given time since the game began.
    void advanceTo(qint64 time) { advance(time - m_now); }

private:
    struct Timer {
        qint64 interval;
        bool changed = true; // the first tick always runs
        int quietTicks = 0;
    };

    void serve(int tick)
    {
        Timer &timer = m_timers[tick];
        if (m_sleeping && !timer.changed && timer.quietTicks >= CountClock::kQuietTicksBeforeSleep)
            return;
        timer.quietTicks = timer.changed ? 0 : timer.quietTicks + 1;
        timer.changed = false;
        ++m_ticksRun;
        m_counts.run(tick);
    }

    CountClock m_counts;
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
    for (int value : {game.runningXCount(), game.xCount(), game.oCount(), game.score()})
        parts << QString::number(value);
    for (Bonus bonus : bonusesShown(game))
        parts << QString::number(bonusIndex(bonus));
    parts << QString::number(game.letterColour(), 16) << QString::number(game.backgroundTaken());
    return parts;
}

} // namespace

class TestGame : public QObject {
    Q_OBJECT
private slots:
    void countsStartFromDesignedValues();
    void oneXCountTickThenOneCountFollowTick_data();
    void oneXCountTickThenOneCountFollowTick();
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
    void bestScoreFollowsTheBoard();
    void shownBonusLetsItsTriggerSleep();
};

void TestGame::countsStartFromDesignedValues()
{
    Game game;
    QCOMPARE(shown(game), (QList<int>{1, 0, 0}));
    QCOMPARE(game.runningXCount(), 0);
    QVERIFY(!game.countsCurrent());
    Clock clock(game);
    clock.advance(1);
    QCOMPARE(shown(game), (QList<int>{42, 39, 3}));
    QCOMPARE(game.runningXCount(), 42);
    QVERIFY(game.countsCurrent());
    QCOMPARE(bonusesShown(game), Bonuses{});
    QCOMPARE(game.letterColour(), 0xFFFFFF00u);
    QVERIFY(!game.backgroundTaken());
}

void TestGame::oneXCountTickThenOneCountFollowTick_data()
{
    QTest::addColumn<QString>("handler");
    QTest::newRow("edge button") << "edge button";
    QTest::newRow("bonus button") << "bonus button";
    QTest::newRow("hidden inverter") << "hidden inverter";
    QTest::newRow("load") << "load";
    QTest::newRow("new game") << "new game";
}

void TestGame::oneXCountTickThenOneCountFollowTick()
{
    QFETCH(QString, handler);
    auto game = std::make_unique<Game>();
    game->clickEdgeButton(7);
    game->tickXCount();
    game->tickCountFollow();
    QList<GameParts> reports;
    const auto listen = [&reports](Game &to) {
        QObject::connect(&to, &Game::changed, &to, [&reports](GameParts parts) { reports << parts; });
    };
    listen(*game);
    // Settled: no tick has anything to change.
    game->tickXCount();
    game->tickCountFollow();
    QCOMPARE(reports.size(), 0);
    QList<int> old = shown(*game);

    if (handler == QLatin1String("edge button")) {
        game->clickEdgeButton(15);
    } else if (handler == QLatin1String("bonus button")) {
        showBonusNow(*game, Bonus::InvertFirstHalf);
        reports.clear();
        game->clickBonus(Bonus::InvertFirstHalf);
    } else if (handler == QLatin1String("hidden inverter")) {
        game->clickHiddenInverter();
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
    QVERIFY(reports.first().meets(CountClock::ticks()[CountClock::kXCountTick].reads));
    QVERIFY(!reports.first().meets(CountClock::ticks()[CountClock::kCountFollowTick].reads));

    const int x = game->board().xCount();
    const QList<int> fresh{x, oCountFor(x), scoreFor(x)};
    QVERIFY(fresh != old);
    reports.clear();
    game->tickXCount();
    QCOMPARE(shown(*game), (QList<int>{fresh[0], old[1], old[2]}));
    QCOMPARE(game->runningXCount(), x);
    QCOMPARE(reports.size(), 1);
    QVERIFY(reports.first().meets(CountClock::ticks()[CountClock::kCountFollowTick].reads));
    game->tickCountFollow();
    QCOMPARE(shown(*game), fresh);
    QVERIFY(game->countsCurrent());

    // Once both have run, neither has anything to change.
    reports.clear();
    game->tickXCount();
    game->tickCountFollow();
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
    game.clickHiddenInverter();
    QCOMPARE(game.board().mark(1), kMarkX);
    QCOMPARE(game.board().mark(2), kMarkX);
    board.setMark(81, QStringLiteral("x"));
    game.load(board);
    game.clickEdgeButton(27);
    QCOMPARE(game.board().mark(81), kMarkO);
}

void TestGame::triggers_data()
{
    QTest::addColumn<Bonus>("bonus");
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("interval");
    QTest::newRow("whole board at 19 X") << Bonus::InvertBoard << 19 << 1;
    QTest::newRow("first half at 40 O") << Bonus::InvertFirstHalf << 41 << 30000;
    QTest::newRow("second half at 45 O") << Bonus::InvertSecondHalf << 36 << 30000;
    QTest::newRow("cyan at 35 O") << Bonus::CyanLetters << 46 << 60000;
    QTest::newRow("red at 25 O") << Bonus::RedLetters << 56 << 5000;
    QTest::newRow("white at 31 O") << Bonus::WhiteLetters << 50 << 25370;
    QTest::newRow("magenta at 59 O") << Bonus::MagentaLetters << 22 << 2570;
    QTest::newRow("pink at 22 O") << Bonus::PinkLetters << 59 << 2570;
    QTest::newRow("green at 41 O") << Bonus::GreenLetters << 40 << 15000;
    QTest::newRow("background at 42 O") << Bonus::RemoveBackground << 39 << 40500;
}

void TestGame::triggers()
{
    QFETCH(Bonus, bonus);
    QFETCH(int, xCount);
    QFETCH(int, interval);
    Game game;
    Clock clock(game);
    game.load(boardWithXCount(xCount));
    // The first tick comes one interval after the game began.
    clock.advanceTo(interval - 1);
    QVERIFY(!game.bonusShown(bonus));
    clock.advance(1);
    QCOMPARE(bonusesShown(game), Bonuses{bonus});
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
    QVERIFY(!game.bonusShown(Bonus::CyanLetters));

    game.load(boardWithXCount(46)); // held over the next tick at 120 s
    clock.advanceTo(120000 - 1);
    QVERIFY(!game.bonusShown(Bonus::CyanLetters));
    clock.advance(1);
    QVERIFY(game.bonusShown(Bonus::CyanLetters));
}

void TestGame::shownButtonStaysAndComesBack()
{
    Game game;
    Clock clock(game);
    game.load(boardWithXCount(56)); // 25 O
    clock.advance(5000);
    QVERIFY(game.bonusShown(Bonus::RedLetters));
    game.load(Board());
    clock.advance(10000);
    QVERIFY(game.bonusShown(Bonus::RedLetters));
    game.clickBonus(Bonus::RedLetters);
    QVERIFY(!game.bonusShown(Bonus::RedLetters));
    game.load(boardWithXCount(56));
    clock.advance(5000);
    QVERIFY(game.bonusShown(Bonus::RedLetters));
}

void TestGame::onlyAShownBonusActs()
{
    Game game;
    int reports = 0;
    connect(&game, &Game::changed, &game, [&reports] { ++reports; });
    for (const BonusRule &rule : bonusRules())
        game.clickBonus(rule.bonus);
    QCOMPARE(reports, 0);
    QCOMPARE(game.board(), Board());
    QCOMPARE(game.letterColour(), colours::kLettersAtStart);
    QVERIFY(!game.backgroundTaken());
}

void TestGame::invertingBonusesAgree()
{
    Game game;
    showBonusNow(game, Bonus::InvertFirstHalf);
    showBonusNow(game, Bonus::InvertSecondHalf);
    game.clickBonus(Bonus::InvertFirstHalf);
    game.clickBonus(Bonus::InvertSecondHalf);
    const Board halves = game.board();
    QVERIFY(halves != Board());

    game.load(Board());
    showBonusNow(game, Bonus::InvertBoard);
    game.clickBonus(Bonus::InvertBoard);
    QCOMPARE(game.board(), halves);

    game.load(Board());
    game.clickHiddenInverter();
    QCOMPARE(game.board(), halves);
    game.clickHiddenInverter();
    QCOMPARE(game.board(), Board());
}

void TestGame::premieAtNineteen()
{
    Game game;
    Clock clock(game);
    game.load(boardWithXCount(19));
    clock.advance(1);
    QVERIFY(game.bonusShown(Bonus::InvertBoard));
    QCOMPARE(shown(game), (QList<int>{19, 62, 1}));
    game.clickBonus(Bonus::InvertBoard);
    clock.advance(1);
    QCOMPARE(shown(game), (QList<int>{62, 19, 43}));
}

void TestGame::colourBonuses_data()
{
    QTest::addColumn<Bonus>("bonus");
    QTest::addColumn<uint>("colour");
    QTest::newRow("cyan") << Bonus::CyanLetters << 0xFF00FFFFu;
    QTest::newRow("red") << Bonus::RedLetters << 0xFFFF0000u;
    QTest::newRow("white") << Bonus::WhiteLetters << 0xFFFFFFFFu;
    QTest::newRow("magenta") << Bonus::MagentaLetters << 0xFFFF00FFu;
    QTest::newRow("pink") << Bonus::PinkLetters << 0xFFFF80FFu;
    QTest::newRow("green") << Bonus::GreenLetters << 0xFF00FF00u;
}

void TestGame::colourBonuses()
{
    QFETCH(Bonus, bonus);
    QFETCH(uint, colour);
    Game game;
    Clock clock(game);
    clock.advance(1);
    const QList<int> counts = shown(game);
    showBonusNow(game, bonus);
    showBonusNow(game, Bonus::RemoveBackground);
    GameParts reported;
    connect(&game, &Game::changed, &game, [&reported](GameParts parts) { reported |= parts; });
    game.clickBonus(bonus);
    QCOMPARE(reported, GameParts(GameParts::LetterColour) | GameParts::bonus(bonus));
    QCOMPARE(game.letterColour(), colour);
    QCOMPARE(bonusesShown(game), Bonuses{Bonus::RemoveBackground}); // only the clicked one hides
    QCOMPARE(game.board(), Board());
    clock.advance(1);
    QCOMPARE(shown(game), counts);
    // Inversions keep the colour; another colour bonus replaces it.
    game.clickEdgeButton(3);
    game.clickHiddenInverter();
    QCOMPARE(game.letterColour(), colour);
    const Bonus other = bonus == Bonus::GreenLetters ? Bonus::CyanLetters : Bonus::GreenLetters;
    showBonusNow(game, other);
    game.clickBonus(other);
    QCOMPARE(game.letterColour(), other == Bonus::GreenLetters ? 0xFF00FF00u : 0xFF00FFFFu);
}

void TestGame::pictureBonus()
{
    Game game;
    showBonusNow(game, Bonus::RemoveBackground);
    game.clickBonus(Bonus::RemoveBackground);
    QVERIFY(game.backgroundTaken());
    QVERIFY(!game.bonusShown(Bonus::RemoveBackground));
    // The hidden corner still inverts the board.
    game.clickHiddenInverter();
    QCOMPARE(game.board().mark(1), kMarkO);
    // A second use changes nothing more but hides the button.
    showBonusNow(game, Bonus::RemoveBackground);
    GameParts reported;
    connect(&game, &Game::changed, &game, [&reported](GameParts parts) { reported |= parts; });
    game.clickBonus(Bonus::RemoveBackground);
    QCOMPARE(reported, GameParts::bonus(Bonus::RemoveBackground));
    QVERIFY(game.backgroundTaken());
}

void TestGame::loadChangesOnlyTheCells()
{
    Game game;
    for (Bonus bonus : {Bonus::RedLetters, Bonus::RemoveBackground, Bonus::InvertFirstHalf})
        showBonusNow(game, bonus);
    game.clickBonus(Bonus::RedLetters);
    game.clickBonus(Bonus::RemoveBackground);
    Board saved = boardWithXCount(60);
    saved.setMark(5, QStringLiteral("Body:"));
    GameParts reported;
    connect(&game, &Game::changed, &game, [&reported](GameParts parts) { reported |= parts; });
    game.load(saved);
    QCOMPARE(reported, GameParts(GameParts::Cells));
    QCOMPARE(game.board(), saved);
    QCOMPARE(game.letterColour(), 0xFFFF0000u);
    QVERIFY(game.backgroundTaken());
    QCOMPARE(bonusesShown(game), Bonuses{Bonus::InvertFirstHalf});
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
        const Bonuses offered = bonusesShown(polled);
        const Bonus bonus = !offered.isEmpty() && random() % 5
                                ? offered.at(random() % offered.size())
                                : bonusRules().at(random() % kBonusCount).bonus;
        const Board &load = loads.at(random() % loads.size());
        for (Game *game : {&polled, &slept}) {
            if (roll < 40)
                game->clickEdgeButton(edge);
            else if (roll < 45)
                game->clickHiddenInverter();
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

// Whatever changed the cells, the best score the game gives is the one its board allows now, and
// so is the way there; asked or not in between.
void TestGame::bestScoreFollowsTheBoard()
{
    Game game;
    std::mt19937 random(24);
    Board withOthers = boardWithXCount(50);
    for (int cell : {3, 17, 44, 60, 81})
        withOthers.setMark(cell, QStringLiteral("x"));
    const Board loads[] = {boardWithXCount(30), withOthers, Board()};
    for (int step = 0; step < 60; ++step) {
        const int roll = int(random() % 10);
        if (roll < 5) {
            game.clickEdgeButton(int(random() % kEdgeButtons));
        } else if (roll < 6) {
            game.clickHiddenInverter();
        } else if (roll < 8) {
            const Bonus inverters[] = {Bonus::InvertBoard, Bonus::InvertFirstHalf, Bonus::InvertSecondHalf};
            const Bonus bonus = inverters[random() % 3];
            showBonusNow(game, bonus);
            game.clickBonus(bonus);
        } else {
            game.load(loads[random() % 3]);
        }
        if (random() % 3 == 0)
            continue;
        const BestScore fresh = bestScore(game.board());
        QCOMPARE(game.bestScore(), fresh.score);
        if (random() % 2)
            QCOMPARE(game.bestOutcome().presses, fresh.presses);
    }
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
    QVERIFY(game.bonusShown(Bonus::InvertBoard));
    const int settled = clock.ticksRun();
    clock.advance(180000);
    QCOMPARE(clock.ticksRun() - settled, 0);
}

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
