// New-game and quit questions: design, keyboard, and what each answer does.
#include "gametest.h"

using namespace gametest;
using ruk::MainWindow;
using ruk::Bonus;

class TestQuestions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void cleanup() { tearDownWindows(); }

    void designs_data();
    void designs();
    void newGameRestoresTheDesign();
    void enterConfirmsNewGame();
    void neChangesNothing();
    void oldWindowNeverTicksAgain();
    void newGameLeavesQuitQuestionOpen();
    void enterOnQuitChoosesNe();
    void anoOnQuitEndsTheProgram();
};

void TestQuestions::designs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("back");
    QTest::addColumn<bool>("noFocused");
    QTest::addColumn<QString>("anoTooltip");
    // Besides size and colour, the two rows differ in which button gets focus first and in the Ano
    // tooltip.
    QTest::newRow("new game") << ruk::NewGameQuestion::windowName << QSize(164, 96) << QColor(Qt::yellow) << false
                           << "Ukončí aktuální hru a můžete začít znovu.";
    QTest::newRow("quit") << ruk::QuitQuestion::windowName << QSize(164, 113) << QColor(Qt::green) << true
                           << QStringLiteral("Konec programu.       (N") + QString(91, QChar(0xE9)) + ")";
}

void TestQuestions::designs()
{
    QFETCH(QString, window);
    QFETCH(QString, anoTooltip);
    showMain();
    // Both windows share the ruk::Question base, so one body checks both through the same
    // accessors.
    auto *question = qobject_cast<ruk::Question *>(windows().show(window));
    QCOMPARE(question->windowTitle(), QStringLiteral("Dotaz:"));
    QTEST(question->size(), "size");
    QTEST(question->palette().color(QPalette::Window), "back");
    QCOMPARE(question->windowType(), Qt::Tool); // kept out of the task bar
    QVERIFY(!(question->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(question->geometry().topLeft(), QPoint(352, 229));
    QFETCH(bool, noFocused);
    // The new-game question starts on Ano and the quit question starts on Ne. That is why Enter
    // confirms one and declines the other in the tests below.
    QCOMPARE(question->focusWidget(), noFocused ? question->noButton() : question->yesButton());
    QCOMPARE(question->yesButton()->text(), QStringLiteral("Ano"));
    QCOMPARE(question->noButton()->text(), QStringLiteral("Ne"));
    QCOMPARE(question->noButton()->toolTip(), QStringLiteral("Vrátí vás zpět."));
    QCOMPARE(question->icon()->size(), QSize(32, 32));
    QCOMPARE(question->icon()->toolTip(), QStringLiteral("Ikona"));
    QCOMPARE(question->questionLabel()->toolTip(), QStringLiteral("Otázka"));
    QCOMPARE(question->yesButton()->toolTip(), anoTooltip);
    if (window == ruk::QuitQuestion::windowName)
        QCOMPARE(anoTooltip.size(), 116);
}

void TestQuestions::newGameRestoresTheDesign()
{
    MainWindow *old = showMain();
    // Changes the old game first: clicks two edges, uses two bonuses, leaves a third shown and
    // lets time pass. The checks that follow then show a reset, not leftovers.
    timers().advance(1);
    click(old->edgeButton(1));
    click(old->edgeButton(15));
    showBonusNow(old->game(), Bonus::RedLetters);
    click(old->bonusButton(Bonus::RedLetters));
    showBonusNow(old->game(), Bonus::RemoveBackground);
    click(old->bonusButton(Bonus::RemoveBackground));
    showBonusNow(old->game(), Bonus::InvertFirstHalf);
    timers().advance(5);

    click(show<ruk::NewGameQuestion>()->yesButton());
    QVERIFY(!windows().find(ruk::NewGameQuestion::windowName));
    MainWindow *fresh = mainWindow();
    QVERIFY(fresh && fresh != old);
    QVERIFY(fresh->isVisible());
    QCOMPARE(fresh->geometry().topLeft(), QPoint(147, 84));
    // The new window's counts differ before and after its first tick, so it starts its own
    // counting instead of carrying the old game's values.
    QCOMPARE(counts(fresh), (QStringList{"1", "0", "0"}));
    timers().advance(1);
    QCOMPARE(counts(fresh), (QStringList{"42", "39", "3"}));
    // The new board equals a default-constructed Board. Every cell is back to yellow and no bonus
    // button is visible.
    QCOMPARE(fresh->board(), ruk::Board());
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        QCOMPARE(letterColour(fresh->cell(cell)), QColor(Qt::yellow));
    for (const ruk::BonusRule &rule : ruk::bonusRules())
        QVERIFY(!fresh->bonusButton(rule.bonus)->isVisibleTo(fresh));
    QCOMPARE(fresh->background()->pos(), QPoint(-112, 0));
}

void TestQuestions::enterConfirmsNewGame()
{
    MainWindow *old = showMain();
    click(old->edgeButton(1));
    click(old->newGameButton());
    platform::Form *question = windows().find(ruk::NewGameQuestion::windowName);
    // Focus is on Ano here, so Return alone confirms and replaces the main window.
    QTest::keyClick(question->focusWidget(), Qt::Key_Return);
    QVERIFY(mainWindow() != old);
    QCOMPARE(mainWindow()->board(), ruk::Board());
}

void TestQuestions::neChangesNothing()
{
    MainWindow *form = showMain();
    click(form->edgeButton(5));
    const ruk::Board before = form->board();
    click(show<ruk::NewGameQuestion>()->noButton());
    QVERIFY(!windows().find(ruk::NewGameQuestion::windowName));
    QCOMPARE(mainWindow(), form);
    QCOMPARE(form->board(), before);
}

void TestQuestions::oldWindowNeverTicksAgain()
{
    MainWindow *old = showMain();
    // QPointer turns null when the timer is destroyed, which the last check relies on.
    QPointer<platform::Timer> oldCount = old->xCountTimer();
    QVERIFY(oldCount);
    int oldTicks = 0;
    connect(oldCount, &platform::Timer::tick, [&oldTicks] { ++oldTicks; });
    timers().advance(3);
    QCOMPARE(oldTicks, 3);
    click(show<ruk::NewGameQuestion>()->yesButton());
    // After Ano, the old timer gets no ticks even over 1000 steps, before its window is even
    // deleted.
    timers().advance(1000);
    QCOMPARE(oldTicks, 3);
    // Deletion is deferred; flushing it here is what destroys the old window and its timer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldCount); // destroyed together with its window
}

void TestQuestions::newGameLeavesQuitQuestionOpen()
{
    MainWindow *form = showMain();
    click(form->quitButton());
    platform::Form *quit = windows().find(ruk::QuitQuestion::windowName);
    QVERIFY(quit);
    click(show<ruk::NewGameQuestion>()->yesButton());
    // Starting a new game leaves the already open quit question as the same object, still visible,
    // and asks for no end.
    QCOMPARE(windows().find(ruk::QuitQuestion::windowName), quit);
    QVERIFY(quit->isVisible());
    QVERIFY(endRequests().isEmpty());
}

void TestQuestions::enterOnQuitChoosesNe()
{
    MainWindow *form = showMain();
    // Focus starts on "Konec", so Enter opens the quit question.
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    platform::Form *quit = windows().find(ruk::QuitQuestion::windowName);
    QVERIFY(quit);
    // Focus is on Ne in the quit question, so Return declines, closes the question and keeps the
    // same main window.
    QTest::keyClick(quit->focusWidget(), Qt::Key_Return);
    QVERIFY(!windows().find(ruk::QuitQuestion::windowName));
    QVERIFY(endRequests().isEmpty());
    QCOMPARE(mainWindow(), form);
}

void TestQuestions::anoOnQuitEndsTheProgram()
{
    MainWindow *form = showMain();
    windows().show(ruk::NewGameQuestion::windowName);
    click(show<ruk::QuitQuestion>()->yesButton());
    // Exactly one end request is made, with the value 0.
    QCOMPARE(endRequests(), QList<int>{0});
    QVERIFY(!form->isVisible());
    // Ano hides the main window and also the new-game question opened before it.
    QVERIFY(!windows().find(ruk::NewGameQuestion::windowName)->isVisible());
    // Nothing of the game ticks once the end is asked for.
    const QString shown = form->xCountLabel()->text();
    timers().advance(10);
    QCOMPARE(form->xCountLabel()->text(), shown);
}

QTEST_MAIN(TestQuestions)
#include "tst_questions.moc"
