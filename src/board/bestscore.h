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

// The score and the board are exact for any cell texts. On a board of X and O the presses are as
// few as any sequence reaching the best score allows.
// A cell holding another text becomes "O" at its first inversion, so it ends as X only if it is
// inverted an even number of times, and at least twice; which order the presses come in does not
// matter, only how often each cell is inverted. A line pressed twice inverts its cells twice and
// changes nothing else. So the best counts every such cell that ends with an even count as X (a
// double press through it can always make that true, and no sequence does better), and the
// presses are the fewest single presses reaching that best, plus the fewest lines pressed twice
// that cross every such cell the single presses leave untouched. That is the shortest sequence
// whenever no line needs pressing twice; otherwise another choice of single presses may need
// fewer double presses, and the sequence can be longer than the shortest.
// Takes a few milliseconds and about 190 KiB, mapped for the call and handed back before it returns.
BestScore bestScore(const Board &board);
// The same when only the given buttons may be pressed.
BestScore bestScore(const Board &board, const std::vector<int> &usableButtons);

// Edge buttons that drive the same line as the given one, itself included, in ascending order.
std::vector<int> buttonsDrivingLineOf(int button);

} // namespace ruk
