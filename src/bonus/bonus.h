// The ten bonus triggers and what each bonus does, free of any window.
#pragma once

#include "board/board.h"

#include <cstdint>
#include <array>
#include <optional>

namespace ruk {

enum class WatchedCount { X, O };

struct BonusTrigger {
    int timer;          // TimerN of the main window
    int intervalMs;
    WatchedCount count;
    int value;
    int button;         // CommandN it shows
};

inline constexpr int kBonusButtons = 10;
const std::array<BonusTrigger, kBonusButtons> &bonusTriggers();

// A trigger fires only when the count it watches stands exactly at its value.
constexpr bool triggerHolds(const BonusTrigger &trigger, int count) { return count == trigger.value; }

enum class BonusKind { Invert, Colour, Picture };

struct BonusEffect {
    int button;
    BonusKind kind;
    int firstCell = 0;  // Invert: inclusive cell range
    int lastCell = 0;
    std::uint32_t colour = 0; // Colour: the new letter colour, 0xAARRGGBB
};

const std::array<BonusEffect, kBonusButtons> &bonusEffects();
std::optional<BonusEffect> bonusEffectFor(int button);

// Inverts cells first..last by the bonus rule.
void bonusInvert(Board &board, int firstCell, int lastCell);

} // namespace ruk
