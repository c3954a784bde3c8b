// Board rules: start pattern, both inversion rules, edge-button lines and counts.
#include "board/board.h"
#include "board/counts.h"
#include "board/edgebuttons.h"

#include <QTest>

using namespace ruk;

// Each slot checks one board rule against numbers written out by hand, not against the code's own
// derivations.
class TestBoard : public QObject {
    Q_OBJECT
private slots:
    void startPattern();
    void invertCell_data();
    void invertCell();
    void edgeButtonLines_data();
    void edgeButtonLines();
    void sharedLinesAndUndrivenCells();
    void twoPressesRestore();
    void counts_data();
    void counts();
};

// A default-constructed Board holds the start pattern: 42 X cells, and every other cell is O.
void TestBoard::startPattern()
{
    const Board board;
    QCOMPARE(board.xCount(), 42);
    const QList<int> xCells = {1,  3,  4,  5,  6,  7,  8,  11, 16, 18, 19, 21, 23, 24,
                               26, 32, 34, 37, 39, 42, 44, 45, 46, 47, 49, 50, 52, 57,
                               59, 60, 62, 63, 64, 67, 68, 70, 72, 73, 75, 77, 78, 81};
    for (int cell = 1; cell <= kCells; ++cell)
        QCOMPARE(board.mark(cell), xCells.contains(cell) ? kMarkX : kMarkO);
    // The two corners differ (cell 9 is O, cell 73 is X), so these checks fail if cellAt's two
    // arguments are swapped.
    QCOMPARE(board.mark(cellAt(1, 9)), kMarkO);
    QCOMPARE(board.mark(cellAt(9, 1)), kMarkX);
}

// In these rows, an edge press turns only an exact "O" into X and every other text into O. A bonus
// inversion turns only an exact "X" into O and every other text into X. Either way one press
// leaves plain X or O, so a second press never brings back "x", "o", "" or " X".
void TestBoard::invertCell_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("edgeOnce");
    QTest::addColumn<QString>("edgeTwice");
    QTest::addColumn<QString>("bonusOnce");
    QTest::addColumn<QString>("bonusTwice");
    QTest::newRow("O") << "O" << "X" << "O" << "X" << "O";
    QTest::newRow("X") << "X" << "O" << "X" << "O" << "X";
    QTest::newRow("lowercase x") << "x" << "O" << "X" << "X" << "O";
    QTest::newRow("lowercase o") << "o" << "O" << "X" << "X" << "O";
    QTest::newRow("empty") << "" << "O" << "X" << "X" << "O";
    QTest::newRow("padded X") << " X" << "O" << "X" << "X" << "O";
}

// Each rule gets a fresh board and works on a single cell, 40, so the two rules cannot affect each
// other.
void TestBoard::invertCell()
{
    QFETCH(QString, before);
    Board edge;
    edge.setMark(40, before);
    edge.invertCell(40);
    QTEST(edge.mark(40), "edgeOnce");
    edge.invertCell(40);
    QTEST(edge.mark(40), "edgeTwice");

    Board bonus;
    bonus.setMark(40, before);
    bonus.bonusInvertCell(40);
    QTEST(bonus.mark(40), "bonusOnce");
    bonus.bonusInvertCell(40);
    QTEST(bonus.mark(40), "bonusTwice");
}

void TestBoard::edgeButtonLines_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QList<int>>("cells");
    struct Row { int button, gridX, gridY; QList<int> cells; };
    // Written out by hand so that the derived lines are checked, not restated.
    const Row rows[] = {
        {0, 0, 0, {1, 11, 21, 31, 41, 51, 61, 71, 81}},
        {1, 0, 1, {1, 10, 19, 28, 37, 46, 55, 64, 73}},
        {2, 0, 2, {2, 11, 20, 29, 38, 47, 56, 65, 74}},
        {3, 0, 3, {3, 12, 21, 30, 39, 48, 57, 66, 75}},
        {4, 0, 4, {4, 13, 22, 31, 40, 49, 58, 67, 76}},
        {5, 0, 5, {5, 14, 23, 32, 41, 50, 59, 68, 77}},
        {6, 0, 6, {6, 15, 24, 33, 42, 51, 60, 69, 78}},
        {7, 0, 7, {7, 16, 25, 34, 43, 52, 61, 70, 79}},
        {8, 0, 8, {8, 17, 26, 35, 44, 53, 62, 71, 80}},
        {9, 0, 9, {9, 18, 27, 36, 45, 54, 63, 72, 81}},
        {10, 1, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {11, 2, 0, {10, 11, 12, 13, 14, 15, 16, 17, 18}},
        {12, 3, 0, {19, 20, 21, 22, 23, 24, 25, 26, 27}},
        {13, 4, 0, {28, 29, 30, 31, 32, 33, 34, 35, 36}},
        {14, 5, 0, {37, 38, 39, 40, 41, 42, 43, 44, 45}},
        {15, 6, 0, {46, 47, 48, 49, 50, 51, 52, 53, 54}},
        {16, 7, 0, {55, 56, 57, 58, 59, 60, 61, 62, 63}},
        {17, 8, 0, {64, 65, 66, 67, 68, 69, 70, 71, 72}},
        {18, 9, 0, {73, 74, 75, 76, 77, 78, 79, 80, 81}},
        {19, 10, 0, {9, 17, 25, 33, 41, 49, 57, 65, 73}},
        {20, 10, 1, {18, 26, 34, 42, 50, 58, 66, 74}},
        {21, 10, 2, {27, 35, 43, 51, 59, 67, 75}},
        {22, 10, 3, {36, 44, 52, 60, 68, 76}},
        {23, 10, 4, {45, 53, 61, 69, 77}},
        {24, 10, 5, {54, 62, 70, 78}},
        {25, 10, 6, {63, 71, 79}},
        {26, 10, 7, {72, 80}},
        {27, 10, 8, {81}},
        {28, 10, 9, {10, 20, 30, 40, 50, 60, 70, 80}},
        {29, 9, 10, {2, 12, 22, 32, 42, 52, 62, 72}},
        {30, 10, 10, {1, 11, 21, 31, 41, 51, 61, 71, 81}},
        {31, 0, 10, {9, 17, 25, 33, 41, 49, 57, 65, 73}},
        {32, 1, 10, {18, 26, 34, 42, 50, 58, 66, 74}},
        {33, 2, 10, {9}},
        {34, 3, 10, {8, 18}},
        {35, 4, 10, {7, 17, 27}},
        {36, 5, 10, {6, 16, 26, 36}},
        {37, 6, 10, {5, 15, 25, 35, 45}},
        {38, 7, 10, {4, 14, 24, 34, 44, 54}},
        {39, 8, 10, {3, 13, 23, 33, 43, 53, 63}},
    };
    // Forty rows for forty buttons. Buttons 0 and 30, 19 and 31, and 20 and 32 repeat the same
    // line, which leaves the 37 distinct lines counted in sharedLinesAndUndrivenCells.
    for (const Row &row : rows)
        QTest::addRow("Command%d", row.button) << row.button << QPoint(row.gridX, row.gridY) << row.cells;
}

void TestBoard::edgeButtonLines()
{
    QFETCH(int, button);
    QFETCH(QPoint, place);
    QFETCH(QList<int>, cells);
    const EdgeButtonDesign &design = edgeButtonDesigns().at(button);
    // Indexing edgeButtonDesigns() by the button must give back the design numbered with that
    // button.
    QCOMPARE(design.number, button);
    QCOMPARE(QPoint(design.gridX, design.gridY), place);
    const std::vector<int> line = edgeButtonLine(button);
    // Comparing lists checks order too, so each line's cells must come in the written order, not
    // just form the same set.
    QCOMPARE(QList<int>(line.begin(), line.end()), cells);
}

void TestBoard::sharedLinesAndUndrivenCells()
{
    // The set drops identical lines, so buttons that repeat a line count once.
    QSet<QList<int>> distinct;
    QMap<int, QList<int>> buttonsOfCell;
    for (int button = 0; button < kEdgeButtons; ++button) {
        const std::vector<int> line = edgeButtonLine(button);
        distinct.insert(QList<int>(line.begin(), line.end()));
        for (int cell : line)
            buttonsOfCell[cell].append(button);
    }
    QCOMPARE(distinct.size(), 37);
    QCOMPARE(buttonsOfCell.value(73), (QList<int>{1, 18, 19, 31}));
    // Cell 38 lies on its row and its column only: buttons 2 and 14.
    QCOMPARE(buttonsOfCell.value(38), (QList<int>{2, 14}));
    // Cells on no driven diagonal move only with their row and column.
    for (int cell : {19, 28, 29, 37, 38, 39, 46, 47, 48, 55, 56, 64})
        QCOMPARE(buttonsOfCell.value(cell).size(), 2);
}

// The start board holds only X and O, and an edge press swaps those two, so pressing any line
// twice must give the start board back.
void TestBoard::twoPressesRestore()
{
    for (int button = 0; button < kEdgeButtons; ++button) {
        Board board;
        for (int cell : edgeButtonLine(button))
            board.invertCell(cell);
        // Checking the change first makes sure every button's line moves at least one cell.
        QVERIFY(!(board == Board()));
        for (int cell : edgeButtonLine(button))
            board.invertCell(cell);
        QVERIFY2(board == Board(), qPrintable(QString::number(button)));
    }
}

// The rows fit oCount = 81 − xCount and score = 2 × xCount − 81, floored at 1. For example, 42
// gives 3 and 60 gives 39, while 40 would give −1 and shows 1.
void TestBoard::counts_data()
{
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("oCount");
    QTest::addColumn<int>("score");
    QTest::newRow("empty") << 0 << 81 << 1;
    QTest::newRow("40") << 40 << 41 << 1;
    QTest::newRow("41") << 41 << 40 << 1;
    QTest::newRow("42") << 42 << 39 << 3;
    QTest::newRow("60") << 60 << 21 << 39;
    QTest::newRow("full") << 81 << 0 << 81;
}

// Both counts are functions of xCount alone, so no board is needed.
void TestBoard::counts()
{
    QFETCH(int, xCount);
    QTEST(oCountFor(xCount), "oCount");
    QTEST(scoreFor(xCount), "score");
}

// The test runs without an application object, so none of these checks can depend on widgets.
QTEST_APPLESS_MAIN(TestBoard)
#include "tst_board.moc"
