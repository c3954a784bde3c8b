// The 81-cell board of X and O, its start pattern and the two inversion rules.
#pragma once

#include <QString>
#include <array>

namespace ruk {

// Cells are numbered 1..81 column by column; cell (c, r) is 9*(c-1)+r.
inline constexpr int kSide = 9;
inline constexpr int kCells = kSide * kSide;

constexpr int cellAt(int column, int row) { return kSide * (column - 1) + row; }
constexpr int columnOf(int cell) { return (cell - 1) / kSide + 1; }
constexpr int rowOf(int cell) { return (cell - 1) % kSide + 1; }

inline const QString kMarkX = QStringLiteral("X");
inline const QString kMarkO = QStringLiteral("O");

// A cell holds a text, normally "X" or "O"; a loaded game may put any other
// text there, and each rule below decides on its own how to treat it.
class Board {
public:
    Board(); // the start pattern

    static Board initial() { return Board(); }

    const QString &mark(int cell) const { return m_cells[index(cell)]; }
    void setMark(int cell, const QString &text) { m_cells[index(cell)] = text; }

    // Edge-button rule: only an exact "O" turns into "X".
    void invertCell(int cell);
    // Bonus rule: only an exact "X" turns into "O".
    void bonusInvertCell(int cell);

    // Cells whose text is exactly "X".
    int xCount() const;

    bool operator==(const Board &other) const { return m_cells == other.m_cells; }

private:
    static int index(int cell) { return cell - 1; }
    std::array<QString, kCells> m_cells;
};

} // namespace ruk
