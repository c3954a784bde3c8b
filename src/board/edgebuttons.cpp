// Edge-button places and arrows; each line is walked from the place by the arrow.
#include "edgebuttons.h"
#include "board.h"

#include <algorithm>

namespace ruk {

namespace {
using A = Arrow;
// Ring of places: left column, top row, right column, bottom row.
constexpr std::array<EdgeButtonDesign, kEdgeButtons> kDesigns = {{
    {0, 0, 0, A::SouthEast},
    {1, 0, 1, A::East}, {2, 0, 2, A::East}, {3, 0, 3, A::East},
    {4, 0, 4, A::East}, {5, 0, 5, A::East}, {6, 0, 6, A::East},
    {7, 0, 7, A::East}, {8, 0, 8, A::East}, {9, 0, 9, A::East},
    {10, 1, 0, A::South}, {11, 2, 0, A::South}, {12, 3, 0, A::South},
    {13, 4, 0, A::South}, {14, 5, 0, A::South}, {15, 6, 0, A::South},
    {16, 7, 0, A::South}, {17, 8, 0, A::South}, {18, 9, 0, A::South},
    {19, 10, 0, A::SouthWest},
    {20, 10, 1, A::SouthWest}, {21, 10, 2, A::SouthWest}, {22, 10, 3, A::SouthWest},
    {23, 10, 4, A::SouthWest}, {24, 10, 5, A::SouthWest}, {25, 10, 6, A::SouthWest},
    {26, 10, 7, A::SouthWest}, {27, 10, 8, A::SouthWest}, {28, 10, 9, A::NorthWest},
    {29, 9, 10, A::NorthWest},
    {30, 10, 10, A::NorthWest},
    {31, 0, 10, A::NorthEast},
    {32, 1, 10, A::NorthEast},
    {33, 2, 10, A::NorthWest}, {34, 3, 10, A::NorthWest}, {35, 4, 10, A::NorthWest},
    {36, 5, 10, A::NorthWest}, {37, 6, 10, A::NorthWest}, {38, 7, 10, A::NorthWest},
    {39, 8, 10, A::NorthWest},
}};

// True only for grid places inside the board, 1 to kSide on both axes; the ring of button places
// at 0 and 10 lies outside it, so a walk from a button stops as soon as it leaves the board.
bool onBoard(int x, int y) { return x >= 1 && x <= kSide && y >= 1 && y <= kSide; }
} // namespace

// Steps are in grid units with y growing downward, so every North arrow has y -1.
QPoint arrowStep(Arrow arrow)
{
    switch (arrow) {
    case Arrow::East: return {1, 0};
    case Arrow::South: return {0, 1};
    case Arrow::SouthEast: return {1, 1};
    case Arrow::SouthWest: return {-1, 1};
    case Arrow::NorthWest: return {-1, -1};
    case Arrow::NorthEast: return {1, -1};
    }
    return {};
}

QString arrowName(Arrow arrow)
{
    switch (arrow) {
    case Arrow::East: return QStringLiteral("e");
    case Arrow::South: return QStringLiteral("s");
    case Arrow::SouthEast: return QStringLiteral("se");
    case Arrow::SouthWest: return QStringLiteral("sw");
    case Arrow::NorthWest: return QStringLiteral("nw");
    case Arrow::NorthEast: return QStringLiteral("ne");
    }
    return {};
}

const std::array<EdgeButtonDesign, kEdgeButtons> &edgeButtonDesigns()
{
    return kDesigns;
}

// The walk begins one step past the button's own place and pushes each cell it meets until it
// steps off the board. For button 10 at (1, 0) going South, that is (1, 1) to (1, 9), nine cells,
// and the next step, (1, 10), ends it.
std::vector<int> edgeButtonLine(int number)
{
    // at() throws std::out_of_range for a number outside 0 to 39 rather than reading past the
    // table.
    const EdgeButtonDesign &design = kDesigns.at(number);
    const QPoint step = arrowStep(design.arrow);
    std::vector<int> cells;
    for (int x = design.gridX + step.x(), y = design.gridY + step.y(); onBoard(x, y);
         x += step.x(), y += step.y())
        cells.push_back(cellAt(x, y));
    // The walking order depends on the arrow's direction, so sorting gives callers ascending cell
    // numbers whichever way the line was walked.
    std::sort(cells.begin(), cells.end());
    return cells;
}

} // namespace ruk
