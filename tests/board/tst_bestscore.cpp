// The best score: against a brute force over a few lines, on boards known to reach all X, and replayed.
#include "board/bestscore.h"
#include "board/board.h"
#include "board/counts.h"
#include "board/edgebuttons.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <bitset>

using namespace ruk;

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

} // namespace

class TestBestScore : public QObject {
    Q_OBJECT
private slots:
    void againstBruteForce_data();
    void againstBruteForce();
    void boardsInsideTheSpanTurnAllX();
    void startBoard();
    void otherTexts_data();
    void otherTexts();
    void otherTextsOnStartBoard();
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

void TestBestScore::boardsInsideTheSpanTurnAllX()
{
    QRandomGenerator random(81);
    Board allX;
    for (int cell = 1; cell <= kCells; ++cell)
        allX.setMark(cell, kMarkX);
    for (int round = 0; round < 30; ++round) {
        std::vector<int> used;
        const int count = 1 + random.bounded(20);
        for (int i = 0; i < count; ++i)
            used.push_back(random.bounded(kEdgeButtons));
        const BestScore best = bestScore(replay(allX, used));
        QCOMPARE(best.xCount, kCells);
        QCOMPARE(best.score, kCells);
        QVERIFY(best.presses.size() <= used.size());
        QVERIFY(best.board == allX);
    }
    const BestScore untouched = bestScore(allX);
    QVERIFY(untouched.presses.empty());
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

QTEST_APPLESS_MAIN(TestBestScore)
#include "tst_bestscore.moc"
