// Bonus rules: trigger conditions and the inverting ranges.
#include "bonus/bonus.h"

#include <QTest>

using namespace ruk;

class TestBonus : public QObject {
    Q_OBJECT
private slots:
    void triggerTable();
    void triggerHolds_data();
    void triggerHolds();
    void halvesMakeTheWhole();
    void premieAtItsTrigger();
    void strangeTextBecomesX();
};

void TestBonus::triggerTable()
{
    // Timer N shows button N + 38, and only Timer2 watches the X count.
    for (const BonusTrigger &trigger : bonusTriggers()) {
        QCOMPARE(trigger.button, trigger.timer + 38);
        QCOMPARE(trigger.count == WatchedCount::X, trigger.timer == 2);
        QVERIFY(bonusEffectFor(trigger.button).has_value());
    }
}

void TestBonus::triggerHolds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("holds");
    QTest::newRow("equal") << 35 << true;
    QTest::newRow("one off") << 36 << false;
    QTest::newRow("designed count") << 0 << false;
}

void TestBonus::triggerHolds()
{
    QFETCH(int, count);
    const BonusTrigger colour = bonusTriggers().at(3);
    QCOMPARE(colour.timer, 5);
    QTEST(ruk::triggerHolds(colour, count), "holds");
}

void TestBonus::halvesMakeTheWhole()
{
    const BonusEffect premie = *bonusEffectFor(40);
    const BonusEffect first = *bonusEffectFor(41);
    const BonusEffect second = *bonusEffectFor(42);
    Board halves;
    bonusInvert(halves, first.firstCell, first.lastCell);
    bonusInvert(halves, second.firstCell, second.lastCell);
    Board whole;
    bonusInvert(whole, premie.firstCell, premie.lastCell);
    QCOMPARE(halves, whole);
    QCOMPARE(first.lastCell - first.firstCell + 1, 41);
    QCOMPARE(second.lastCell - second.firstCell + 1, 40);
}

void TestBonus::premieAtItsTrigger()
{
    Board board;
    for (int cell = 1; cell <= kCells; ++cell)
        board.setMark(cell, cell <= 19 ? kMarkX : kMarkO);
    bonusInvert(board, 1, kCells);
    QCOMPARE(board.xCount(), 62);
}

void TestBonus::strangeTextBecomesX()
{
    Board board;
    board.setMark(5, QStringLiteral("x"));
    board.setMark(6, QString());
    bonusInvert(board, 1, 41);
    QCOMPARE(board.mark(5), kMarkX);
    QCOMPARE(board.mark(6), kMarkX);
}

QTEST_APPLESS_MAIN(TestBonus)
#include "tst_bonus.moc"
