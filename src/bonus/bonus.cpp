// The bonus table: for each bonus, when it appears and what it does.
#include "bonus.h"

namespace ruk {

namespace {
using W = WatchedCount;
using K = BonusKind;

// Rows must stay in the order of the Bonus values. RedLetters, for example, appears only when the
// O count stands at exactly 25 at one of its looks, taken every 5000 ms. The two half inversions
// set keepsBestScore to false, while the whole-board inversion keeps the default of true.
constexpr std::array<BonusRule, kBonusCount> kRules = {{
    {.bonus = Bonus::InvertBoard,
     .trigger = {.count = W::X, .value = 19, .intervalMs = 1},
     .effect = {.kind = K::InvertCells, .firstCell = 1, .lastCell = kCells}},
    {.bonus = Bonus::InvertFirstHalf,
     .trigger = {.count = W::O, .value = 40, .intervalMs = 30000},
     .effect = {.kind = K::InvertCells, .firstCell = 1, .lastCell = 41, .keepsBestScore = false}},
    {.bonus = Bonus::InvertSecondHalf,
     .trigger = {.count = W::O, .value = 45, .intervalMs = 30000},
     .effect = {.kind = K::InvertCells, .firstCell = 42, .lastCell = kCells,
                 .keepsBestScore = false}},
    {.bonus = Bonus::CyanLetters,
     .trigger = {.count = W::O, .value = 35, .intervalMs = 60000},
     .effect = {.kind = K::ColourLetters, .letterColour = colours::kCyanLetters}},
    {.bonus = Bonus::RedLetters,
     .trigger = {.count = W::O, .value = 25, .intervalMs = 5000},
     .effect = {.kind = K::ColourLetters, .letterColour = colours::kRedLetters}},
    {.bonus = Bonus::WhiteLetters,
     .trigger = {.count = W::O, .value = 31, .intervalMs = 25370},
     .effect = {.kind = K::ColourLetters, .letterColour = colours::kWhiteLetters}},
    {.bonus = Bonus::MagentaLetters,
     .trigger = {.count = W::O, .value = 59, .intervalMs = 2570},
     .effect = {.kind = K::ColourLetters, .letterColour = colours::kMagentaLetters}},
    {.bonus = Bonus::PinkLetters,
     .trigger = {.count = W::O, .value = 22, .intervalMs = 2570},
     .effect = {.kind = K::ColourLetters, .letterColour = colours::kPinkLetters}},
    {.bonus = Bonus::GreenLetters,
     .trigger = {.count = W::O, .value = 41, .intervalMs = 15000},
     .effect = {.kind = K::ColourLetters, .letterColour = colours::kGreenLetters}},
    {.bonus = Bonus::RemoveBackground,
     .trigger = {.count = W::O, .value = 42, .intervalMs = 40500},
     .effect = {.kind = K::RemoveBackground}},
}};

// Evaluated by the compiler, so a row that is moved or inserted out of order stops the build
// instead of making bonusRule() return another bonus's row.
constexpr bool rowsInBonusOrder()
{
    for (int index = 0; index < kBonusCount; ++index)
        if (bonusIndex(kRules[index].bonus) != index)
            return false;
    return true;
}
static_assert(rowsInBonusOrder(), "bonusRule() finds a bonus by its place in the table");
} // namespace

const std::array<BonusRule, kBonusCount> &bonusRules()
{
    return kRules;
}

const BonusRule &bonusRule(Bonus bonus)
{
    // Indexes directly by the enum's value without searching; this works only because the
    // static_assert above holds.
    return kRules[bonusIndex(bonus)];
}

// The range is inclusive at both ends, so InvertFirstHalf's 1 to 41 makes 41 calls; if firstCell
// is greater than lastCell, nothing is inverted.
void bonusInvert(Board &board, int firstCell, int lastCell)
{
    for (int cell = firstCell; cell <= lastCell; ++cell)
        board.bonusInvertCell(cell);
}

} // namespace ruk
