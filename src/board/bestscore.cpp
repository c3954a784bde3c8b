// The best score by a column-by-column sweep over the press parities of the edge buttons' lines.
//
// Pressing a line twice changes no X or O, so on such a board the result of a press sequence is
// fixed by which of the 37 distinct lines it presses an odd number of times; a cell ends flipped
// when its row, its column and the diagonals through it are pressed an odd number of times in all.
// The sweep walks the columns left to right. A column's own line, and a line lying wholly inside
// one column, matter to that column only, so each column simply takes whichever of its own
// choices gives it the most X. The nine row lines reach every column and stay in the state
// throughout; a diagonal enters the state at the first column it crosses and leaves it after the
// last. Between two columns at most ten diagonals are open, so a state of 9 + 10 bits holds all
// that the columns still to come depend on, and the best over the columns already swept is worked
// out for each of the 2^19 states. A column where one diagonal leaves and another enters maxes
// over the leaving one while it adds the entering one, which keeps every step a pass over one array.
// Each value is 64 × (X count) − (lines pressed): no number of presses (at most 37) outweighs one
// more X, so the same pass yields the fewest presses among the best boards. Every assignment of
// parities is looked at, so the result is exact.
#include "bestscore.h"
#include "counts.h"
#include "edgebuttons.h"

#include <QtGlobal>

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <cstring>
#include <deque>
#include <limits>

namespace ruk {

namespace {

constexpr int kRowBits = kSide;
constexpr int kSlots = 10;
constexpr int kSlotConfigs = 1 << kSlots;
constexpr int kRowPatterns = 1 << kRowBits;
constexpr int kWeight = 64;
// Below any value a state can reach even after all nine columns add their most.
constexpr std::int16_t kRuledOut = -(1 << 14);

enum class LineKind { Row, InsideColumn, Crossing };

struct Line {
    std::vector<int> buttons;
    std::vector<int> cells;
    LineKind kind = LineKind::Crossing;
    int row = 0;           // Row: its row
    int firstColumn = 0;   // columns it crosses
    int lastColumn = 0;
    std::array<std::uint16_t, kSide + 1> maskInColumn{}; // row bits of its cells in each column
};

enum class Step { Add, LeaveAndEnter, Last };

struct Stage {
    Step step = Step::Add;
    int slot = -1;          // LeaveAndEnter: the slot the leaving line frees for the entering one
    int leaving = -1;
    int entering = -1;
    std::array<int, kSlots> slotLine{}; // the lines held as the column is reached, -1 for none
};

struct Layout {
    std::vector<Line> lines;
    std::array<int, kSide + 1> rowLine{};
    std::array<std::vector<int>, kSide + 1> linesInsideColumn;
    std::array<Stage, kSide + 1> stages;
};

Layout buildLayout()
{
    Layout layout;
    for (int button = 0; button < kEdgeButtons; ++button) {
        const std::vector<int> cells = edgeButtonLine(button);
        auto same = std::find_if(layout.lines.begin(), layout.lines.end(),
                                 [&](const Line &line) { return line.cells == cells; });
        if (same != layout.lines.end()) {
            same->buttons.push_back(button);
            continue;
        }
        Line line;
        line.buttons = {button};
        line.cells = cells;
        std::array<int, kSide + 1> perColumn{};
        for (int cell : cells) {
            line.maskInColumn[columnOf(cell)] |= std::uint16_t(1u << (rowOf(cell) - 1));
            ++perColumn[columnOf(cell)];
        }
        line.firstColumn = columnOf(cells.front());
        line.lastColumn = columnOf(cells.back());
        if (line.firstColumn == line.lastColumn) {
            line.kind = LineKind::InsideColumn;
        } else {
            for (int column = line.firstColumn; column <= line.lastColumn; ++column)
                if (perColumn[column] != 1)
                    qFatal("An edge-button line crosses a column more than once or skips one");
            line.kind = int(cells.size()) == kSide && rowOf(cells.front()) == rowOf(cells.back())
                            ? LineKind::Row
                            : LineKind::Crossing;
            line.row = rowOf(cells.front());
        }
        layout.lines.push_back(line);
    }

    std::vector<int> crossing;
    for (int index = 0; index < int(layout.lines.size()); ++index) {
        const Line &line = layout.lines[index];
        if (line.kind == LineKind::Row)
            layout.rowLine[line.row] = index;
        else if (line.kind == LineKind::InsideColumn)
            layout.linesInsideColumn[line.firstColumn].push_back(index);
        else
            crossing.push_back(index);
    }
    std::stable_sort(crossing.begin(), crossing.end(), [&](int a, int b) {
        const Line &x = layout.lines[a];
        const Line &y = layout.lines[b];
        return std::pair(x.firstColumn, x.lastColumn) < std::pair(y.firstColumn, y.lastColumn);
    });

    // The first lines are in the state from the start; afterwards each line that leaves hands
    // its slot to the next one waiting, which enters in the same column.
    std::deque<int> waiting(crossing.begin(), crossing.end());
    std::array<int, kSlots> held;
    held.fill(-1);
    for (int &slot : held)
        if (!waiting.empty()) {
            slot = waiting.front();
            waiting.pop_front();
        }
    for (int column = 1; column <= kSide; ++column) {
        Stage &stage = layout.stages[column];
        stage.slotLine = held;
        std::vector<int> leavingSlots;
        for (int slot = 0; slot < kSlots; ++slot)
            if (held[slot] >= 0 && layout.lines[held[slot]].lastColumn == column)
                leavingSlots.push_back(slot);
        if (column == kSide) {
            stage.step = Step::Last;
            const auto open = std::count_if(held.begin(), held.end(), [](int line) { return line >= 0; });
            if (!waiting.empty() || std::ptrdiff_t(leavingSlots.size()) != open)
                qFatal("Edge-button lines do not all end in the last column");
        } else if (leavingSlots.size() == 1 && !waiting.empty()) {
            stage.step = Step::LeaveAndEnter;
            stage.slot = leavingSlots.front();
            stage.leaving = held[stage.slot];
            stage.entering = waiting.front();
            waiting.pop_front();
            held[stage.slot] = stage.entering;
        } else if (!leavingSlots.empty()) {
            qFatal("More edge-button lines leave a column than the sweep can hold");
        }
        // Whatever crosses this column has to be in the state by now.
        for (int index : crossing) {
            const Line &line = layout.lines[index];
            if (line.firstColumn <= column && column <= line.lastColumn
                && std::find(stage.slotLine.begin(), stage.slotLine.end(), index) == stage.slotLine.end()
                && index != stage.entering)
                qFatal("An edge-button line crosses a column before the sweep holds it");
        }
    }
    return layout;
}

const Layout &layout()
{
    static const Layout instance = buildLayout();
    return instance;
}

// What a column adds for each pattern of flips the rows and diagonals give it, after its own
// lines do their best; and which of its own lines that best presses.
struct ColumnTable {
    std::array<std::int16_t, kRowPatterns> value;
    std::array<std::uint8_t, kRowPatterns> ownPresses; // bit i: linesInsideColumn[i]
};

ColumnTable columnTable(const Board &board, const std::vector<Line> &lines, int column)
{
    // A cell wants an odd number of flips if it is "O"; "X" and any other text want an even one
    // (another text turned by an even count, at least two, ends as X), unless no line that may be
    // pressed crosses it: then it never turns, and never becomes X.
    unsigned wantsFlip = 0;
    unsigned crossed = 0;
    for (const Line &line : lines)
        crossed |= line.maskInColumn[column];
    for (int row = 1; row <= kSide; ++row) {
        const QString &mark = board.mark(cellAt(column, row));
        if (mark == kMarkO || (mark != kMarkX && !(crossed & (1u << (row - 1)))))
            wantsFlip |= 1u << (row - 1);
    }
    const std::vector<int> &own = layout().linesInsideColumn[column];
    ColumnTable table;
    for (unsigned pattern = 0; pattern < unsigned(kRowPatterns); ++pattern) {
        int best = std::numeric_limits<int>::min(); // the first choice always beats it
        unsigned bestChoice = 0;
        for (unsigned choice = 0; choice < (1u << own.size()); ++choice) {
            unsigned flips = pattern;
            for (std::size_t i = 0; i < own.size(); ++i)
                if (choice & (1u << i))
                    flips ^= lines[own[i]].maskInColumn[column];
            const int xs = kSide - std::popcount((wantsFlip ^ flips) & (kRowPatterns - 1));
            const int value = kWeight * xs - std::popcount(choice);
            if (value > best) {
                best = value;
                bestChoice = choice;
            }
        }
        table.value[pattern] = std::int16_t(best);
        table.ownPresses[pattern] = std::uint8_t(bestChoice);
    }
    return table;
}

// No step mixes two row patterns (only the diagonals are maxed over), so the sweep takes one
// block of sixteen row patterns, those that differ in the first four rows only, through all nine
// columns before the next, and the values of one block are all it holds. The sixteen fit in
// vector registers; the column tables are kept with their row index XORed by 0..15, so that the
// block reads sixteen neighbouring entries whatever the diagonals flip.
constexpr int kBlock = 16;
constexpr int kBlocks = kRowPatterns / kBlock;

// The working memory of one solve, mapped for it and unmapped after, so that nothing stays with
// the process once the player stops asking. About 190 KiB of it is touched, little enough that
// doing so afresh each time costs well under the sweep itself.
struct Workspace {
    std::int16_t shiftedTable[kSide + 1][kBlock][kRowPatterns];
    // Per column, the rows the lines held in the slots flip together, for each setting of the slots.
    std::uint16_t slotFlips[kSide + 1][kSlotConfigs];
    // The current block's values, for each setting of the slots.
    std::int16_t values[kSlotConfigs][kBlock];
};

class MappedWorkspace {
public:
    MappedWorkspace()
    {
        void *memory = mmap(nullptr, sizeof(Workspace), PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            qFatal("Cannot map memory for the best score");
        m_workspace = static_cast<Workspace *>(memory);
    }
    ~MappedWorkspace() { munmap(m_workspace, sizeof(Workspace)); }
    MappedWorkspace(const MappedWorkspace &) = delete;
    MappedWorkspace &operator=(const MappedWorkspace &) = delete;
    Workspace &operator*() const { return *m_workspace; }

private:
    Workspace *m_workspace;
};

void prepareColumn(Workspace &work, const std::vector<Line> &lines, const ColumnTable &table,
                   const Stage &stage, int column)
{
    for (int shift = 0; shift < kBlock; ++shift)
        for (int pattern = 0; pattern < kRowPatterns; ++pattern)
            work.shiftedTable[column][shift][pattern] = table.value[pattern ^ shift];
    std::array<std::uint16_t, kSlots> masks{};
    for (int slot = 0; slot < kSlots; ++slot)
        if (stage.slotLine[slot] >= 0)
            masks[slot] = lines[stage.slotLine[slot]].maskInColumn[column];
    std::uint16_t *flips = work.slotFlips[column];
    flips[0] = 0;
    for (int config = 1; config < kSlotConfigs; ++config)
        flips[config] = flips[config & (config - 1)] ^ masks[std::countr_zero(unsigned(config))];
}

// Sixteen entries of the column's value for row patterns block*16 .. block*16+15, each XORed with flips.
inline const std::int16_t *columnValues(const Workspace &work, int column, unsigned flips, int block)
{
    return &work.shiftedTable[column][flips % kBlock][std::size_t(unsigned(block) ^ (flips / kBlock)) * kBlock];
}

void addColumn(Workspace &work, int column, int block)
{
    for (int config = 0; config < kSlotConfigs; ++config) {
        const std::int16_t *add = columnValues(work, column, work.slotFlips[column][config], block);
        std::int16_t *into = work.values[config];
        for (int i = 0; i < kBlock; ++i)
            into[i] = std::int16_t(into[i] + add[i]);
    }
}

// Which value a column's leaving line took, one bit for each setting of the slots.
using LeavingChoices = std::bitset<kSlotConfigs>;

// The slot's bit is the leaving line's value on the way in and the entering line's on the way out.
// When noting, also says for the block's row pattern `noted` which value the leaving line took.
template <bool kNoting>
void leaveAndEnter(Workspace &work, const std::vector<Line> &lines, const Stage &stage, int column, int block,
                   LeavingChoices *choices, int noted)
{
    const unsigned leavingFlips = lines[stage.leaving].maskInColumn[column];
    const unsigned enteringFlips = lines[stage.entering].maskInColumn[column];
    const unsigned slotBit = 1u << stage.slot;
    for (int config = 0; config < kSlotConfigs; ++config) {
        if (config & slotBit)
            continue;
        const unsigned flips = work.slotFlips[column][config];
        const std::int16_t *t00 = columnValues(work, column, flips, block);
        const std::int16_t *t01 = columnValues(work, column, flips ^ leavingFlips, block);
        const std::int16_t *t10 = columnValues(work, column, flips ^ enteringFlips, block);
        const std::int16_t *t11 = columnValues(work, column, flips ^ enteringFlips ^ leavingFlips, block);
        std::int16_t *left = work.values[config];                  // leaving line 0, then entering 0
        std::int16_t *right = work.values[unsigned(config) | slotBit]; // leaving line 1, then entering 1
        std::int16_t in0[kBlock], in1[kBlock], out0[kBlock], out1[kBlock];
        std::memcpy(in0, left, sizeof in0);
        std::memcpy(in1, right, sizeof in1);
        for (int i = 0; i < kBlock; ++i) {
            out0[i] = std::max(std::int16_t(in0[i] + t00[i]), std::int16_t(in1[i] + t01[i]));
            out1[i] = std::int16_t(std::max(std::int16_t(in0[i] + t10[i]), std::int16_t(in1[i] + t11[i])) - 1);
        }
        if constexpr (kNoting) {
            // The leaving line was pressed where the larger value is not the one without it, so a
            // tie leaves it unpressed.
            choices->set(std::size_t(config), out0[noted] != std::int16_t(in0[noted] + t00[noted]));
            choices->set(std::size_t(config) | slotBit,
                         std::int16_t(out1[noted] + 1) != std::int16_t(in0[noted] + t10[noted]));
        }
        std::memcpy(left, out0, sizeof out0);
        std::memcpy(right, out1, sizeof out1);
    }
}

// Takes the block's best state if it beats best, or equals it with a lower number: the lowest
// numbered of the best states is the one taken, whichever order the blocks come in.
void improveOnBest(const Workspace &work, int block, int &best, std::size_t &bestState)
{
    for (int config = 0; config < kSlotConfigs; ++config) {
        const std::int16_t *add = columnValues(work, kSide, work.slotFlips[kSide][config], block);
        std::int16_t sum[kBlock];
        std::int16_t top = std::numeric_limits<std::int16_t>::min();
        for (int i = 0; i < kBlock; ++i) {
            sum[i] = std::int16_t(work.values[config][i] + add[i]);
            top = std::max(top, sum[i]);
        }
        if (top < best)
            continue;
        for (int i = 0; i < kBlock; ++i)
            if (sum[i] == top) {
                const std::size_t state =
                    std::size_t(config) * kRowPatterns + std::size_t(block) * kBlock + std::size_t(i);
                if (top > best || state < bestState) {
                    best = top;
                    bestState = state;
                }
                break;
            }
    }
}

// One block of row patterns through every column but the last, from the value each state starts
// with: one press for each line set in it, and ruled out where it sets a row that may not be
// pressed. When noting, also keeps for the block's row pattern `noted` what each leaving line
// took, per column. Noting is a second instance, so the sweep itself carries none of it.
template <bool kNoting>
void sweepBlock(Workspace &work, const std::vector<Line> &lines, int block, unsigned unusableRows,
                std::array<LeavingChoices, kSide + 1> *choices, int noted)
{
    const Layout &lay = layout();
    std::array<std::int16_t, kBlock> rowsStart;
    for (int i = 0; i < kBlock; ++i) {
        const unsigned rows = unsigned(block * kBlock + i);
        rowsStart[i] = rows & unusableRows ? kRuledOut : std::int16_t(-std::popcount(rows));
    }
    for (int config = 0; config < kSlotConfigs; ++config) {
        const auto slotsStart = std::int16_t(-std::popcount(unsigned(config)));
        for (int i = 0; i < kBlock; ++i)
            work.values[config][i] = rowsStart[i] == kRuledOut ? kRuledOut : std::int16_t(rowsStart[i] + slotsStart);
    }
    for (int column = 1; column < kSide; ++column) {
        const Stage &stage = lay.stages[column];
        if (stage.step == Step::LeaveAndEnter)
            leaveAndEnter<kNoting>(work, lines, stage, column, block, kNoting ? &(*choices)[column] : nullptr, noted);
        else
            addColumn(work, column, block);
    }
}

// The fewest lines, none of them pressed yet, that together cross every cell in `cells`.
void coverCells(const std::bitset<kCells + 1> &cells, const std::vector<int> &candidates,
                const std::vector<std::bitset<kCells + 1>> &lineCells, std::vector<int> &chosen,
                std::vector<int> &best)
{
    if (cells.none()) {
        if (best.empty() || chosen.size() < best.size())
            best = chosen;
        return;
    }
    if (!best.empty() && chosen.size() + 1 >= best.size())
        return;
    int first = 1;
    while (!cells.test(first))
        ++first;
    for (int line : candidates) {
        if (!lineCells[line].test(first))
            continue;
        chosen.push_back(line);
        coverCells(cells & ~lineCells[line], candidates, lineCells, chosen, best);
        chosen.pop_back();
    }
}

} // namespace

BestScore bestScore(const Board &board)
{
    std::vector<int> all(kEdgeButtons);
    for (int button = 0; button < kEdgeButtons; ++button)
        all[button] = button;
    return bestScore(board, all);
}

BestScore bestScore(const Board &board, const std::vector<int> &usableButtons)
{
    const Layout &lay = layout();
    // A line that may not be pressed is taken as one that crosses no cell: pressing it would
    // only cost, so it stays unpressed.
    std::vector<Line> lines = lay.lines;
    for (Line &line : lines) {
        const bool usable = std::any_of(line.buttons.begin(), line.buttons.end(), [&](int button) {
            return std::find(usableButtons.begin(), usableButtons.end(), button) != usableButtons.end();
        });
        if (!usable) {
            line.cells.clear();
            line.maskInColumn.fill(0);
        }
    }
    std::vector<bool> pressed(lines.size(), false);
    std::array<ColumnTable, kSide + 1> tables;
    {
        MappedWorkspace mapped;
        Workspace &work = *mapped;

        // Every line in the state from the start costs one press when set. A row is not a line
        // like the others here (its bit is the row's flip itself), so a row that may not be
        // pressed rules out its states instead, with a value no column can make up for.
        unsigned unusableRows = 0;
        for (int row = 1; row <= kSide; ++row)
            if (lines[lay.rowLine[row]].cells.empty())
                unusableRows |= 1u << (row - 1);
        for (int column = 1; column <= kSide; ++column) {
            tables[column] = columnTable(board, lines, column);
            prepareColumn(work, lines, tables[column], lay.stages[column], column);
        }
        int best = std::numeric_limits<int>::min();
        std::size_t state = 0;
        for (int block = 0; block < kBlocks; ++block) {
            sweepBlock<false>(work, lines, block, unusableRows, nullptr, 0);
            improveOnBest(work, block, best, state);
        }

        // Back through the columns: each one that let a line leave says which value it took, as
        // the best state's block, swept again, notes it. The row pattern stays the same all the way.
        const unsigned rowPattern = unsigned(state % kRowPatterns);
        std::array<LeavingChoices, kSide + 1> choices;
        sweepBlock<true>(work, lines, int(rowPattern / kBlock), unusableRows, &choices, int(rowPattern % kBlock));
        for (int column = kSide; column >= 1; --column) {
            const Stage &stage = lay.stages[column];
            if (stage.step != Step::LeaveAndEnter)
                continue;
            const std::size_t bit = std::size_t(1) << (kRowBits + stage.slot);
            pressed[stage.entering] = state & bit;
            const bool leavingPressed = choices[column][state / kRowPatterns];
            pressed[stage.leaving] = leavingPressed;
            state = leavingPressed ? state | bit : state & ~bit;
        }
        for (int row = 1; row <= kSide; ++row)
            pressed[lay.rowLine[row]] = state >> (row - 1) & 1u;
        for (int slot = 0; slot < kSlots; ++slot)
            if (lay.stages[1].slotLine[slot] >= 0)
                pressed[lay.stages[1].slotLine[slot]] = state >> (kRowBits + slot) & 1u;
    }
    for (int column = 1; column <= kSide; ++column) {
        unsigned flips = 0;
        for (std::size_t index = 0; index < lines.size(); ++index)
            if (pressed[index] && lines[index].kind != LineKind::InsideColumn)
                flips ^= lines[index].maskInColumn[column];
        const unsigned own = tables[column].ownPresses[flips];
        const std::vector<int> &inside = lay.linesInsideColumn[column];
        for (std::size_t i = 0; i < inside.size(); ++i)
            pressed[inside[i]] = own >> i & 1u;
    }

    // Cells of another text that no pressed line crosses keep their text; the fewest double
    // presses of lines through them turn them to X without changing anything else.
    std::vector<std::bitset<kCells + 1>> lineCells(lines.size());
    std::bitset<kCells + 1> touched;
    std::bitset<kCells + 1> crossed;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        for (int cell : lines[index].cells)
            lineCells[index].set(cell);
        crossed |= lineCells[index];
        if (pressed[index])
            touched |= lineCells[index];
    }
    std::bitset<kCells + 1> untouched;
    for (int cell = 1; cell <= kCells; ++cell)
        if (crossed.test(cell) && !touched.test(cell) && board.mark(cell) != kMarkX
            && board.mark(cell) != kMarkO)
            untouched.set(cell);
    std::vector<int> twice;
    if (untouched.any()) {
        std::vector<int> candidates;
        for (std::size_t index = 0; index < lines.size(); ++index)
            if ((lineCells[index] & untouched).any())
                candidates.push_back(int(index));
        std::vector<int> chosen;
        coverCells(untouched, candidates, lineCells, chosen, twice);
    }

    BestScore result;
    result.board = board;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int times = (pressed[index] ? 1 : 0)
                          + 2 * int(std::count(twice.begin(), twice.end(), int(index)));
        for (int time = 0; time < times; ++time)
            result.presses.push_back(lines[index].buttons.front());
    }
    std::sort(result.presses.begin(), result.presses.end());
    for (int button : result.presses)
        for (int cell : edgeButtonLine(button))
            result.board.invertCell(cell);
    result.xCount = result.board.xCount();
    result.score = scoreFor(result.xCount);
    return result;
}

std::vector<int> buttonsDrivingLineOf(int button)
{
    for (const Line &line : layout().lines)
        if (std::find(line.buttons.begin(), line.buttons.end(), button) != line.buttons.end())
            return line.buttons;
    return {};
}

} // namespace ruk
