// Bonus rules: the table, trigger conditions and the inverting ranges.
#include "bonus/bonus.h"

#include <QTest>

using namespace ruk;

// Covers the bonus table's consistency, when a trigger holds, and how inverting cell ranges adds
// up and treats unexpected marks.
class TestBonus : public QObject {
    Q_OBJECT
private slots:
    void oneRowPerBonus();
    void triggerHolds_data();
    void triggerHolds();
    void halvesMakeTheWhole();
    void wholeBoardAtItsTrigger();
    void strangeTextBecomesX();
};

void TestBonus::oneRowPerBonus()
{
    // bonusRule() finds each bonus in its own row; only the whole-board bonus watches the X count.
    for (const BonusRule &rule : bonusRules()) {
        QCOMPARE(bonusRule(rule.bonus).bonus, rule.bonus);
        QCOMPARE(rule.trigger.count == WatchedCount::X, rule.bonus == Bonus::InvertBoard);
        // Every trigger needs a positive interval, and a letter colour is set exactly when the
        // effect colours letters, so a colour left on another kind of effect fails here.
        QVERIFY(rule.trigger.intervalMs > 0);
        const bool colours = rule.effect.kind == BonusKind::ColourLetters;
        QCOMPARE(colours, rule.effect.letterColour != 0);
    }
}

void TestBonus::triggerHolds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("holds");
    // The cyan trigger's value is 35, so only an exact match holds: 36, one above, fails, and so
    // does 0.
    QTest::newRow("equal") << 35 << true;
    QTest::newRow("one off") << 36 << false;
    QTest::newRow("designed count") << 0 << false;
}

void TestBonus::triggerHolds()
{
    QFETCH(int, count);
    const BonusTrigger cyan = bonusRule(Bonus::CyanLetters).trigger;
    QCOMPARE(cyan.value, 35);
    // QTEST compares the result with this row's "holds" column.
    QTEST(ruk::triggerHolds(cyan, count), "holds");
}

void TestBonus::halvesMakeTheWhole()
{
    const BonusEffect whole = bonusRule(Bonus::InvertBoard).effect;
    const BonusEffect first = bonusRule(Bonus::InvertFirstHalf).effect;
    const BonusEffect second = bonusRule(Bonus::InvertSecondHalf).effect;
    // Both boards start fresh, so inverting the first half and then the second must give the same
    // board as inverting the whole range in one call.
    Board halves;
    bonusInvert(halves, first.firstCell, first.lastCell);
    bonusInvert(halves, second.firstCell, second.lastCell);
    Board inverted;
    bonusInvert(inverted, whole.firstCell, whole.lastCell);
    QCOMPARE(halves, inverted);
    // The halves cover 41 and 40 cells.
    QCOMPARE(first.lastCell - first.firstCell + 1, 41);
    QCOMPARE(second.lastCell - second.firstCell + 1, 40);
}

void TestBonus::wholeBoardAtItsTrigger()
{
    Board board;
    // Cells 1 to 19 get X and the rest get O, so after inverting every cell the expected 62 X
    // marks are the cells that held O.
    for (int cell = 1; cell <= kCells; ++cell)
        board.setMark(cell, cell <= 19 ? kMarkX : kMarkO);
    bonusInvert(board, 1, kCells);
    QCOMPARE(board.xCount(), 62);
}

void TestBonus::strangeTextBecomesX()
{
    Board board;
    // Cells 5 and 6 lie inside 1 to 41; the test expects a lowercase x and an empty mark both to
    // come out as kMarkX.
    board.setMark(5, QStringLiteral("x"));
    board.setMark(6, QString());
    bonusInvert(board, 1, 41);
    QCOMPARE(board.mark(5), kMarkX);
    QCOMPARE(board.mark(6), kMarkX);
}

QTEST_APPLESS_MAIN(TestBonus)
#include "tst_bonus.moc"
