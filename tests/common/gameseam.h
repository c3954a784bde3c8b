// Shows a bonus at once, as its trigger would, for tests that start from a bonus on offer.
#pragma once

#include "game/game.h"

namespace ruk {

struct GameSeam {
    static void showBonus(Game &game, Bonus bonus) { game.showBonus(bonus); }
};

inline void showBonusNow(Game &game, Bonus bonus)
{
    GameSeam::showBonus(game, bonus);
}

} // namespace ruk
