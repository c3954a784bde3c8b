// New-game and quit questions: design, keyboard, and what each answer does.
#include "gametest.h"

using namespace gametest;
using ruk::MainWindow;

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
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("anoTooltip");
    QTest::newRow("Form3") << "Form3" << QSize(164, 96) << QColor(Qt::yellow) << "Command1"
                           << "Ukončí aktuální hru a můžete začít znovu.";
    QTest::newRow("Konec") << "Konec" << QSize(164, 113) << QColor(Qt::green) << "Command2"
                           << QStringLiteral("Konec programu.       (N") + QString(91, QChar(0xE9)) + ")";
}

void TestQuestions::designs()
{
    QFETCH(QString, window);
    QFETCH(QString, anoTooltip);
    showMain();
    platform::Form *question = windows().show(window);
    QCOMPARE(question->windowTitle(), QStringLiteral("Dotaz:"));
    QTEST(question->size(), "size");
    QTEST(question->palette().color(QPalette::Window), "back");
    QCOMPARE(question->windowType(), Qt::Tool); // kept out of the task bar
    QVERIFY(!(question->windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(question->geometry().topLeft(), QPoint(352, 229));
    QTEST(question->focusWidget()->objectName(), "focused");
    QCOMPARE(question->button(QStringLiteral("Command1"))->text(), QStringLiteral("Ano"));
    QCOMPARE(question->button(QStringLiteral("Command2"))->text(), QStringLiteral("Ne"));
    QCOMPARE(question->button(QStringLiteral("Command2"))->toolTip(), QStringLiteral("Vrátí vás zpět."));
    QCOMPARE(question->control(QStringLiteral("Image1"))->size(), QSize(32, 32));
    QCOMPARE(question->control(QStringLiteral("Image1"))->toolTip(), QStringLiteral("Ikona"));
    QCOMPARE(question->control(QStringLiteral("Label1"))->toolTip(), QStringLiteral("Otázka"));
    QCOMPARE(question->button(QStringLiteral("Command1"))->toolTip(), anoTooltip);
    if (window == QStringLiteral("Konec"))
        QCOMPARE(anoTooltip.size(), 116);
}

void TestQuestions::newGameRestoresTheDesign()
{
    MainWindow *old = showMain();
    timers().advance(1);
    click(old->edgeButton(1));
    click(old->edgeButton(15));
    old->game().showBonus(44);
    click(old->bonusButton(44)); // red letters
    old->game().showBonus(49);
    click(old->bonusButton(49)); // background away
    old->game().showBonus(41);
    timers().advance(5);

    click(windows().show(QStringLiteral("Form3")), QStringLiteral("Command1"));
    QVERIFY(!windows().find(QStringLiteral("Form3")));
    MainWindow *fresh = mainWindow();
    QVERIFY(fresh && fresh != old);
    QVERIFY(fresh->isVisible());
    QCOMPARE(fresh->geometry().topLeft(), QPoint(147, 84));
    QCOMPARE(counts(fresh), (QStringList{"1", "0", "0"}));
    timers().advance(1);
    QCOMPARE(counts(fresh), (QStringList{"42", "39", "3"}));
    QCOMPARE(fresh->board(), ruk::Board());
    for (int cell = 1; cell <= ruk::kCells; ++cell)
        QCOMPARE(letterColour(fresh->cell(cell)), QColor(Qt::yellow));
    for (int number = 40; number <= 49; ++number)
        QVERIFY(!fresh->bonusButton(number)->isVisibleTo(fresh));
    QCOMPARE(fresh->background()->pos(), QPoint(-112, 0));
}

void TestQuestions::enterConfirmsNewGame()
{
    MainWindow *old = showMain();
    click(old->edgeButton(1));
    click(old->newGameButton());
    platform::Form *question = windows().find(QStringLiteral("Form3"));
    QTest::keyClick(question->focusWidget(), Qt::Key_Return);
    QVERIFY(mainWindow() != old);
    QCOMPARE(mainWindow()->board(), ruk::Board());
}

void TestQuestions::neChangesNothing()
{
    MainWindow *form = showMain();
    click(form->edgeButton(5));
    const ruk::Board before = form->board();
    click(windows().show(QStringLiteral("Form3")), QStringLiteral("Command2"));
    QVERIFY(!windows().find(QStringLiteral("Form3")));
    QCOMPARE(mainWindow(), form);
    QCOMPARE(form->board(), before);
}

void TestQuestions::oldWindowNeverTicksAgain()
{
    MainWindow *old = showMain();
    QPointer<platform::Timer> oldCount = old->xCountTimer();
    QVERIFY(oldCount);
    int oldTicks = 0;
    connect(oldCount, &platform::Timer::tick, [&oldTicks] { ++oldTicks; });
    timers().advance(3);
    QCOMPARE(oldTicks, 3);
    click(windows().show(QStringLiteral("Form3")), QStringLiteral("Command1"));
    timers().advance(1000);
    QCOMPARE(oldTicks, 3);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!oldCount); // destroyed together with its window
}

void TestQuestions::newGameLeavesQuitQuestionOpen()
{
    MainWindow *form = showMain();
    click(form->quitButton());
    platform::Form *quit = windows().find(QStringLiteral("Konec"));
    QVERIFY(quit);
    click(windows().show(QStringLiteral("Form3")), QStringLiteral("Command1"));
    QCOMPARE(windows().find(QStringLiteral("Konec")), quit);
    QVERIFY(quit->isVisible());
    QVERIFY(endRequests().isEmpty());
}

void TestQuestions::enterOnQuitChoosesNe()
{
    MainWindow *form = showMain();
    // Focus starts on "Konec", so Enter opens the quit question.
    QTest::keyClick(form->focusWidget(), Qt::Key_Return);
    platform::Form *quit = windows().find(QStringLiteral("Konec"));
    QVERIFY(quit);
    QTest::keyClick(quit->focusWidget(), Qt::Key_Return);
    QVERIFY(!windows().find(QStringLiteral("Konec")));
    QVERIFY(endRequests().isEmpty());
    QCOMPARE(mainWindow(), form);
}

void TestQuestions::anoOnQuitEndsTheProgram()
{
    MainWindow *form = showMain();
    windows().show(QStringLiteral("Form3"));
    click(windows().show(QStringLiteral("Konec")), QStringLiteral("Command1"));
    QCOMPARE(endRequests(), QList<int>{0});
    QVERIFY(!form->isVisible());
    QVERIFY(!windows().find(QStringLiteral("Form3"))->isVisible());
    // Nothing of the game ticks once the end is asked for.
    const QString shown = form->xCountLabel()->text();
    timers().advance(10);
    QCOMPARE(form->xCountLabel()->text(), shown);
}

QTEST_MAIN(TestQuestions)
#include "tst_questions.moc"
