// The ten bonuses: when each one's button appears and what a click on it does, free of any window.
#pragma once

#include "board/board.h"
#include "colours/colours.h"

#include <array>

namespace ruk {

// Each bonus by what it does. Cells are counted column by column, so the
// first "half" is cells 1 to 41 (columns 1 to 4 and the top five cells of
// column 5) and the second half cells 42 to 81.
enum class Bonus {
    InvertBoard,
    InvertFirstHalf,
    InvertSecondHalf,
    CyanLetters,
    RedLetters,
    WhiteLetters,
    MagentaLetters,
    PinkLetters,
    GreenLetters,
    RemoveBackground,
};
inline constexpr int kBonusCount = 10;

enum class WatchedCount { X, O };

// A bonus appears when the count it watches, as the window shows it, stands
// exactly at its value at one of its looks, every intervalMs.
struct BonusTrigger {
    WatchedCount count;
    int value;
    int intervalMs;
};

// A trigger fires only when the count it watches stands exactly at its value.
constexpr bool triggerHolds(const BonusTrigger &trigger, int count) { return count == trigger.value; }

enum class BonusKind { InvertCells, ColourLetters, RemoveBackground };

struct BonusEffect {
    BonusKind kind;
    int firstCell = 0;        // InvertCells: inclusive cell range
    int lastCell = 0;
    Colour letterColour = 0;  // ColourLetters: the board's new letter colour
    // On a board of X and O only, the best score the edge buttons reach is the
    // same after the effect: true of whatever leaves the cells alone, and of the
    // whole board inverted, which is all nine rows pressed; half of it is no press.
    bool keepsBestScore = true;
};

struct BonusRule {
    Bonus bonus;
    BonusTrigger trigger;
    BonusEffect effect;
};

// One row per bonus, in the order of the Bonus values.
const std::array<BonusRule, kBonusCount> &bonusRules();
const BonusRule &bonusRule(Bonus bonus);
// The bonus's place in bonusRules(), 0 to kBonusCount - 1.
constexpr int bonusIndex(Bonus bonus) { return static_cast<int>(bonus); }

// Inverts cells first..last by the bonus rule.
void bonusInvert(Board &board, int firstCell, int lastCell);

} // namespace ruk
