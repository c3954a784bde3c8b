// Bonus buttons on the main window: where they show, which one is hit, how they look.
#include "gametest.h"

using namespace gametest;
using ruk::MainWindow;

namespace {
bool shown(MainWindow *form, int number)
{
    return form->bonusButton(number)->isVisibleTo(form);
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
    void topmostVisibleTakesTheClick();
    void greenButtonLeavesAStrip();
    void buttonLooks();
    void colourBonuses_data();
    void colourBonuses();
    void pictureBonus();
};

void TestBonusWindow::noBonusAtStart()
{
    MainWindow *form = showMain();
    timers().advance(61000);
    for (int number = 40; number <= 49; ++number)
        QVERIFY(!shown(form, number));
    QCOMPARE(form->childAt(platform::twipsPoint(kBonusCentreX, kBonusTopY + 100)), form->bonusPlace());
}

void TestBonusWindow::topmostVisibleTakesTheClick()
{
    MainWindow *form = showMain();
    for (int number : {46, 40, 43, 49})
        form->game().showBonus(number);
    const QPushButton *order[] = {form->bonusButton(49), form->bonusButton(43), form->bonusButton(40),
                                  form->bonusButton(46), form->bonusPlace()};
    for (const QPushButton *expected : order) {
        QWidget *hit = clickAtTwips(form, kBonusCentreX, kBonusTopY + 180);
        QCOMPARE(hit, expected);
    }
    for (int number = 40; number <= 49; ++number)
        QVERIFY(!shown(form, number));
}

void TestBonusWindow::greenButtonLeavesAStrip()
{
    MainWindow *form = showMain();
    form->game().showBonus(48);
    const int stripY = kBonusTopY + 255 + 60;
    QCOMPARE(form->childAt(platform::twipsPoint(kBonusCentreX, stripY)), form->bonusPlace());
    form->game().showBonus(44);
    QCOMPARE(clickAtTwips(form, kBonusCentreX, stripY), form->bonusButton(44));
    QVERIFY(shown(form, 48));
    QCOMPARE(letterColour(form->cell(1)), QColor(Qt::red));
    QCOMPARE(clickAtTwips(form, kBonusCentreX, kBonusTopY + 100), form->bonusButton(48));
    QCOMPARE(letterColour(form->cell(1)), QColor(Qt::green));
}

void TestBonusWindow::buttonLooks()
{
    MainWindow *form = showMain();
    QCOMPARE(form->bonusButton(47)->text(), QStringLiteral("B a r v a    B o n u s"));
    QCOMPARE(form->bonusButton(47)->text().size(), 22);
    QCOMPARE(form->bonusButton(42)->text(), QStringLiteral("Super Bonus č.2"));
    QCOMPARE(form->bonusButton(48)->height(), 17);
    QCOMPARE(form->bonusButton(45)->height(), 24);
    QCOMPARE(form->bonusButton(44)->width(), 137);
    // Only the graphical button shows its own colour.
    const QColor face = form->bonusPlace()->palette().color(QPalette::Button);
    QCOMPARE(form->bonusButton(44)->palette().color(QPalette::Button), QColor(0xE0, 0xE0, 0xE0));
    for (int number : {43, 45, 46, 47, 48})
        QCOMPARE(form->bonusButton(number)->palette().color(QPalette::Button), face);
    QVERIFY(form->bonusButton(43)->font().underline() && form->bonusButton(43)->font().bold());
    QCOMPARE(form->bonusButton(45)->font().pixelSize(), 18);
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
    MainWindow *form = showMain();
    timers().advance(1);
    const QColor scoreColour = letterColour(form->scoreLabel());
    form->game().showBonus(button);
    form->game().showBonus(49);
    click(form->bonusButton(button));
    QVERIFY(!shown(form, button));
    QVERIFY(shown(form, 49)); // only the clicked one hides
    click(form->edgeButton(3));
    click(form->hiddenSpot());
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        QCOMPARE(letterColour(form->cell(cell)), colour);
    QCOMPARE(letterColour(form->scoreLabel()), scoreColour);
}

void TestBonusWindow::pictureBonus()
{
    MainWindow *form = showMain();
    form->game().showBonus(49);
    click(form->bonusButton(49));
    QCOMPARE(form->background()->pos(), QPoint(-3333, -3333));
    QVERIFY(!form->background()->pixmap().isNull());
    // The bottom-right corner now shows the black window, and still inverts the board.
    QWidget *corner = clickAtTwips(form, 7400, 5700);
    QCOMPARE(corner, form->hiddenSpot());
    QCOMPARE(form->cell(1)->text(), QStringLiteral("O"));
}

QTEST_MAIN(TestBonusWindow)
#include "tst_bonuswindow.moc"
