// Program launcher: its buttons, the command lines they start, and a failure that changes nothing.
#include "designnames.h"
#include "desktop/programs.h"
#include "gametest.h"
#include "windows/launcherwindow.h"

#include <QPlainTextEdit>

using namespace gametest;
using ruk::LauncherWindow;

// Every test here runs with a program starter that records each command line it is handed and
// reports success only for lines listed in m_installed; cleanup empties both lists after each test
// function and each data row, so every test begins with nothing started and nothing installed.
class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
        // The starter captures this, so it always reads the lists of the test that is running.
        // Returning false for a line that is not in m_installed is how a program that cannot be
        // found is simulated.
        platform::setProgramStarter([this](const QString &line) {
            m_started.append(line);
            return m_installed.contains(line);
        });
    }
    void cleanup()
    {
        tearDownWindows();
        m_started.clear();
        m_installed.clear();
    }

    void design();
    void buttons_data();
    void buttons();
    void missingProgramChangesNothing();
    void twoClicksStartTwo();
    void zpetClosesAndEditsAreLost();

private:
    // Each command line passed to the starter, in call order, including the ones that fail.
    QStringList m_started;
    // The lines the starter treats as started; while it is empty, every start fails.
    QStringList m_installed;
};

void TestLauncher::design()
{
    showMain();
    LauncherWindow *launcher = show<LauncherWindow>();
    QCOMPARE(launcher->windowTitle(), QStringLiteral("Kolbar"));
    QCOMPARE(launcher->geometry(), platform::twipsRect(4350, 1575, 2265, 6030));
    QCOMPARE(launcher->windowType(), Qt::Tool); // kept out of the task bar
    // Neither flag may be set, so the title bar offers neither a close button nor a system menu.
    QVERIFY(!(launcher->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(launcher->palette().color(QPalette::Window), QColor(Qt::yellow));

    QLabel *title = launcher->titleLabel();
    QCOMPARE(title->text(), QStringLiteral("Spustit:"));
    QCOMPARE(letterColour(title), QColor(Qt::white));
    QCOMPARE(title->font().pixelSize(), 16);

    QPlainTextEdit *text = launcher->introBox();
    QCOMPARE(text->geometry(), platform::twipsRect(120, 4320, 2055, 1695));
    QString shown = LauncherWindow::introText();
    // The box's plain text uses \n breaks, so any \r\n pairs in introText are turned into \n
    // before the two are compared.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(text->toPlainText(), shown);
    // The sixth line (index 5) must be exactly 38 spaces, so its blanks survive being shown in the
    // box.
    QCOMPARE(text->toPlainText().split('\n').at(5), QString(38, QLatin1Char(' ')));

    QCOMPARE(launcher->backButton()->geometry(), platform::twipsRect(120, 3840, 2055, 375));
    QCOMPARE(launcher->focusWidget(), launcher->programButton(0));
    // Keyboard order runs down the window.
    QStringList order;
    QWidget *widget = launcher->focusWidget();
    // Walks nextInFocusChain from the first program button for 15 steps: indices 0 to 12 are the
    // thirteen program buttons, 13 is the back button and 14 is the intro box, which is what
    // mid(12, 3) checks.
    for (int step = 0; step < 15; ++step, widget = widget->nextInFocusChain())
        order.append(widget->objectName());
    QCOMPARE(order.first(), launcher->programButton(0)->objectName());
    QCOMPARE(order.mid(12, 3), (QStringList{launcher->programButton(12)->objectName(),
                                          launcher->backButton()->objectName(),
                                          launcher->introBox()->objectName()}));
}

// Each row holds the index into programButtons, the object name, the caption, the top edge in
// twips and the command line. The tops step by 240 twips from 600, so row 12 is at 600 + 12 × 240
// = 3480.
void TestLauncher::buttons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("help") << 0 << designnames::kLauncherHelp << "Prohlížeč nápovědy" << 600 << "winhelp";
    QTest::newRow("notepad") << 1 << designnames::kLauncherNotepad << "Poznámkový blok" << 840 << "Notepad";
    QTest::newRow("paint") << 2 << designnames::kLauncherPaint << "Malování" << 1080 << "Pbrush";
    QTest::newRow("wordpad") << 3 << designnames::kLauncherWordpad << "Wordpad" << 1320 << "Write";
    QTest::newRow("character map") << 4 << designnames::kLauncherCharacterMap << "Mapa znaků" << 1560 << "CHarmap";
    QTest::newRow("file manager") << 5 << designnames::kLauncherFileManager << "Správce souborů" << 1800 << "winfile";
    QTest::newRow("program manager") << 6 << designnames::kLauncherProgramManager << "Správce programů" << 2040 << "Progman";
    QTest::newRow("explorer") << 7 << designnames::kLauncherExplorer << "Průzkumník" << 2280 << "Explorer";
    QTest::newRow("packager") << 8 << designnames::kLauncherPackager << "Balíkovač objektů" << 2520 << "Packager";
    QTest::newRow("registry editor") << 9 << designnames::kLauncherRegistryEditor << "Editor registru" << 2760 << "regedit";
    QTest::newRow("hearts") << 10 << designnames::kLauncherHearts << "Hru Srdce" << 3000 << "MSHEArTs";
    QTest::newRow("solitaire") << 11 << designnames::kLauncherSolitaire << "Hru Solitér" << 3240 << "Sol";
    QTest::newRow("minesweeper") << 12 << designnames::kLauncherMinesweeper << "Hru Hledání min" << 3480 << "winmine";
}

void TestLauncher::buttons()
{
    QFETCH(int, index);
    QFETCH(int, top);
    QFETCH(QString, commandLine);
    QCOMPARE(LauncherWindow::programButtons().size(), 13u);
    showMain();
    LauncherWindow *launcher = show<LauncherWindow>();
    QPushButton *pushButton = launcher->programButton(std::size_t(index));
    QVERIFY(pushButton);
    QTEST(pushButton->objectName(), "name");
    QTEST(pushButton->text(), "caption");
    QCOMPARE(pushButton->geometry(), platform::twipsRect(120, top, 2055, 255));
    // Only this row's line is installed, so the click counts as a successful start.
    m_installed = QStringList{commandLine};
    click(pushButton);
    QCOMPARE(m_started, QStringList{commandLine});
    // After a successful start the same launcher is still registered under its window name, so
    // starting a program does not close it.
    QCOMPARE(windows().find(ruk::LauncherWindow::windowName), launcher);
}

void TestLauncher::missingProgramChangesNothing()
{
    showMain();
    LauncherWindow *launcher = show<LauncherWindow>();
    const QImage before = launcher->grab().toImage();
    // m_installed is empty after cleanup, so the starter returns false, but it still records the
    // line.
    click(launcher->programButton(8)); // nothing is installed
    QCOMPARE(m_started, QStringList{"Packager"});
    QCOMPARE(windows().find(ruk::LauncherWindow::windowName), launcher);
    QVERIFY(launcher->isVisible());
    // The only top levels are the main window and the launcher; an error box or any other new
    // window would raise the count.
    QCOMPARE(QApplication::topLevelWidgets().size(), 2); // no message, no new window
    // The other buttons still work.
    m_installed = QStringList{"Sol"};
    click(launcher->programButton(11));
    QCOMPARE(m_started.last(), QStringLiteral("Sol"));
    // After a failed start and a successful one, the launcher looks pixel for pixel as it did
    // before either.
    QCOMPARE(launcher->grab().toImage(), before);
}

void TestLauncher::twoClicksStartTwo()
{
    showMain();
    LauncherWindow *launcher = show<LauncherWindow>();
    m_installed = QStringList{"winmine"};
    click(launcher->programButton(12));
    // The second click starts the program again rather than being ignored because it is already
    // running.
    click(launcher->programButton(12));
    QCOMPARE(m_started, (QStringList{"winmine", "winmine"}));
}

void TestLauncher::zpetClosesAndEditsAreLost()
{
    showMain();
    LauncherWindow *launcher = show<LauncherWindow>();
    QPlainTextEdit *text = launcher->introBox();
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("moje poznamka"));
    click(launcher->backButton());
    // The back button closes the launcher without starting anything: the registry no longer finds
    // the window.
    QVERIFY(!windows().find(ruk::LauncherWindow::windowName));
    QVERIFY(m_started.isEmpty());
    // Runs any pending deferred deletions before reopening, so a launcher that was queued for
    // deletion is gone and the next show gives a box without the typed text.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    launcher = show<LauncherWindow>();
    QVERIFY(!launcher->introBox()->toPlainText().contains(
        QStringLiteral("moje poznamka")));
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
