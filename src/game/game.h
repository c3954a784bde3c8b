// One game as the main window shows it: cells, counts as shown, bonuses, letter colour, background.
#pragma once

// What belongs here and what in the main window: whatever a saved game, the
// score or a bonus trigger can depend on lives in the model; what only the
// screen shows (fonts, places, the blinking credit line, announcements) lives
// in the window.

#include "board/bestscore.h"
#include "board/board.h"
#include "bonus/bonus.h"
#include "colours/colours.h"

#include <QObject>
#include <array>
#include <optional>
#include <cstdint>

namespace ruk {

// Parts of a game, one bit each, so that what a change touched and what a
// tick reads can be laid side by side.
class GameParts {
public:
    enum Part : std::uint32_t {
        Cells = 1u << 0,
        RunningXCount = 1u << 1,  // the X count in the making (Game::runningXCount)
        XCount = 1u << 2,
        OCount = 1u << 3,
        Score = 1u << 4,
        LetterColour = 1u << 5,
        Background = 1u << 6,
    };

    constexpr GameParts() = default;
    constexpr GameParts(Part part) : m_bits(part) {}
    // Whether the bonus's button is shown.
    static constexpr GameParts bonus(Bonus bonus)
    {
        GameParts parts;
        parts.m_bits = 1u << (kFirstBonusBit + bonusIndex(bonus));
        return parts;
    }

    constexpr GameParts operator|(GameParts other) const
    {
        GameParts parts;
        parts.m_bits = m_bits | other.m_bits;
        return parts;
    }
    constexpr GameParts &operator|=(GameParts other) { return *this = *this | other; }
    // Shares at least one part with other.
    constexpr bool meets(GameParts other) const { return (m_bits & other.m_bits) != 0; }
    constexpr bool isEmpty() const { return m_bits == 0; }
    constexpr bool operator==(const GameParts &) const = default;

private:
    static constexpr int kFirstBonusBit = 8;
    static_assert(kFirstBonusBit + kBonusCount <= 32);
    std::uint32_t m_bits = 0;
};

// The model lives as long as its window: a new window is a new game. Every
// input and every timer tick is one call; each call that changes something
// reports, once, which parts it changed.
class Game : public QObject {
    Q_OBJECT
public:
    explicit Game(QObject *parent = nullptr);

    const Board &board() const { return m_board; }
    // The counts as the window shows them, which trail the board: they start
    // from kCountsAtStart and follow the board only as the count timers tick
    // (countclock.h).
    //
    // The running X count is the number the X count tick counts the X into
    // before the X count takes it over. It is kept for the one place that
    // shows it: a label hidden beneath the top row of arrow buttons, never on
    // screen, yet found by a screen reader among the window's labels. It reads
    // 0 until the first tick; a tick counts and hands over in one go, so from
    // then on it always equals xCount().
    int runningXCount() const { return m_runningXCount; }
    int xCount() const { return m_xCount; }
    int oCount() const { return m_oCount; }
    int score() const { return m_score; }
    // The shown counts agree with the board.
    bool countsCurrent() const;
    bool bonusShown(Bonus bonus) const { return m_bonusShown[bonusIndex(bonus)]; }
    Colour letterColour() const { return m_colour; }
    bool backgroundTaken() const { return m_backgroundTaken; }

    // The best score the edge buttons can reach from the board as it stands. Solved when first
    // asked after a change that may have moved it, never before: on a board of X and O only a new
    // board or a half-board bonus can; where other texts lie, any inversion can.
    int bestScore();
    // The same with a shortest way there, which every move changes.
    const BestScore &bestOutcome();

    // Inputs.
    void clickEdgeButton(int number);
    // A bonus acts only while it is shown, and hides itself.
    void clickBonus(Bonus bonus);
    // The hidden inverter in the window's corner: like the whole-board bonus,
    // but always there.
    void clickHiddenInverter();
    // Replaces the 81 cell texts, whatever they hold; nothing else changes.
    void load(const Board &board);

    // One tick per count timer, run by CountClock in its order: the X count
    // takes in the board, the O count and the score follow the X count as
    // shown, a bonus trigger looks at its count.
    void tickXCount();
    void tickCountFollow();
    void tickBonusTrigger(Bonus bonus);

signals:
    void changed(ruk::GameParts parts);

private:
    // Tests show a bonus at once rather than wait for its trigger (tests/common/gameseam.h).
    friend struct GameSeam;
    // Shows a bonus button; only its trigger does so in play.
    void showBonus(Bonus bonus);
    // Inverts cells by an inverting bonus's effect.
    void invertCells(const BonusEffect &effect);
    void report(GameParts parts);
    // Before the cells change: whether the best score may move with the change.
    void cellsChanging(bool keepsBestOfXAndO);

    Board m_board;
    // What was solved, and whether it still holds.
    std::optional<BestScore> m_best;
    bool m_bestScoreStale = true;
    bool m_bestOutcomeStale = true;
    int m_runningXCount;
    int m_xCount;
    int m_oCount;
    int m_score;
    std::array<bool, kBonusCount> m_bonusShown{};
    Colour m_colour = colours::kLettersAtStart;
    bool m_backgroundTaken = false;
};

} // namespace ruk
