// X count, O count and score as the window shows them.
#pragma once

#include "board.h"

namespace ruk {

// The O count is derived, so any text other than "X" counts as O.
constexpr int oCountFor(int xCount) { return kCells - xCount; }
// X minus O, never below 1.
constexpr int scoreFor(int xCount)
{
    const int score = xCount - oCountFor(xCount);
    return score < 1 ? 1 : score;
}

} // namespace ruk
