// The counts' clockwork: the ticks that bring the shown counts and the bonus buttons after the board.
#pragma once

#include "game.h"

#include <QObject>
#include <array>

namespace ruk {

// What the window shows before its count timers first tick: the board starts
// with 42 X, yet the counts read 1, 0 and 0 until the first tick, a millisecond in.
struct ShownCounts {
    int runningXCount;
    int xCount;
    int oCount;
    int score;
};
inline constexpr ShownCounts kCountsAtStart{.runningXCount = 0, .xCount = 1, .oCount = 0, .score = 0};

// One timer of the count clockwork.
struct CountTick {
    enum class Kind {
        XCount,       // the X count takes in the board
        CountFollow,  // the O count and the score follow the X count as shown
        BonusTrigger, // a bonus's button shows if its count stands at its value
    };
    Kind kind;
    Bonus bonus;      // BonusTrigger: whose trigger; otherwise unused
    int intervalMs;
    // What the tick reads: while none of it has changed since the tick last
    // ran, running it again could change nothing.
    GameParts reads;
};
inline constexpr int kCountTicks = 2 + kBonusCount;

// The ticks in the order their timers are made, which is also the order in
// which ticks due at the same moment run: the X count first, then the counts
// that follow it, then the triggers in the order of the Bonus values. So after
// a move the X count is a tick ahead of the O count and the score, and a
// trigger reads what those two ticks left.
//
// The bonus triggers read the counts as shown, not the board: a bonus's button
// answers to the number the player reads in the counts beside it. Read from
// the board, a trigger could show a bonus for a count not yet on screen, as
// before the first tick, when the counts still read 1 and 0.
//
// Every tick sleeps: its timer runs it only while something it reads has
// changed since its last run (the timer adds two quiet ticks after each change,
// as a polling timer would have run them), and woken() wakes it when the game
// reports such a change. The window makes the real timers and forwards their
// ticks to run(); the tests drive the same clockwork on a clock of their own.
class CountClock : public QObject {
    Q_OBJECT
public:
    // Must not outlive the game it ticks.
    explicit CountClock(Game *game, QObject *parent = nullptr);

    static const std::array<CountTick, kCountTicks> &ticks();
    // The place of a bonus's trigger in ticks().
    static constexpr int triggerTick(Bonus bonus) { return 2 + bonusIndex(bonus); }
    static constexpr int kXCountTick = 0;
    static constexpr int kCountFollowTick = 1;

    // Runs the tick at that place in ticks().
    void run(int tick);

signals:
    // What the tick at that place reads has changed: it must run at its next due time.
    void woken(int tick);

private:
    Game *m_game;
};

} // namespace ruk
