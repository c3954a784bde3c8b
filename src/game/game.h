// One game as the main window shows it: cells, counts as shown, bonuses, letter colour, background.
#pragma once

#include "board/bestscore.h"
#include "board/board.h"
#include "bonus/bonus.h"

#include <QObject>
#include <array>
#include <cstdint>
#include <optional>

namespace ruk {

// Parts of a game, one bit each, so that what a change touched and what a
// tick reads can be laid side by side.
class GameParts {
public:
    enum Part : std::uint32_t {
        Cells = 1u << 0,
        Scratch = 1u << 1,  // the X count in the making, under the arrow buttons
        XCount = 1u << 2,
        OCount = 1u << 3,
        Score = 1u << 4,
        LetterColour = 1u << 5,
        Background = 1u << 6,
    };

    constexpr GameParts() = default;
    constexpr GameParts(Part part) : m_bits(part) {}
    // Whether the bonus button CommandN is shown.
    static constexpr GameParts bonus(int button)
    {
        GameParts parts;
        parts.m_bits = 1u << (kFirstBonusBit + button - kFirstBonusButton);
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

    static constexpr int kFirstBonusButton = 40;

private:
    static constexpr int kFirstBonusBit = 8;
    std::uint32_t m_bits = 0;
};

// The model lives as long as its window: a new window is a new game. Every
// input and every timer tick is one call; each call that changes something
// reports, once, which parts it changed.
class Game : public QObject {
    Q_OBJECT
public:
    static constexpr std::uint32_t kStartColour = 0xFFFFFF00; // yellow letters

    explicit Game(QObject *parent = nullptr);

    const Board &board() const { return m_board; }
    // The counts as the window shows them, which trail the board: they start
    // from the designed values and follow the board only as the count timers tick.
    int scratchCount() const { return m_scratch; }
    int xCount() const { return m_xCount; }
    int oCount() const { return m_oCount; }
    int score() const { return m_score; }
    // The shown counts agree with the board.
    bool countsCurrent() const;
    bool bonusShown(int button) const;
    std::uint32_t letterColour() const { return m_colour; }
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
    void clickBonus(int button);
    // The hidden corner: an inverting bonus that is always there.
    void clickHiddenLabel();
    // Replaces the 81 cell texts, whatever they hold; nothing else changes.
    void load(const Board &board);
    // Shows a bonus button, as its trigger does.
    void showBonus(int button);

    // One tick per timer.
    void tickX();
    void tickTimer1();
    void tickTrigger(const BonusTrigger &trigger);

    // What each tick reads: while none of it has changed since the tick last
    // ran, running it again could change nothing.
    static GameParts readByX();
    static GameParts readByTimer1();
    static GameParts readByTrigger(const BonusTrigger &trigger);

signals:
    void changed(ruk::GameParts parts);

private:
    void report(GameParts parts);
    // Before the cells change: whether the best score may move with the change.
    void cellsChanging(bool keepsBestOfXAndO);

    // What was solved, and whether it still holds.
    std::optional<BestScore> m_best;
    bool m_bestScoreStale = true;
    bool m_bestOutcomeStale = true;

    Board m_board;
    // What the window shows before its count timers first tick.
    int m_scratch = 0;
    int m_xCount = 1;
    int m_oCount = 0;
    int m_score = 0;
    std::array<bool, kBonusButtons> m_bonusShown{};
    std::uint32_t m_colour = kStartColour;
    bool m_backgroundTaken = false;
};

} // namespace ruk
