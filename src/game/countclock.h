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
// Every tick sleeps, and sleeping moves no tick: a sleeping timer skips only
// ticks that could change nothing, and a woken one runs when a polling timer
// would have. The rules:
// - A timer runs its tick only while something the tick reads has changed
//   since its last run; woken() wakes it when the game reports such a change.
// - After the tick that read a change, it still runs kQuietTicksBeforeSleep
//   ticks that find nothing new, then sleeps: the ticks right after a change
//   run as a polling timer's do, at two wake-ups per change and none while the
//   window is idle.
// - A woken tick runs at the first of its own due times at or after the due
//   time of the tick whose run woke it, not after the clock's time (an input
//   wakes it from the clock's time). So a tick woken by another runs in the
//   same pass of the timers if a polling timer would have: after a move the X
//   count, the counts that follow it and a 1 ms trigger run in one pass,
//   however late a busy machine let that pass begin. Counted from the clock
//   instead, a trigger woken in a late pass would look a whole interval late,
//   and miss its count if that had moved on by then.
// MainWindow::addTimers makes the real timers, hands them these rules and
// forwards their ticks to run(); the timer hub carries the rules out
// (src/desktop/timers.cpp: Timer::asleep, TimerHub::wake). The tests drive the
// same clockwork on a clock of their own.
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
    // Ticks a timer runs after the one that read a change, before it sleeps.
    static constexpr int kQuietTicksBeforeSleep = 2;

    // Runs the tick at that place in ticks().
    void run(int tick);

signals:
    // What the tick at that place reads has changed: it must run at its next due time.
    void woken(int tick);

private:
    Game *m_game;
};

} // namespace ruk
