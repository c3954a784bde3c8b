// Main window: design, edge buttons, counts and the buttons that open windows.
#include "board/bestscore.h"
#include "board/edgebuttons.h"
#include "files/savedgame.h"
#include "forms/blinkingring.h"
#include "gametest.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QToolTip>
#include <set>
#include <tuple>

using namespace gametest;
using ruk::MainWindow;
using ruk::Bonus;

// setUpGame runs once and tearDownWindows runs after every test. Time moves only when a test calls
// timers().advance, so counts, blinking and hints change only at those steps.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void windowDesign();
    void countsStartFromDesignedCaptions();
    void edgeButtons_data();
    void edgeButtons();
    void edgeButtonsSitOnTheirTwipsPlaces();
    void edgeButtonsDrawFromOneKeptBevel();
    void screenReadersTellControlsApart();
    void clickingACellDoesNothing();
    void inputsReachTheGame_data();
    void inputsReachTheGame();
    void rendersWhatTheGameReports();
    void numberTexts();
    void tooltips();
    void creditLineBlinks();
    void idleWithABonusShowingWakesOnlyToBlink();
    void windowButtonsOpenOneInstance();
    void bestScoreTooltipFollowsALoad();
    void hintsLeadToTheBestScore();
};

void TestMainWindow::windowDesign()
{
    MainWindow *form = showMain();
    QCOMPARE(form->windowTitle(), QStringLiteral("RUK verze 1.1"));
    QCOMPARE(form->size(), QSize(497, 399));
    // A minimum size equal to the maximum size makes the window impossible to resize.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    // None of these flags may be set, so the title bar has no close, minimise or maximise button
    // and no system menu.
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(form->windowType(), Qt::Window); // in the task bar
    QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));

    QWidget *background = form->background();
    // The background is wider and taller than the window: it starts 112 pixels to the left and, at
    // 640 pixels wide, ends at 528, which is 31 pixels past the right edge at 497; at 450 pixels
    // tall it also overhangs the 399-pixel height.
    QCOMPARE(background->geometry(), QRect(-112, 0, 640, 450));
    QCOMPARE(form->logo()->geometry(), QRect(56, 0, 402, 85));
    // The background lies under everything, so the board shows through.
    QCOMPARE(form->childAt(platform::twipsPoint(960 + 60, 1800 + 60)), form->cell(1));
    QCOMPARE(form->childAt(platform::twipsPoint(1400, 1500)), form->edgeButton(11));

    // No bonus button shows at the start; a disabled "Bonus" placeholder stands in their place.
    for (const ruk::BonusRule &rule : ruk::bonusRules())
        QVERIFY(!form->bonusButton(rule.bonus)->isVisibleTo(form));
    QPushButton *placeholder = form->bonusPlace();
    QVERIFY(placeholder->isVisibleTo(form));
    QVERIFY(!placeholder->isEnabled());
    QCOMPARE(placeholder->text(), QStringLiteral("Bonus"));

    QCOMPARE(form->focusWidget(), form->quitButton());
    QCOMPARE(form->edgeButton(7)->iconSize(), QSize(16, 16));
    QCOMPARE(form->newGameButton()->iconSize(), QSize(32, 32));
    QCOMPARE(letterColour(form->cell(1)), QColor(Qt::yellow));
}

void TestMainWindow::countsStartFromDesignedCaptions()
{
    MainWindow *form = showMain();
    // Before any tick the labels show their designed captions. One millisecond later the timers
    // have written the board's counts: 42 X, 39 O and a score of 42 − 39 = 3.
    QCOMPARE(counts(form), (QStringList{"1", "0", "0"}));
    timers().advance(1);
    QCOMPARE(counts(form), (QStringList{"42", "39", "3"}));
}

void TestMainWindow::edgeButtons_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("countsAfter");
    // Each row holds the button number, the cells it flips, the marks of those cells afterwards,
    // in the same order, and the counts afterwards. Cells are numbered nine to a column, so column
    // 6 is cells 46–54 and row 1 is cells 1, 10, …, 73. The third count is X minus O but never
    // below 1: 39 − 42 is shown as 1, and 43 − 38 as 5.
    QTest::newRow("15: column 6") << 15 << QList<int>{46, 47, 48, 49, 50, 51, 52, 53, 54}
                                  << "OOXOOXOXX" << QStringList{"41", "40", "1"};
    QTest::newRow("1: row 1") << 1 << QList<int>{1, 10, 19, 28, 37, 46, 55, 64, 73}
                              << "OXOXOOXOO" << QStringList{"39", "42", "1"};
    // Corner buttons flip a single cell: button 27 flips cell 81 and button 33 flips cell 9.
    QTest::newRow("27: bottom right") << 27 << QList<int>{81} << "O"
                                      << QStringList{"41", "40", "1"};
    QTest::newRow("33: bottom left") << 33 << QList<int>{9} << "X"
                                     << QStringList{"43", "38", "5"};
}

void TestMainWindow::edgeButtons()
{
    QFETCH(int, button);
    QFETCH(QList<int>, changed);
    QFETCH(QString, after);
    MainWindow *form = showMain();
    timers().advance(1);
    click(form->edgeButton(button));
    // A default-built Board is the start position; it gives the expected mark of every cell the
    // button leaves alone.
    const ruk::Board start;
    for (int cell = 1; cell <= ruk::kCells; ++cell) {
        const int index = changed.indexOf(cell);
        // A cell that is not in changed keeps its start mark; a changed cell takes the letter at
        // the same index of after.
        const QString expected = index < 0 ? start.mark(cell) : QString(after.at(index));
        QCOMPARE(form->cell(cell)->text(), expected);
    }
    // The counts only follow on the next timer step, not on the click itself.
    timers().advance(1);
    QTEST(counts(form), "countsAfter");

    // Pressing the same button again flips the same cells back, so the board equals the start
    // position again exactly.
    click(form->edgeButton(button));
    timers().advance(1);
    QCOMPARE(form->board(), start);
    QCOMPARE(counts(form), (QStringList{"42", "39", "3"}));
}

void TestMainWindow::edgeButtonsSitOnTheirTwipsPlaces()
{
    MainWindow *form = showMain();
    for (const ruk::EdgeButtonDesign &design : ruk::edgeButtonDesigns()) {
        const QPoint place = MainWindow::edgeButtonPlaceTwips(design);
        // Probes 187 twips in from the designed top-left corner on both axes, a point inside the
        // button that childAt must attribute to that arrow.
        QWidget *hit = form->childAt(platform::twipsPoint(place.x() + 187, place.y() + 187));
        QCOMPARE(hit, form->edgeButton(design.number));
        QCOMPARE(hit->size(), QSize(25, 25));
    }
}

namespace {
// Fusion beneath the game's style, noting what each button's bevel is drawn
// with. Fusion keeps a drawn bevel as a picture named for the state, the size
// and the palette's identity, so buttons that hand it equal triples share one.
class BevelWatch : public QProxyStyle {
public:
    // The palette's identity, the state, the width and the height.
    using Bevel = std::tuple<qint64, int, int, int>;

    // QProxyStyle takes ownership of the Fusion style it is given.
    BevelWatch() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        // Only command-button panels drawn for a known widget are recorded, as the palette key,
        // state, width and height, which is the set the class comment says Fusion keys its kept
        // picture on.
        if (element == PE_PanelButtonCommand && widget)
            bevels[widget].append({option->palette.cacheKey(), int(option->state), option->rect.width(),
                                   option->rect.height()});
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Mutable because drawPrimitive is const; every draw of a widget adds one more entry to its
    // list.
    mutable QHash<const QWidget *, QList<Bevel>> bevels;
};
} // namespace

// The forty arrows are alike to the pixel, but each has a palette of its own;
// the style hands Fusion one kept palette for equal ones, or it would draw and
// keep a bevel per arrow (0.2 MiB).
void TestMainWindow::edgeButtonsDrawFromOneKeptBevel()
{
    // The application style must be a proxy, so that the watcher can be slotted in beneath it.
    auto *gameStyle = qobject_cast<QProxyStyle *>(QApplication::style());
    QVERIFY(gameStyle);
    auto *watch = new BevelWatch;
    gameStyle->setBaseStyle(watch); // takes it over
    // Restores a fresh Fusion base when the test returns, including an early return from a failed
    // check, so later tests no longer draw through the watcher.
    const auto plainFusion = qScopeGuard(
        [gameStyle] { gameStyle->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion"))); });

    MainWindow *form = showMain();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Grabbing the window forces a paint, so every arrow draws its bevel at least once.
    QVERIFY(!form->grab().isNull());
    std::set<BevelWatch::Bevel> drawn;
    for (int number = 0; number < ruk::kEdgeButtons; ++number) {
        const QList<BevelWatch::Bevel> bevels = watch->bevels.value(form->edgeButton(number));
        QVERIFY2(!bevels.isEmpty(), qPrintable(QString::number(number)));
        for (const BevelWatch::Bevel &bevel : bevels)
            drawn.insert(bevel);
    }
    // A single distinct tuple across all draws means that every arrow, in every draw, handed
    // Fusion the same palette key, state and size.
    QCOMPARE(int(drawn.size()), 1);
}

namespace {
// What a screen reader gets for a control.
QString spoken(QWidget *widget, QAccessible::Text text = QAccessible::Name)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(text) : QStringLiteral("<none>");
}
} // namespace

void TestMainWindow::screenReadersTellControlsApart()
{
    MainWindow *form = showMain();
    QSet<QString> names;
    for (int number = 0; number < ruk::kEdgeButtons; ++number) {
        const QString name = spoken(form->edgeButton(number));
        QVERIFY2(name.startsWith(QStringLiteral("Obrátit ")), qPrintable(name));
        names.insert(name);
    }
    // Buttons that invert the same diagonal from its two ends still differ.
    QCOMPARE(names.size(), ruk::kEdgeButtons);
    const std::pair<int, QString> examples[] = {
        {1, QStringLiteral("Obrátit řádek 1")},
        {15, QStringLiteral("Obrátit sloupec 6")},
        {0, QStringLiteral("Obrátit úhlopříčku z levého horního rohu")},
        {30, QStringLiteral("Obrátit úhlopříčku z pravého dolního rohu")},
        {31, QStringLiteral("Obrátit úhlopříčku z levého dolního rohu")},
        {33, QStringLiteral("Obrátit úhlopříčku od sloupce 1, řádku 9 vlevo nahoru")},
    };
    for (const auto &[button, name] : examples)
        QCOMPARE(spoken(form->edgeButton(button)), name);

    // Captioned controls are read by what they show at the time; counts say what they count.
    click(form->edgeButton(15));
    timers().advance(2);
    // After the move, the cell's spoken name follows the text it shows at that moment.
    QCOMPARE(spoken(form->cell(46)), form->cell(46)->text());
    QCOMPARE(spoken(form->cell(46), QAccessible::Description),
             QStringLiteral("Pole ve sloupci 6, řádku 1"));
    // The X count label is read as a fixed prefix followed by the count it currently shows.
    QCOMPARE(spoken(form->xCountLabel()), QStringLiteral("Počet X: ") + counts(form).at(0));
    QWidget *newGame = form->newGameButton();
    QCOMPARE(spoken(newGame), QStringLiteral("Nová hra"));
    QCOMPARE(spoken(newGame, QAccessible::Description),
             QStringLiteral("Zeptá se, zda ukončit rozehranou hru a začít novou."));
}

void TestMainWindow::clickingACellDoesNothing()
{
    MainWindow *form = showMain();
    timers().advance(1);
    click(form->cell(41));
    timers().advance(1);
    // Clicking a cell leaves the board equal to the start position, and the counts equal the start
    // counts.
    QCOMPARE(form->board(), ruk::Board());
    QCOMPARE(counts(form), (QStringList{"42", "39", "3"}));
}

void TestMainWindow::inputsReachTheGame_data()
{
    QTest::addColumn<QString>("handler");
    QTest::newRow("edge button") << "edge button";
    QTest::newRow("bonus button") << "bonus button";
    QTest::newRow("hidden inverter") << "hidden inverter";
    QTest::newRow("load") << "load";
    QTest::newRow("new game") << "new game";
}

// Each input goes to the game; the count timers, asleep while nothing
// changes, wake for it and show the new counts a millisecond later.
void TestMainWindow::inputsReachTheGame()
{
    QFETCH(QString, handler);
    QTemporaryDir dir;
    const QString startDir = QDir::currentPath();
    // The test works in a temporary current directory, so Pozice.sav is written there and the load
    // dialog reads that copy.
    QVERIFY(QDir::setCurrent(dir.path()));
    QStringList saved;
    // Every cell whose number is not a multiple of 3 is X, giving 54 X among 81 cells, which the
    // load branch checks later.
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        saved << (cell % 3 ? ruk::kMarkX : ruk::kMarkO);
    QCOMPARE(ruk::saveGame(QStringLiteral("Pozice.sav"), saved), ruk::SaveStatus::Saved);

    MainWindow *main = showMain();
    click(main->edgeButton(7));
    // A move followed by 50 ms gives the count timers time to settle and fall asleep before their
    // ticks are counted.
    timers().advance(50);
    int idleTicks = 0;
    for (platform::Timer *timer : {main->xCountTimer(), main->countFollowTimer()})
        connect(timer, &platform::Timer::tick, [&idleTicks] { ++idleTicks; });
    timers().advance(500);
    // With nothing changing, neither count timer may tick during 500 ms.
    QCOMPARE(idleTicks, 0);
    const QStringList before = counts(main);

    if (handler == QLatin1String("edge button")) {
        click(main->edgeButton(15));
    } else if (handler == QLatin1String("bonus button")) {
        showBonusNow(main->game(), Bonus::InvertFirstHalf);
        click(main->bonusButton(Bonus::InvertFirstHalf));
        QVERIFY(!main->game().bonusShown(Bonus::InvertFirstHalf));
    } else if (handler == QLatin1String("hidden inverter")) {
        click(main->hiddenInverter());
    } else if (handler == QLatin1String("load")) {
        click(main->loadButton());
        click(find<ruk::LoadDialog>()->okButton());
    } else {
        click(show<ruk::NewGameQuestion>()->yesButton());
    }
    // The main window is fetched again because a new game may replace it; a changed pointer is how
    // newGame is detected.
    MainWindow *form = mainWindow();
    const bool newGame = form != main;
    // Right after the input the labels still show what they showed before, or the designed
    // captions for a new window; they change only on the next tick.
    QCOMPARE(counts(form), (newGame ? QStringList{"1", "0", "0"} : before));
    if (handler == QLatin1String("load"))
        QCOMPARE(form->board().xCount(), 54);
    int ticks = 0;
    for (platform::Timer *timer : {form->xCountTimer(), form->countFollowTimer()})
        connect(timer, &platform::Timer::tick, [&ticks] { ++ticks; });
    timers().advance(1);
    // One millisecond later each of the two timers has ticked exactly once, and the counts have
    // changed.
    QCOMPARE(ticks, 2);
    QVERIFY(counts(form) != before);
    QVERIFY(form->game().countsCurrent());
    // A few quiet ticks later they sleep again.
    timers().advance(10);
    const int settled = ticks;
    timers().advance(1000);
    // After 10 ms the timers have gone back to sleep, so a further 1000 ms adds no ticks.
    QCOMPARE(ticks, settled);
    // Restores the previous current directory before the QTemporaryDir is removed when it goes out
    // of scope.
    QVERIFY(QDir::setCurrent(startDir));
}

// Whatever the game reports, the window shows: cells, counts, letter colour,
// bonus buttons and the background.
void TestMainWindow::rendersWhatTheGameReports()
{
    MainWindow *form = showMain();
    ruk::Game &game = form->game();
    QWidget *background = form->background();
    const QPoint backgroundPlace = background->pos();
    // Compares every displayed item with the game's own state; step names the stage in the failure
    // messages.
    const auto check = [&](const char *step) {
        for (int cell = 1; cell <= ruk::kCells; ++cell) {
            QVERIFY2(form->cell(cell)->text() == game.board().mark(cell),
                     qPrintable(QStringLiteral("%1: cell %2").arg(step).arg(cell)));
            QVERIFY2(letterColour(form->cell(cell)).rgba() == game.letterColour(), step);
        }
        QCOMPARE(counts(form), (QStringList{ruk::numberText(game.xCount()),
                                            ruk::numberText(game.oCount()),
                                            ruk::numberText(game.score())}));
        QCOMPARE(form->runningXCountLabel()->text(), ruk::numberText(game.runningXCount()));
        for (const ruk::BonusRule &rule : ruk::bonusRules())
            QVERIFY2(form->bonusButton(rule.bonus)->isVisibleTo(form)
                         == game.bonusShown(rule.bonus),
                     qPrintable(QStringLiteral("%1: bonus %2").arg(step).arg(ruk::bonusIndex(rule.bonus))));
        QCOMPARE(background->pos(), backgroundPlace);
        QCOMPARE(background->isHidden(), game.backgroundTaken());
    };
    check("start");
    // The game is driven directly, not through the widgets, so each check shows the window
    // following what the game reports.
    game.clickEdgeButton(15);
    check("edge button");
    game.tickXCount();
    check("X count tick");
    game.tickCountFollow();
    check("count follow tick");
    for (ruk::Bonus bonus : {Bonus::InvertBoard, Bonus::RedLetters, Bonus::MagentaLetters,
                             Bonus::RemoveBackground})
        showBonusNow(game, bonus);
    check("bonuses shown");
    game.clickBonus(Bonus::RedLetters);
    game.clickBonus(Bonus::InvertBoard);
    check("colour and inverting bonus");
    game.clickBonus(Bonus::RemoveBackground);
    game.clickHiddenInverter();
    check("picture bonus, hidden inverter");
    ruk::Board loaded = boardWithXCount(19);
    // A lowercase x is a mark the window must show as-is, as checked after the load.
    loaded.setMark(81, QStringLiteral("x"));
    game.load(loaded);
    timers().advance(1);
    check("load, then the timers");
    QCOMPARE(form->cell(81)->text(), QStringLiteral("x"));
    // boardWithXCount(19) gives a board whose X count label reads 19 after one timer step.
    QCOMPARE(form->xCountLabel()->text(), QStringLiteral("19"));
}

void TestMainWindow::numberTexts()
{
    QCOMPARE(ruk::numberText(0), QStringLiteral("0"));
    QCOMPARE(ruk::numberText(42), QStringLiteral("42"));
    QCOMPARE(ruk::numberText(-3), QStringLiteral("-3"));
}

void TestMainWindow::tooltips()
{
    MainWindow *form = showMain();
    const QString konec = form->quitButton()->toolTip();
    QCOMPARE(konec, QStringLiteral("N") + QString(14, QChar(0xE9)));
    QCOMPARE(form->newGameButton()->toolTip(),
             QStringLiteral("Chcete li začít hrát znovu, klikněte zde."));
    QCOMPARE(form->saveButton()->toolTip(),
             QStringLiteral("Chcete li uložit rozehranou hru, klikněte sem."));
    // The load button has no tooltip at all.
    QVERIFY(form->loadButton()->toolTip().isEmpty());
}

void TestMainWindow::creditLineBlinks()
{
    MainWindow *form = showMain();
    QLabel *credit = form->creditLabel();
    QCOMPARE(credit->text(), MainWindow::creditLine());
    timers().advance(999);
    // The credit line changes on the 1000 ms mark: the full text at 999 ms, a single space at 1000
    // ms, and the full text again at 2000 ms.
    QCOMPARE(credit->text(), MainWindow::creditLine());
    timers().advance(1);
    QCOMPARE(credit->text(), QStringLiteral(" "));
    timers().advance(1000);
    QCOMPARE(credit->text(), MainWindow::creditLine());
}

// With Prémie showing and the counts standing still, nothing any timer reads
// changes: only the credit line's blink may wake the game.
void TestMainWindow::idleWithABonusShowingWakesOnlyToBlink()
{
    MainWindow *form = showMain();
    form->game().load(boardWithXCount(19));
    // Every trigger, the slowest at a minute, runs its first tick and two quiet ones.
    timers().advance(200000);
    QVERIFY(form->game().bonusShown(Bonus::InvertBoard));
    QStringList ticked;
    // Watches every platform::Timer child; in the next 10 s only the blink timer may tick, ten
    // times, which is once every 1000 ms.
    for (platform::Timer *timer : form->findChildren<platform::Timer *>())
        connect(timer, &platform::Timer::tick, [&ticked, timer] { ticked << timer->objectName(); });
    timers().advance(10000);
    QCOMPARE(ticked, QStringList(10, form->blinkTimer()->objectName()));
}

void TestMainWindow::windowButtonsOpenOneInstance()
{
    MainWindow *form = showMain();
    click(form->newGameButton());
    platform::Form *question = find<ruk::NewGameQuestion>();
    QVERIFY(question);
    // A second click reuses the open question: the registry returns the same form, and only one
    // top level carries that name.
    click(form->newGameButton());
    QCOMPARE(windows().find(ruk::NewGameQuestion::windowName), question);
    int topLevels = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        topLevels += widget->objectName() == ruk::NewGameQuestion::windowName ? 1 : 0;
    QCOMPARE(topLevels, 1);
    click(form->launcherButton());
    QVERIFY(find<ruk::LauncherWindow>());
    click(form->musicButton());
    platform::Form *music = find<ruk::MusicWindow>();
    QVERIFY(music);
    click(form->musicButton());
    QCOMPARE(windows().find(ruk::MusicWindow::windowName), music);
    // The main window stays usable while the question is open.
    click(form->edgeButton(27));
    // With the question still open, the main window takes clicks: button 27 flips cell 81 to O.
    QCOMPARE(form->cell(81)->text(), QStringLiteral("O"));
}

namespace {
// The tooltip a player gets pointing at a spot of the window, whatever control lies on top there.
QString toolTipAt(MainWindow *form, QPoint spot)
{
    // A tooltip told to hide lingers a moment, still showing its text.
    QToolTip::hideText();
    // If the earlier tooltip never goes away, a marker string is returned so the comparison fails
    // with a readable value.
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }))
        return QStringLiteral("(a tooltip that does not go)");
    QWidget *under = form->childAt(spot);
    if (!under)
        return {};
    // Sends the child under the spot a ToolTip help event with local and global positions, as
    // hovering would, and returns whatever tooltip text that brings up.
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(form, spot), form->mapToGlobal(spot));
    QApplication::sendEvent(under, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
} // namespace

void TestMainWindow::bestScoreTooltipFollowsALoad()
{
    QTemporaryDir dir;
    const QString startDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    QStringList saved;
    ruk::Board loaded;
    for (int cell = 1; cell <= ruk::kCells; ++cell) {
        // Every fourth cell is X and the rest are O, giving 20 X among 81 cells; loaded mirrors
        // the saved file mark for mark.
        saved << (cell % 4 ? ruk::kMarkO : ruk::kMarkX);
        loaded.setMark(cell, saved.last());
    }
    QCOMPARE(ruk::saveGame(QStringLiteral("Pozice.sav"), saved), ruk::SaveStatus::Saved);
    const int loadedBest = ruk::bestScore(loaded).score;
    // The loaded board's best score must differ from the start's 53, or a tooltip that ignores the
    // load would still pass.
    QVERIFY(loadedBest != 53);

    MainWindow *form = showMain();
    timers().advance(1);
    QLabel *score = form->scoreLabel();
    // The score label's rectangle, in window coordinates.
    const QRect digits(score->mapTo(form, QPoint(0, 0)), score->size());
    // The O count lies over the left end of the digits and the legend over their top; the
    // tooltip shows there all the same.
    const QPoint spots[] = {digits.topLeft() + QPoint(2, 2), QPoint(digits.center().x(), digits.top() + 2),
                            digits.center(), digits.bottomRight() - QPoint(2, 2)};
    // These two spots are covered by other labels, yet they must still bring up the score tooltip.
    QCOMPARE(form->childAt(spots[0]), form->oCountLabel());
    QCOMPARE(form->childAt(spots[1]), form->scoreCaptionLabel());
    for (const QPoint &spot : spots)
        QCOMPARE(toolTipAt(form, spot), QStringLiteral("Nejvyšší dosažitelné skóre: 53"));
    // Pointing at the legend above the digits shows nothing.
    QCOMPARE(toolTipAt(form, QPoint(digits.center().x(), digits.top() - 4)), QString());
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(score);
    QCOMPARE(face->text(QAccessible::Description),
             QStringLiteral("Počet X mínus počet O, nejméně však 1. Nejvyšší dosažitelné skóre: 53."));

    click(form->loadButton());
    click(find<ruk::LoadDialog>()->okButton());
    QCOMPARE(form->board(), loaded);
    const QString expected = QStringLiteral("Nejvyšší dosažitelné skóre: %1").arg(loadedBest);
    for (const QPoint &spot : spots)
        QCOMPARE(toolTipAt(form, spot), expected);
    // The accessible description ends with the same sentence as the tooltip, followed by a full
    // stop.
    QVERIFY(face->text(QAccessible::Description).endsWith(expected + QLatin1Char('.')));
    // Hides the tooltip so it cannot linger into the next test.
    QToolTip::hideText();
    QVERIFY(QDir::setCurrent(startDir));
}

// Ctrl+H, press the button it shows, Ctrl+H, ...: the presses reach the best score, each hint
// blinking for about a second, and the last hint says the score is the best.
void TestMainWindow::hintsLeadToTheBestScore()
{
    MainWindow *form = showMain();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form))
        QSKIP("this platform does not activate windows");
    timers().advance(1);
    const ruk::BestScore best = ruk::bestScore(form->board());
    platform::BlinkingRing *ring = form->hintRing();
    auto *announcer = form->findChild<platform::Announcer *>();
    QVERIFY(announcer);
    QList<int> pressed;
    // One hint more than there are presses is allowed: each earlier hint points at an arrow to
    // press, and the last one points at the score label and breaks out.
    for (int hint = 0; hint <= int(best.presses.size()); ++hint) {
        QTest::keyClick(form->focusWidget(), Qt::Key_H, Qt::ControlModifier);
        QVERIFY(ring->isVisible());
        QVERIFY(ring->isBlinking());
        if (ring->target() == form->scoreLabel())
            break;
        QWidget *focused = form->focusWidget();
        QCOMPARE(ring->target(), focused);
        int number = 0;
        // Finds the focused widget among the arrows; a number equal to kEdgeButtons means the hint
        // landed on something that is not an arrow.
        while (number < ruk::kEdgeButtons && form->edgeButton(number) != focused)
            ++number;
        QVERIFY2(number < ruk::kEdgeButtons, qPrintable(focused->objectName()));
        QCOMPARE(announcer->accessibleName(), QStringLiteral("Nápověda: %1.").arg(focused->accessibleName()));
        pressed.append(number);
        QTest::keyClick(focused, Qt::Key_Space);
        // After the Space press, 1 ms lets the counts follow before the next hint is asked for.
        timers().advance(1);
    }
    QCOMPARE(ring->target(), form->scoreLabel());
    QCOMPARE(announcer->accessibleName(), QStringLiteral("Skóre už je nejvyšší dosažitelné."));
    QCOMPARE(pressed.size(), int(best.presses.size()));
    QCOMPARE(form->board().xCount(), best.xCount);
    QCOMPARE(form->scoreLabel()->text(), QString::number(best.score));
    // The sign goes after about a second.
    timers().advance(platform::BlinkingRing::kBlinks * platform::BlinkingRing::kBlinkMs + 1);
    QVERIFY(!ring->isVisible());
    QVERIFY(!ring->isBlinking());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
