// Playing from the keyboard alone: Tab reaches every button, Space and Enter press it, the focus shows.
#include "common/scratchdir.h"
#include "gametest.h"

#include "board/bestscore.h"
#include "forms/blinkingring.h"

#include <QImage>
#include <set>

using namespace gametest;
using ruk::MainWindow;
using ruk::Bonus;

namespace {

// Tabs from the focus until it comes back where it started, at most `limit`
// steps; the controls passed on the way, in order.
QList<QWidget *> tabRound(platform::Form *form, int limit = 300)
{
    QList<QWidget *> passed;
    QWidget *start = form->focusWidget();
    if (!start)
        return passed;
    for (int step = 0; step < limit; ++step) {
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
        QWidget *now = form->focusWidget();
        if (now == start)
            return passed;
        passed.append(now);
    }
    passed.append(nullptr); // never came back: stuck in a loop or on one control
    return passed;
}

// Presses Tab until the named control has the focus; false if the round ends first.
bool tabTo(platform::Form *form, const QWidget *control)
{
    for (int step = 0; step < 300; ++step) {
        if (form->focusWidget() == control)
            return true;
        QTest::keyClick(form->focusWidget(), Qt::Key_Tab);
    }
    return false;
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void playsAMoveByKeyboard_data();
    void playsAMoveByKeyboard();
    void tabReachesEveryButton_data();
    void tabReachesEveryButton();
    void focusShowsOnAnArrow();
    void hintStepsOnInTabOrder();
};

void TestKeyboard::playsAMoveByKeyboard_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void TestKeyboard::playsAMoveByKeyboard()
{
    QFETCH(Qt::Key, key);
    MainWindow *form = showMain();
    timers().advance(1);
    QCOMPARE(counts(form), (QStringList{"42", "39", "3"}));
    QCOMPARE(form->focusWidget(), form->quitButton());

    QVERIFY(tabTo(form, form->edgeButton(15)));
    QTest::keyClick(form->focusWidget(), key);
    timers().advance(2);
    QCOMPARE(counts(form), (QStringList{"41", "40", "1"}));
    QCOMPARE(form->cell(46)->text(), QStringLiteral("O"));
    // The focus stays put, so the same key undoes the move.
    QCOMPARE(form->focusWidget(), form->edgeButton(15));
    QTest::keyClick(form->focusWidget(), key);
    timers().advance(2);
    QCOMPARE(counts(form), (QStringList{"42", "39", "3"}));
}

void TestKeyboard::tabReachesEveryButton_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : ruk::allWindowNames())
        QTest::newRow(qPrintable(window)) << window;
}

void TestKeyboard::tabReachesEveryButton()
{
    QFETCH(QString, window);
    testfiles::ScratchDirectory scratch;
    MainWindow *main = showMain();
    // Two bonuses on show, one above the other: both take their turn.
    main->game().load(boardWithXCount(19));
    timers().advance(3);
    showBonusNow(main->game(), Bonus::RemoveBackground);
    QVERIFY(main->bonusButton(Bonus::InvertBoard)->isVisible());

    platform::Form *form = windows().show(window);
    QVERIFY(form);
    QVERIFY2(form->focusWidget(), "nothing has the focus when the window opens");
    const QList<QWidget *> round = tabRound(form);
    QVERIFY2(!round.contains(nullptr), "Tab never comes back to where it started");

    QList<QWidget *> visited = round;
    visited.append(form->focusWidget());
    for (QPushButton *button : form->findChildren<QPushButton *>()) {
        if (button->isVisibleTo(form) && button->isEnabled())
            QVERIFY2(visited.contains(button), qPrintable(button->objectName()));
    }
    // Each control once a round: nothing catches the focus twice.
    QCOMPARE(QSet<QWidget *>(visited.begin(), visited.end()).size(), visited.size());
}

void TestKeyboard::focusShowsOnAnArrow()
{
    MainWindow *form = showMain();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        QSKIP("this platform does not activate windows");
    QVERIFY(tabTo(form, form->edgeButton(15)));
    QWidget *arrow = form->edgeButton(15);
    QVERIFY(arrow->hasFocus());
    const QImage focused = arrow->grab().toImage();
    QTest::keyClick(arrow, Qt::Key_Tab);
    QVERIFY(!arrow->hasFocus());
    QVERIFY2(arrow->grab().toImage() != focused, "a focused arrow looks the same as any other");
}

void TestKeyboard::hintStepsOnInTabOrder()
{
    // Ctrl+H again and again, nothing pressed between: the focus steps through every arrow of a
    // shortest way, each after the last in the order Tab goes, and round again to the first.
    MainWindow *form = showMain();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        QSKIP("this platform does not activate windows");
    timers().advance(1);
    const QStringList before = counts(form);
    std::set<QWidget *> hinted;
    for (int press : ruk::bestScore(form->board()).presses)
        for (int button : ruk::buttonsDrivingLineOf(press))
            hinted.insert(form->edgeButton(button));
    const QList<QWidget *> round = tabRound(form);
    QVERIFY(!round.contains(nullptr));
    QList<QWidget *> inTabOrder;
    for (QWidget *control : round)
        if (hinted.count(control))
            inTabOrder.append(control);
    QCOMPARE(inTabOrder.size(), int(hinted.size()));
    QVERIFY(inTabOrder.size() >= 3);

    for (int step = 0; step <= inTabOrder.size(); ++step) {
        QTest::keyClick(form->focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QCOMPARE(form->focusWidget(), inTabOrder.at(step % inTabOrder.size()));
        QCOMPARE(form->hintRing()->target(), form->focusWidget());
    }
    // From a control between two of them that is not the first, the next one after it.
    qsizetype gap = 1;
    while (gap + 1 < inTabOrder.size()
           && round.indexOf(inTabOrder.at(gap + 1)) == round.indexOf(inTabOrder.at(gap)) + 1)
        ++gap;
    QVERIFY(gap + 1 < inTabOrder.size());
    QVERIFY(tabTo(form, round.at(round.indexOf(inTabOrder.at(gap)) + 1)));
    QTest::keyClick(form->focusWidget(), Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(form->focusWidget(), inTabOrder.at(gap + 1));
    // A hint only shows.
    timers().advance(1);
    QCOMPARE(counts(form), before);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
