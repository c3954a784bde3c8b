// Bonus trigger and effect tables.
#include "bonus.h"

namespace ruk {

namespace {
using W = WatchedCount;
constexpr std::array<BonusTrigger, kBonusButtons> kTriggers = {{
    {2, 1, W::X, 19, 40},
    {3, 30000, W::O, 40, 41},
    {4, 30000, W::O, 45, 42},
    {5, 60000, W::O, 35, 43},
    {6, 5000, W::O, 25, 44},
    {7, 25370, W::O, 31, 45},
    {8, 2570, W::O, 59, 46},
    {9, 2570, W::O, 22, 47},
    {10, 15000, W::O, 41, 48},
    {11, 40500, W::O, 42, 49},
}};

using K = BonusKind;
constexpr std::array<BonusEffect, kBonusButtons> kEffects = {{
    {40, K::Invert, 1, 81, 0},
    {41, K::Invert, 1, 41, 0},
    {42, K::Invert, 42, 81, 0},
    {43, K::Colour, 0, 0, 0xFF00FFFF},
    {44, K::Colour, 0, 0, 0xFFFF0000},
    {45, K::Colour, 0, 0, 0xFFFFFFFF},
    {46, K::Colour, 0, 0, 0xFFFF00FF},
    {47, K::Colour, 0, 0, 0xFFFF80FF},
    {48, K::Colour, 0, 0, 0xFF00FF00},
    {49, K::Picture, 0, 0, 0},
}};
} // namespace

const std::array<BonusTrigger, kBonusButtons> &bonusTriggers()
{
    return kTriggers;
}

const std::array<BonusEffect, kBonusButtons> &bonusEffects()
{
    return kEffects;
}

std::optional<BonusEffect> bonusEffectFor(int button)
{
    for (const BonusEffect &effect : kEffects)
        if (effect.button == button)
            return effect;
    return std::nullopt;
}

void bonusInvert(Board &board, int firstCell, int lastCell)
{
    for (int cell = firstCell; cell <= lastCell; ++cell)
        board.bonusInvertCell(cell);
}

} // namespace ruk
