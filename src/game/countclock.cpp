// The count timers' table and what wakes them.
#include "countclock.h"

namespace ruk {

namespace {
// Any watched count other than X maps to the O count, so a trigger's table row reads exactly one
// of the two shown counts.
GameParts watchedCount(WatchedCount count)
{
    return count == WatchedCount::X ? GameParts::XCount : GameParts::OCount;
}
} // namespace

const std::array<CountTick, kCountTicks> &CountClock::ticks()
{
    // The table is built once, on the first call, and every later call returns the same rows.
    static const std::array<CountTick, kCountTicks> table = [] {
        std::array<CountTick, kCountTicks> rows{};
        rows[kXCountTick] = {.kind = CountTick::Kind::XCount, .bonus = {}, .intervalMs = 1,
                             .reads = GameParts::Cells};
        // This row reads the X count as shown, never the cells, so a move wakes it only after the
        // X count tick has reported XCount.
        rows[kCountFollowTick] = {.kind = CountTick::Kind::CountFollow, .bonus = {}, .intervalMs = 1,
                                  .reads = GameParts::XCount};
        // A trigger reads its own button too: once a click hides it, the same
        // count shows it again.
        for (const BonusRule &rule : bonusRules())
            rows[triggerTick(rule.bonus)] = {.kind = CountTick::Kind::BonusTrigger,
                                             .bonus = rule.bonus,
                                             .intervalMs = rule.trigger.intervalMs,
                                             .reads = watchedCount(rule.trigger.count)
                                                      | GameParts::bonus(rule.bonus)};
        return rows;
    }();
    return table;
}

CountClock::CountClock(Game *game, QObject *parent) : QObject(parent), m_game(game)
{
    // Each reported change wakes every tick whose reads it meets. For example, an edge click
    // reports Cells, which wakes only the X count tick; that tick's run reports XCount, which in
    // turn wakes the count follow tick and the X-watching triggers.
    connect(game, &Game::changed, this, [this](GameParts parts) {
        for (int tick = 0; tick < kCountTicks; ++tick)
            if (parts.meets(ticks()[tick].reads))
                emit woken(tick);
    });
}

void CountClock::run(int tick)
{
    // at() throws std::out_of_range for a place outside 0 to kCountTicks - 1.
    const CountTick &row = ticks().at(tick);
    switch (row.kind) {
    case CountTick::Kind::XCount:
        m_game->tickXCount();
        break;
    case CountTick::Kind::CountFollow:
        m_game->tickCountFollow();
        break;
    case CountTick::Kind::BonusTrigger:
        m_game->tickBonusTrigger(row.bonus);
        break;
    }
}

} // namespace ruk
