// The best score: against a brute force over a few lines, on boards known to reach all X, and replayed.
#include "board/bestscore.h"
#include "board/board.h"
#include "board/counts.h"
#include "board/edgebuttons.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <array>
#include <bit>
#include <bitset>
#include <cstdint>
#include <limits>
#include <vector>

using namespace ruk;

Q_DECLARE_METATYPE(ruk::Board)

namespace {

using Cells = std::bitset<kCells + 1>;

Cells lineCells(int button)
{
    Cells cells;
    for (int cell : edgeButtonLine(button))
        cells.set(cell);
    return cells;
}

Board replay(Board board, const std::vector<int> &presses)
{
    for (int button : presses)
        for (int cell : edgeButtonLine(button))
            board.invertCell(cell);
    return board;
}

// One button per distinct line, the lowest of the buttons that drive it.
QList<int> distinctLines()
{
    QList<int> lines;
    for (int button = 0; button < kEdgeButtons; ++button)
        if (buttonsDrivingLineOf(button).front() == button)
            lines.append(button);
    return lines;
}

const QStringList kOtherTexts = {QStringLiteral("x"), QStringLiteral("o"), QString(), QStringLiteral(" X")};

Board randomBoard(QRandomGenerator &random, int otherCells)
{
    Board board;
    for (int cell = 1; cell <= kCells; ++cell)
        board.setMark(cell, random.bounded(2) ? kMarkX : kMarkO);
    for (int i = 0; i < otherCells; ++i)
        board.setMark(1 + random.bounded(kCells), kOtherTexts.at(random.bounded(kOtherTexts.size())));
    return board;
}

struct Brute {
    int xCount = -1;
    int presses = 0;
};

// Every way of pressing the given lines: each once or not at all on a board of X and O, where
// nothing else can matter; up to twice each through the real inversion rule otherwise.
Brute bruteForce(const Board &board, const QList<int> &lines, bool twice)
{
    Brute best;
    auto consider = [&](int xCount, int presses) {
        if (xCount > best.xCount || (xCount == best.xCount && presses < best.presses))
            best = {xCount, presses};
    };
    if (!twice) {
        Cells isX;
        for (int cell = 1; cell <= kCells; ++cell)
            isX.set(cell, board.mark(cell) == kMarkX);
        std::vector<Cells> masks;
        for (int button : lines)
            masks.push_back(lineCells(button));
        for (unsigned subset = 0; subset < (1u << lines.size()); ++subset) {
            Cells cells = isX;
            for (int i = 0; i < lines.size(); ++i)
                if (subset & (1u << i))
                    cells ^= masks[i];
            consider(int(cells.count()), std::popcount(subset));
        }
        return best;
    }
    int combinations = 1;
    for (int i = 0; i < lines.size(); ++i)
        combinations *= 3;
    for (int code = 0; code < combinations; ++code) {
        std::vector<int> presses;
        for (int i = 0, rest = code; i < lines.size(); ++i, rest /= 3)
            presses.insert(presses.end(), rest % 3, lines[i]);
        consider(replay(board, presses).xCount(), int(presses.size()));
    }
    return best;
}


// The fewest presses reaching the most X on a board of X and O, every line usable but the rows
// left out of `usableRows` (bit row-1), found without the solver's sweep: every choice of the 19
// lines that are neither a row nor a column, and of the usable rows; then each column takes its
// own line exactly when that gives it more X, which is its best (nine cells, so never a tie), and
// pressing it otherwise would only add a press. Presses commute and a second press undoes the
// first, so a choice of lines is every sequence there is.
struct Exact {
    int xCount = 0;
    int presses = 0;
};

Exact exactOnXAndO(const Board &board, unsigned usableRows)
{
    constexpr int kPatterns = 1 << kSide;
    using Column = std::array<std::uint16_t, kSide + 1>; // per column: bit row-1 for each cell
    std::vector<Column> others;
    int rows = 0;
    int columns = 0;
    for (int button : distinctLines()) {
        Column masks{};
        std::bitset<kSide + 1> inRow, inColumn;
        for (int cell : edgeButtonLine(button)) {
            masks[columnOf(cell)] |= std::uint16_t(1u << (rowOf(cell) - 1));
            inColumn.set(columnOf(cell));
            inRow.set(rowOf(cell));
        }
        const int length = int(edgeButtonLine(button).size());
        if (length == kSide && inRow.count() == 1)
            ++rows;
        else if (length == kSide && inColumn.count() == 1)
            ++columns;
        else
            others.push_back(masks);
    }
    if (rows != kSide || columns != kSide || others.size() != 19)
        return {-1, -1};

    // 64 × X − presses for one column: its O cells `o` once the rows flipped theirs, and its own
    // line pressed when that turns more O to X than X to O.
    static const std::vector<std::array<std::int16_t, kPatterns>> columnValue = [] {
        std::vector<std::array<std::int16_t, kPatterns>> table(kPatterns);
        for (unsigned o = 0; o < unsigned(kPatterns); ++o)
            for (unsigned rowsPressed = 0; rowsPressed < unsigned(kPatterns); ++rowsPressed) {
                const int os = std::popcount(o ^ rowsPressed);
                table[o][rowsPressed] = std::int16_t(64 * std::max(os, kSide - os) - (os > kSide - os));
            }
        return table;
    }();
    // The rows that may be pressed: bit row-1.
    std::vector<unsigned> rowChoices;
    for (unsigned rowsPressed = 0; rowsPressed < unsigned(kPatterns); ++rowsPressed)
        if ((rowsPressed & ~usableRows) == 0)
            rowChoices.push_back(rowsPressed);

    Column os{};
    for (int cell = 1; cell <= kCells; ++cell)
        if (board.mark(cell) == kMarkO)
            os[columnOf(cell)] |= std::uint16_t(1u << (rowOf(cell) - 1));
    int best = std::numeric_limits<int>::min();
    int othersPressed = 0;
    // Gray code: each step presses or releases one of the other lines.
    for (std::uint32_t step = 0; step < (1u << others.size()); ++step) {
        if (step) {
            const int line = std::countr_zero(step);
            for (int column = 1; column <= kSide; ++column)
                os[column] ^= others[line][column];
            othersPressed += (step >> line) & 2 ? -1 : 1;
        }
        for (unsigned rowsPressed : rowChoices) {
            int value = -std::popcount(rowsPressed) - othersPressed;
            for (int column = 1; column <= kSide; ++column)
                value += columnValue[os[column]][rowsPressed];
            best = std::max(best, value);
        }
    }
    const int xCount = (best + 63) / 64;
    return {xCount, 64 * xCount - best};
}

} // namespace

class TestBestScore : public QObject {
    Q_OBJECT
private slots:
    void againstBruteForce_data();
    void againstBruteForce();
    void boardsInsideTheSpanTurnAllX_data();
    void boardsInsideTheSpanTurnAllX();
    void startBoard();
    void otherTexts_data();
    void otherTexts();
    void otherTextsOnStartBoard();
    void shortestOnXAndOBoards_data();
    void shortestOnXAndOBoards();
};

void TestBestScore::againstBruteForce_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("otherCells");
    QTest::addColumn<int>("boards");
    QTest::newRow("X and O, 13 of the lines") << 13 << 0 << 40;
    QTest::newRow("other texts, 8 of the lines") << 8 << 12 << 25;
}

void TestBestScore::againstBruteForce()
{
    QFETCH(int, lines);
    QFETCH(int, otherCells);
    QFETCH(int, boards);
    QRandomGenerator random(24 + lines);
    const QList<int> all = distinctLines();
    QCOMPARE(all.size(), 37);
    for (int round = 0; round < boards; ++round) {
        const Board board = randomBoard(random, otherCells);
        QList<int> usable = all;
        std::shuffle(usable.begin(), usable.end(), random);
        usable.resize(lines);
        std::sort(usable.begin(), usable.end());

        const BestScore best = bestScore(board, std::vector<int>(usable.begin(), usable.end()));
        const Brute brute = bruteForce(board, usable, otherCells > 0);
        const QByteArray where = QByteArray::number(round);
        QVERIFY2(best.xCount == brute.xCount, where);
        QCOMPARE(best.score, scoreFor(best.xCount));
        if (otherCells == 0)
            QVERIFY2(int(best.presses.size()) == brute.presses, where);
        else
            QVERIFY2(int(best.presses.size()) >= brute.presses, where);
        for (int button : best.presses)
            QVERIFY2(usable.contains(button), where);
        const Board replayed = replay(board, best.presses);
        QVERIFY2(replayed == best.board, where);
        QVERIFY2(replayed.xCount() == best.xCount, where);
    }
}

void TestBestScore::boardsInsideTheSpanTurnAllX_data()
{
    // Presses that made the board from all X; undoing them is a way back, so the shortest is no
    // longer. Buttons 1-9 press rows 1-9, 10-18 columns 1-9, 0 and 19 the long diagonals, the
    // others shorter ones. A sweep that skipped any block of row patterns would miss the way
    // back through rows 5-9, and find a longer one through the columns.
    QTest::addColumn<QList<int>>("used");
    QTest::newRow("nothing") << QList<int>{};
    QTest::newRow("rows 5-9") << QList<int>{5, 6, 7, 8, 9};
    QTest::newRow("rows 4-9") << QList<int>{4, 5, 6, 7, 8, 9};
    QTest::newRow("rows 5-9 and both long diagonals") << QList<int>{0, 5, 6, 7, 8, 9, 19};
    QTest::newRow("rows 5-9, a column, short diagonals") << QList<int>{5, 6, 7, 8, 9, 12, 22, 35};
    QTest::newRow("rows 1-4") << QList<int>{1, 2, 3, 4};
    QTest::newRow("rows 2, 6 and 8, a diagonal") << QList<int>{2, 6, 8, 24};
    QTest::newRow("columns 1-5") << QList<int>{10, 11, 12, 13, 14};
    QTest::newRow("short diagonals") << QList<int>{21, 27, 33, 38};
    QRandomGenerator random(81);
    for (int round = 0; round < 30; ++round) {
        QList<int> used;
        const int count = 1 + random.bounded(20);
        for (int i = 0; i < count; ++i)
            used.append(random.bounded(kEdgeButtons));
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(round))) << used;
    }
}

void TestBestScore::boardsInsideTheSpanTurnAllX()
{
    QFETCH(QList<int>, used);
    Board allX;
    for (int cell = 1; cell <= kCells; ++cell)
        allX.setMark(cell, kMarkX);
    const BestScore best = bestScore(replay(allX, std::vector<int>(used.begin(), used.end())));
    QCOMPARE(best.xCount, kCells);
    QCOMPARE(best.score, kCells);
    QVERIFY2(best.presses.size() <= std::size_t(used.size()),
             qPrintable(QStringLiteral("%1 presses").arg(best.presses.size())));
    QVERIFY(best.board == allX);
}

void TestBestScore::startBoard()
{
    const Board start;
    const BestScore best = bestScore(start);
    const Board replayed = replay(start, best.presses);
    QVERIFY(replayed == best.board);
    QCOMPARE(replayed.xCount(), best.xCount);
    QCOMPARE(best.score, scoreFor(replayed.xCount()));
    QCOMPARE(best.xCount, 67);
    QCOMPARE(best.score, 53);
    QCOMPARE(int(best.presses.size()), 10);
    QVERIFY(std::is_sorted(best.presses.begin(), best.presses.end()));
}

void TestBestScore::otherTexts_data()
{
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("presses");
    QList<int> diagonal, all;
    for (int i = 1; i <= kSide; ++i)
        diagonal.append(cellAt(i, i));
    for (int cell = 1; cell <= kCells; ++cell)
        all.append(cell);
    // The rest of each board is X. A line pressed twice turns the diagonal; the whole board needs
    // every cell inverted at least twice, and a press inverts at most nine.
    QTest::newRow("diagonal") << diagonal << QStringLiteral("x") << 81 << 2;
    QTest::newRow("whole board") << all << QString() << 81 << 18;
}

void TestBestScore::otherTexts()
{
    QFETCH(QList<int>, cells);
    QFETCH(QString, text);
    Board board;
    for (int cell = 1; cell <= kCells; ++cell)
        board.setMark(cell, cells.contains(cell) ? text : kMarkX);
    const BestScore best = bestScore(board);
    QTEST(best.xCount, "xCount");
    QTEST(int(best.presses.size()), "presses");
    QVERIFY(replay(board, best.presses) == best.board);
}

void TestBestScore::otherTextsOnStartBoard()
{
    // X cells given another text: the best stays, reached through the real rule.
    QRandomGenerator random(9);
    const Board start;
    Board mixed = start;
    for (int cell = 1; cell <= kCells; ++cell)
        if (start.mark(cell) == kMarkX && random.bounded(3) == 0)
            mixed.setMark(cell, kOtherTexts.at(random.bounded(kOtherTexts.size())));
    const BestScore mixedBest = bestScore(mixed);
    QCOMPARE(mixedBest.xCount, bestScore(start).xCount);
    const Board replayed = replay(mixed, mixedBest.presses);
    QVERIFY(replayed == mixedBest.board);
    QCOMPARE(replayed.xCount(), mixedBest.xCount);
}

void TestBestScore::shortestOnXAndOBoards_data()
{
    // All of the 2^37 choices of lines on the board the game starts with, as the hint sees it; on
    // more boards, all of them but most rows, as the exhaustive search over every row takes a while.
    QTest::addColumn<Board>("board");
    QTest::addColumn<unsigned>("usableRows");
    constexpr unsigned kAllRows = (1u << kSide) - 1;
    Board allO, checks;
    for (int cell = 1; cell <= kCells; ++cell) {
        allO.setMark(cell, kMarkO);
        checks.setMark(cell, (columnOf(cell) + rowOf(cell)) % 2 ? kMarkX : kMarkO);
    }
    QTest::newRow("start") << Board() << kAllRows;
    QTest::newRow("all O") << allO << 0x1e0u;
    QTest::newRow("checks") << checks << 0x00fu;
    // About one random board in eight has ties that a solver miscounting one kind of press
    // breaks towards more presses; several dozen find such a slip.
    QRandomGenerator random(32);
    for (int round = 0; round < 40; ++round) {
        unsigned rows = 0;
        while (std::popcount(rows) < 2)
            rows |= 1u << random.bounded(kSide);
        QTest::newRow(qPrintable(QStringLiteral("random %1").arg(round))) << randomBoard(random, 0) << rows;
    }
}

void TestBestScore::shortestOnXAndOBoards()
{
    QFETCH(Board, board);
    QFETCH(unsigned, usableRows);
    const Exact exact = exactOnXAndO(board, usableRows);
    QVERIFY2(exact.xCount >= 0, "the lines are no longer nine rows, nine columns and 19 others");
    std::vector<int> usable;
    for (int button = 0; button < kEdgeButtons; ++button) {
        const std::vector<int> line = edgeButtonLine(button);
        const bool row = line.size() == std::size_t(kSide) && rowOf(line.front()) == rowOf(line.back());
        if (!row || usableRows >> (rowOf(line.front()) - 1) & 1u)
            usable.push_back(button);
    }
    const BestScore best = usableRows == (1u << kSide) - 1 ? bestScore(board) : bestScore(board, usable);
    QCOMPARE(best.xCount, exact.xCount);
    QCOMPARE(int(best.presses.size()), exact.presses);
    QCOMPARE(replay(board, best.presses).xCount(), exact.xCount);
    for (int button : best.presses)
        QVERIFY(std::find(usable.begin(), usable.end(), button) != usable.end());
}

QTEST_APPLESS_MAIN(TestBestScore)
#include "tst_bestscore.moc"
