// The board model: start pattern and inversion rules.
#include "board.h"

namespace ruk {

namespace {
// Rows top to bottom, as the player sees the board at the start.
constexpr const char *kStartRows[kSide] = {
    "XOXOXXOXX", "OXOOOXOOO", "XOXOXOXOX", "XOOOOXOXO", "XOXXOXXXX",
    "XOXOXOXOX", "XXOXOXOXO", "XOXOXOXOO", "OXOOXOXXX",
};
} // namespace

Board::Board()
{
    for (int row = 1; row <= kSide; ++row)
        for (int column = 1; column <= kSide; ++column)
            setMark(cellAt(column, row), kStartRows[row - 1][column - 1] == 'X' ? kMarkX : kMarkO);
}

void Board::invertCell(int cell)
{
    setMark(cell, mark(cell) == kMarkO ? kMarkX : kMarkO);
}

void Board::bonusInvertCell(int cell)
{
    setMark(cell, mark(cell) == kMarkX ? kMarkO : kMarkX);
}

int Board::xCount() const
{
    int count = 0;
    for (const QString &text : m_cells)
        count += text == kMarkX ? 1 : 0;
    return count;
}

} // namespace ruk
