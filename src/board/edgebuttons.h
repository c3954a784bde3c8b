// The 40 arrow buttons around the board: their grid places, arrows and lines.
#pragma once

#include <QPoint>
#include <QString>
#include <array>
#include <vector>

namespace ruk {

enum class Arrow { East, South, SouthEast, SouthWest, NorthWest, NorthEast };

// Unit step of an arrow on the board grid; north is up (negative y).
QPoint arrowStep(Arrow arrow);
// Short name used for the arrow's picture ("e", "s", "se", ...).
QString arrowName(Arrow arrow);

struct EdgeButtonDesign {
    int number;   // CommandN
    int gridX;    // 0..10, the board occupies 1..9
    int gridY;
    Arrow arrow;
};

inline constexpr int kEdgeButtons = 40;

// Indexed by button number.
const std::array<EdgeButtonDesign, kEdgeButtons> &edgeButtonDesigns();

// Cells the button inverts, walking from its place along its arrow while
// inside the board; ascending cell numbers.
std::vector<int> edgeButtonLine(int number);

} // namespace ruk
