// The best score the edge buttons can reach from a board, the board that reaches it, and a shortest way there.
#pragma once

#include "board.h"

#include <vector>

namespace ruk {

struct BestScore {
    int xCount = 0;
    int score = 0;
    // What the board holds after the presses below.
    Board board;
    // Edge-button numbers in ascending order; a line driven by two buttons is named by the lower one.
    // A number appears twice when its line must be pressed twice (see bestScore()).
    std::vector<int> presses;
};

// Exact, for any cell texts. On a board of X and O the presses are as few as any sequence reaching
// the best score allows. A cell holding another text becomes "O" at its first inversion, so it ends
// as X only if it was inverted an even number of times, at least twice; a line pressed twice inverts
// such cells without changing anything else. The best score counts every such cell that ends with
// an even count as X, which a double press can always make true; the presses are then the fewest
// single presses reaching that best, plus the fewest double presses that cover the cells they leave
// untouched. That is the shortest sequence whenever no double press is needed, and never more than
// twice the number of such lines above it otherwise.
// Takes a few milliseconds and about 1.5 MiB, mapped for the call and handed back before it returns.
BestScore bestScore(const Board &board);
// The same when only the given buttons may be pressed.
BestScore bestScore(const Board &board, const std::vector<int> &usableButtons);

// Edge buttons that drive the same line as the given one, itself included, in ascending order.
std::vector<int> buttonsDrivingLineOf(int button);

} // namespace ruk
