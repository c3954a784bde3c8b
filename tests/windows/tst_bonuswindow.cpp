// Bonus buttons on the main window: when they appear, which one is hit, what each does.
#include "gametest.h"

using namespace gametest;
using ruk::Form1;

namespace {
QPushButton *bonus(Form1 *form, int number)
{
    return form->button(QStringLiteral("Command%1").arg(number));
}

bool shown(Form1 *form, int number)
{
    return bonus(form, number)->isVisibleTo(form);
}

// Sets the board and lets the count timers catch up, as a player's move would.
void play(Form1 *form, const ruk::Board &board)
{
    form->setBoard(board);
    timers().advance(1);
}

constexpr int kBonusCentreX = 4920 + 1027;
constexpr int kBonusTopY = 2280;
} // namespace

class TestBonusWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void noBonusAtStart();
    void triggers_data();
    void triggers();
    void countMissedBetweenTicks();
    void shownButtonStaysAndComesBack();
    void topmostVisibleTakesTheClick();
    void greenButtonLeavesAStrip();
    void buttonLooks();
    void invertingBonusesAgree();
    void premieAtNineteen();
    void strangeTextUnderBonusAndEdge();
    void colourBonuses_data();
    void colourBonuses();
    void pictureBonus();
};

void TestBonusWindow::noBonusAtStart()
{
    Form1 *form = showMain();
    timers().advance(61000);
    for (int number = 40; number <= 49; ++number)
        QVERIFY(!shown(form, number));
    QCOMPARE(form->childAt(platform::twipsPoint(kBonusCentreX, kBonusTopY + 100))->objectName(),
             QStringLiteral("Command59"));
}

void TestBonusWindow::triggers_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("xCount");
    QTest::addColumn<int>("interval");
    QTest::newRow("Prémie at 19 X") << 40 << 19 << 1;
    QTest::newRow("Super Bonus at 40 O") << 41 << 41 << 30000;
    QTest::newRow("Super Bonus č.2 at 45 O") << 42 << 36 << 30000;
    QTest::newRow("cyan at 35 O") << 43 << 46 << 60000;
    QTest::newRow("red at 25 O") << 44 << 56 << 5000;
    QTest::newRow("white at 31 O") << 45 << 50 << 25370;
    QTest::newRow("magenta at 59 O") << 46 << 22 << 2570;
    QTest::newRow("pink at 22 O") << 47 << 59 << 2570;
    QTest::newRow("green at 41 O") << 48 << 40 << 15000;
    QTest::newRow("picture at 42 O") << 49 << 39 << 40500;
}

void TestBonusWindow::triggers()
{
    QFETCH(int, button);
    QFETCH(int, xCount);
    QFETCH(int, interval);
    Form1 *form = showMain();
    const qint64 created = timers().now();
    play(form, boardWithXCount(xCount));
    // The first tick comes one interval after the window was created.
    timers().advance(created + interval - 1 - timers().now());
    QCOMPARE(shown(form, button), interval == 1);
    timers().advance(1);
    QCOMPARE(shown(form, button), true);
    for (int other = 40; other <= 49; ++other)
        QCOMPARE(shown(form, other), other == button);
}

void TestBonusWindow::countMissedBetweenTicks()
{
    Form1 *form = showMain();
    const qint64 created = timers().now();
    timers().advance(59000);
    play(form, boardWithXCount(46)); // 35 O
    timers().advance(500);
    play(form, ruk::Board());        // 39 O again before the minute is up
    timers().advance(2000);
    QVERIFY(!shown(form, 43));

    play(form, boardWithXCount(46)); // held over the next tick at 120 s
    timers().advance(created + 120000 - timers().now());
    QVERIFY(shown(form, 43));
}

void TestBonusWindow::shownButtonStaysAndComesBack()
{
    Form1 *form = showMain();
    play(form, boardWithXCount(56)); // 25 O
    timers().advance(5000);
    QVERIFY(shown(form, 44));
    play(form, ruk::Board());
    timers().advance(10000);
    QVERIFY(shown(form, 44));
    click(form, QStringLiteral("Command44"));
    QVERIFY(!shown(form, 44));
    play(form, boardWithXCount(56));
    timers().advance(5000);
    QVERIFY(shown(form, 44));
}

void TestBonusWindow::topmostVisibleTakesTheClick()
{
    Form1 *form = showMain();
    for (int number : {46, 40, 43, 49})
        bonus(form, number)->show();
    const char *order[] = {"Command49", "Command43", "Command40", "Command46", "Command59"};
    for (const char *expected : order) {
        QWidget *hit = clickAtTwips(form, kBonusCentreX, kBonusTopY + 180);
        QCOMPARE(hit->objectName(), QString::fromLatin1(expected));
    }
    for (int number = 40; number <= 49; ++number)
        QVERIFY(!shown(form, number));
}

void TestBonusWindow::greenButtonLeavesAStrip()
{
    Form1 *form = showMain();
    bonus(form, 48)->show();
    const int stripY = kBonusTopY + 255 + 60;
    QCOMPARE(form->childAt(platform::twipsPoint(kBonusCentreX, stripY))->objectName(),
             QStringLiteral("Command59"));
    bonus(form, 44)->show();
    QCOMPARE(clickAtTwips(form, kBonusCentreX, stripY)->objectName(), QStringLiteral("Command44"));
    QVERIFY(shown(form, 48));
    QCOMPARE(letterColour(form->cell(1)), QColor(Qt::red));
    QCOMPARE(clickAtTwips(form, kBonusCentreX, kBonusTopY + 100)->objectName(),
             QStringLiteral("Command48"));
    QCOMPARE(letterColour(form->cell(1)), QColor(Qt::green));
}

void TestBonusWindow::buttonLooks()
{
    Form1 *form = showMain();
    QCOMPARE(bonus(form, 47)->text(), QStringLiteral("B a r v a    B o n u s"));
    QCOMPARE(bonus(form, 47)->text().size(), 22);
    QCOMPARE(bonus(form, 42)->text(), QStringLiteral("Super Bonus č.2"));
    QCOMPARE(bonus(form, 48)->height(), 17);
    QCOMPARE(bonus(form, 45)->height(), 24);
    QCOMPARE(bonus(form, 44)->width(), 137);
    // Only the graphical button shows its own colour.
    const QColor face = form->button(QStringLiteral("Command59"))->palette().color(QPalette::Button);
    QCOMPARE(bonus(form, 44)->palette().color(QPalette::Button), QColor(0xE0, 0xE0, 0xE0));
    for (int number : {43, 45, 46, 47, 48})
        QCOMPARE(bonus(form, number)->palette().color(QPalette::Button), face);
    QVERIFY(bonus(form, 43)->font().underline() && bonus(form, 43)->font().bold());
    QCOMPARE(bonus(form, 45)->font().pixelSize(), 18);
}

void TestBonusWindow::invertingBonusesAgree()
{
    Form1 *form = showMain();
    bonus(form, 41)->show();
    bonus(form, 42)->show();
    click(form, QStringLiteral("Command41"));
    click(form, QStringLiteral("Command42"));
    const ruk::Board halves = form->board();

    form->setBoard(ruk::Board());
    bonus(form, 40)->show();
    click(form, QStringLiteral("Command40"));
    QCOMPARE(form->board(), halves);

    form->setBoard(ruk::Board());
    click(form, QStringLiteral("Label92"));
    QCOMPARE(form->board(), halves);
    QVERIFY(form->label(QStringLiteral("Label92"))->isVisible());
    click(form, QStringLiteral("Label92"));
    QCOMPARE(form->board(), ruk::Board());
}

void TestBonusWindow::premieAtNineteen()
{
    Form1 *form = showMain();
    play(form, boardWithXCount(19));
    QVERIFY(shown(form, 40));
    QCOMPARE(counts(form), (QStringList{"19", "62", "1"}));
    click(form, QStringLiteral("Command40"));
    timers().advance(1);
    QCOMPARE(counts(form), (QStringList{"62", "19", "43"}));
}

void TestBonusWindow::strangeTextUnderBonusAndEdge()
{
    Form1 *form = showMain();
    ruk::Board board;
    board.setMark(81, QStringLiteral("x"));
    form->setBoard(board);
    click(form, QStringLiteral("Label92"));
    QCOMPARE(form->cell(81)->text(), QStringLiteral("X"));

    form->setBoard(board);
    click(form, QStringLiteral("Command27"));
    QCOMPARE(form->cell(81)->text(), QStringLiteral("O"));
}

void TestBonusWindow::colourBonuses_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("cyan") << 43 << QColor(0x00FFFF);
    QTest::newRow("red") << 44 << QColor(0xFF0000);
    QTest::newRow("white") << 45 << QColor(0xFFFFFF);
    QTest::newRow("magenta") << 46 << QColor(0xFF00FF);
    QTest::newRow("pink") << 47 << QColor(0xFF80FF);
    QTest::newRow("green") << 48 << QColor(0x00FF00);
}

void TestBonusWindow::colourBonuses()
{
    QFETCH(int, button);
    QFETCH(QColor, colour);
    Form1 *form = showMain();
    timers().advance(1);
    const QColor scoreColour = letterColour(form->label(QStringLiteral("Label89")));
    bonus(form, button)->show();
    bonus(form, 49)->show();
    click(form, QStringLiteral("Command%1").arg(button));
    QVERIFY(!shown(form, button));
    QVERIFY(shown(form, 49)); // only the clicked one hides
    click(form, QStringLiteral("Command3"));
    click(form, QStringLiteral("Label92"));
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        QCOMPARE(letterColour(form->cell(cell)), colour);
    QCOMPARE(letterColour(form->label(QStringLiteral("Label89"))), scoreColour);
}

void TestBonusWindow::pictureBonus()
{
    Form1 *form = showMain();
    bonus(form, 49)->show();
    click(form, QStringLiteral("Command49"));
    QCOMPARE(form->control(QStringLiteral("Image1"))->pos(), QPoint(-3333, -3333));
    QVERIFY(!qobject_cast<QLabel *>(form->control(QStringLiteral("Image1")))->pixmap().isNull());
    // The bottom-right corner now shows the black window, and still inverts the board.
    QWidget *corner = clickAtTwips(form, 7400, 5700);
    QCOMPARE(corner->objectName(), QStringLiteral("Label92"));
    QCOMPARE(form->cell(1)->text(), QStringLiteral("O"));
}

QTEST_MAIN(TestBonusWindow)
#include "tst_bonuswindow.moc"
