// Bonus buttons on the main window: where they show, which one is hit, how they look.
#include "gametest.h"

// Tests the bonus column of the main window: which bonus buttons are visible, which control a
// click at a given spot reaches, and the sizes, captions, colours and fonts of the buttons.
// Bonuses are forced visible with showBonusNow and then clicked at fixed twip spots, because the
// buttons overlap. The test then checks which control clickAtTwips hit, what is still visible, and
// the letter colours of the board cells. The virtual clock from setUpGame is advanced only where
// the window has to tick.
Q_DECLARE_METATYPE(ruk::Bonus)

using namespace gametest;
using ruk::MainWindow;
using ruk::Bonus;

namespace {
// Uses isVisibleTo rather than isVisible, so the answer depends only on the button's own state
// under the form.
bool shown(MainWindow *form, ruk::Bonus bonus)
{
    return form->bonusButton(bonus)->isVisibleTo(form);
}

bool anyShown(MainWindow *form)
{
    for (const ruk::BonusRule &rule : ruk::bonusRules())
        if (shown(form, rule.bonus))
            return true;
    return false;
}

// Twip coordinates of the bonus column that every hit test and click uses; each test picks a row
// by adding a small offset to kBonusTopY.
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
    // About a minute of virtual ticks of plain play; no bonus may appear by itself in that time.
    timers().advance(61000);
    QVERIFY(!anyShown(form));
    // With no bonus showing, the spot under the column's top reaches the empty bonus place behind
    // the buttons.
    QCOMPARE(form->childAt(platform::twipsPoint(kBonusCentreX, kBonusTopY + 100)), form->bonusPlace());
}

void TestBonusWindow::topmostVisibleTakesTheClick()
{
    MainWindow *form = showMain();
    // Shown in this order, each later button lies above the earlier ones, so RemoveBackground ends
    // up on top.
    for (ruk::Bonus bonus : {Bonus::MagentaLetters, Bonus::InvertBoard, Bonus::CyanLetters,
                             Bonus::RemoveBackground})
        showBonusNow(form->game(), bonus);
    const QPushButton *order[] = {form->bonusButton(Bonus::RemoveBackground),
                                  form->bonusButton(Bonus::CyanLetters),
                                  form->bonusButton(Bonus::InvertBoard),
                                  form->bonusButton(Bonus::MagentaLetters), form->bonusPlace()};
    // Each click at the same spot hides the button it hit, so the next click reaches the one
    // below; the last click reaches the empty place once all four are gone.
    for (const QPushButton *expected : order) {
        QWidget *hit = clickAtTwips(form, kBonusCentreX, kBonusTopY + 180);
        QCOMPARE(hit, expected);
    }
    QVERIFY(!anyShown(form));
}

void TestBonusWindow::greenButtonLeavesAStrip()
{
    MainWindow *form = showMain();
    showBonusNow(form->game(), Bonus::GreenLetters);
    // A spot lower than the green button reaches: it is 17 pixels high, so the bonus place shows
    // through beneath it.
    const int stripY = kBonusTopY + 255 + 60;
    QCOMPARE(form->childAt(platform::twipsPoint(kBonusCentreX, stripY)), form->bonusPlace());
    showBonusNow(form->game(), Bonus::RedLetters);
    // The taller red button covers that strip, so a click there reaches red and leaves green
    // showing.
    QCOMPARE(clickAtTwips(form, kBonusCentreX, stripY), form->bonusButton(Bonus::RedLetters));
    QVERIFY(shown(form, Bonus::GreenLetters));
    QCOMPARE(letterColour(form->cell(1)), QColor(Qt::red));
    QCOMPARE(clickAtTwips(form, kBonusCentreX, kBonusTopY + 100),
             form->bonusButton(Bonus::GreenLetters));
    QCOMPARE(letterColour(form->cell(1)), QColor(Qt::green));
}

void TestBonusWindow::buttonLooks()
{
    MainWindow *form = showMain();
    QCOMPARE(form->bonusButton(Bonus::PinkLetters)->text(),
             QStringLiteral("B a r v a    B o n u s"));
    // The spaced caption is exactly 22 characters, so no space may be trimmed or added.
    QCOMPARE(form->bonusButton(Bonus::PinkLetters)->text().size(), 22);
    QCOMPARE(form->bonusButton(Bonus::InvertSecondHalf)->text(),
             QStringLiteral("Super Bonus č.2"));
    QCOMPARE(form->bonusButton(Bonus::GreenLetters)->height(), 17);
    QCOMPARE(form->bonusButton(Bonus::WhiteLetters)->height(), 24);
    QCOMPARE(form->bonusButton(Bonus::RedLetters)->width(), 137);
    // Only the graphical button shows its own colour.
    const QColor face = form->bonusPlace()->palette().color(QPalette::Button);
    // The red button keeps its own light grey face; each of the other five listed must have the
    // same face as the empty place behind them.
    QCOMPARE(form->bonusButton(Bonus::RedLetters)->palette().color(QPalette::Button),
             QColor(0xE0, 0xE0, 0xE0));
    for (ruk::Bonus bonus : {Bonus::CyanLetters, Bonus::WhiteLetters, Bonus::MagentaLetters,
                             Bonus::PinkLetters, Bonus::GreenLetters})
        QCOMPARE(form->bonusButton(bonus)->palette().color(QPalette::Button), face);
    const QFont cyan = form->bonusButton(Bonus::CyanLetters)->font();
    QVERIFY(cyan.underline() && cyan.bold());
    QCOMPARE(form->bonusButton(Bonus::WhiteLetters)->font().pixelSize(), 18);
}

void TestBonusWindow::colourBonuses_data()
{
    QTest::addColumn<ruk::Bonus>("bonus");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("cyan") << Bonus::CyanLetters << QColor(0x00FFFF);
    QTest::newRow("red") << Bonus::RedLetters << QColor(0xFF0000);
    QTest::newRow("white") << Bonus::WhiteLetters << QColor(0xFFFFFF);
    QTest::newRow("magenta") << Bonus::MagentaLetters << QColor(0xFF00FF);
    QTest::newRow("pink") << Bonus::PinkLetters << QColor(0xFF80FF);
    QTest::newRow("green") << Bonus::GreenLetters << QColor(0x00FF00);
}

void TestBonusWindow::colourBonuses()
{
    QFETCH(ruk::Bonus, bonus);
    QFETCH(QColor, colour);
    MainWindow *form = showMain();
    // One tick first, so the score label has its colour from play before the bonus is used.
    timers().advance(1);
    const QColor scoreColour = letterColour(form->scoreLabel());
    showBonusNow(form->game(), bonus);
    showBonusNow(form->game(), Bonus::RemoveBackground);
    click(form->bonusButton(bonus));
    QVERIFY(!shown(form, bonus));
    QVERIFY(shown(form, Bonus::RemoveBackground)); // only the clicked one hides
    // Moving the board and inverting it after the click shows that the new letter colour applies
    // to every cell and outlasts changes to the board, while the score label keeps its colour.
    click(form->edgeButton(3));
    click(form->hiddenInverter());
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        QCOMPARE(letterColour(form->cell(cell)), colour);
    QCOMPARE(letterColour(form->scoreLabel()), scoreColour);
}

void TestBonusWindow::pictureBonus()
{
    MainWindow *form = showMain();
    showBonusNow(form->game(), Bonus::RemoveBackground);
    click(form->bonusButton(Bonus::RemoveBackground));
    QVERIFY(form->background()->isHidden());
    // The background is hidden but keeps its picture.
    QVERIFY(!form->background()->pixmap().isNull());
    // The bottom-right corner now shows the black window, and still inverts the board.
    QWidget *corner = clickAtTwips(form, 7400, 5700);
    // With the picture gone, a click in this corner reaches the hidden inverter, and the click
    // inverts cell 1 to "O".
    QCOMPARE(corner, form->hiddenInverter());
    QCOMPARE(form->cell(1)->text(), QStringLiteral("O"));
}

QTEST_MAIN(TestBonusWindow)
#include "tst_bonuswindow.moc"
