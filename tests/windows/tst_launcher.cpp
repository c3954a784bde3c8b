// Program launcher: its buttons, the command lines they start, and a failure that changes nothing.
#include "gametest.h"
#include "platform/programs.h"
#include "windows/launcherwindow.h"

#include <QPlainTextEdit>

using namespace gametest;
using ruk::LauncherWindow;

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpGame();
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
    QStringList m_started;
    QStringList m_installed;
};

void TestLauncher::design()
{
    showMain();
    platform::Form *launcher = windows().show(ruk::LauncherWindow::windowName);
    QCOMPARE(launcher->windowTitle(), QStringLiteral("Kolbar"));
    QCOMPARE(launcher->geometry(), platform::twipsRect(4350, 1575, 2265, 6030));
    QCOMPARE(launcher->windowType(), Qt::Tool); // kept out of the task bar
    QVERIFY(!(launcher->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    QCOMPARE(launcher->palette().color(QPalette::Window), QColor(Qt::yellow));

    QLabel *title = launcher->label(QStringLiteral("Label1"));
    QCOMPARE(title->text(), QStringLiteral("Spustit:"));
    QCOMPARE(letterColour(title), QColor(Qt::white));
    QCOMPARE(title->font().pixelSize(), 16);

    auto *text = launcher->controlAs<QPlainTextEdit>(QStringLiteral("Text1"));
    QCOMPARE(text->geometry(), platform::twipsRect(120, 4320, 2055, 1695));
    QString shown = LauncherWindow::introText();
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QCOMPARE(text->toPlainText(), shown);
    QCOMPARE(text->toPlainText().split('\n').at(5), QString(38, QLatin1Char(' ')));

    QCOMPARE(launcher->button(QStringLiteral("Command8"))->geometry(), platform::twipsRect(120, 3840, 2055, 375));
    QCOMPARE(launcher->focusWidget()->objectName(), QStringLiteral("Command13"));
    // Keyboard order runs down the window.
    QStringList order;
    QWidget *widget = launcher->focusWidget();
    for (int step = 0; step < 15; ++step, widget = widget->nextInFocusChain())
        order.append(widget->objectName());
    QCOMPARE(order.first(), QStringLiteral("Command13"));
    QCOMPARE(order.mid(12, 3), (QStringList{"Command10", "Command8", "Text1"}));
}

void TestLauncher::buttons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("commandLine");
    QTest::newRow("help") << "Command13" << "Prohlížeč nápovědy" << 600 << "winhelp";
    QTest::newRow("notepad") << "Command1" << "Poznámkový blok" << 840 << "Notepad";
    QTest::newRow("paint") << "Command2" << "Malování" << 1080 << "Pbrush";
    QTest::newRow("wordpad") << "Command3" << "Wordpad" << 1320 << "Write";
    QTest::newRow("character map") << "Command4" << "Mapa znaků" << 1560 << "CHarmap";
    QTest::newRow("file manager") << "Command14" << "Správce souborů" << 1800 << "winfile";
    QTest::newRow("program manager") << "Command15" << "Správce programů" << 2040 << "Progman";
    QTest::newRow("explorer") << "Command5" << "Průzkumník" << 2280 << "Explorer";
    QTest::newRow("packager") << "Command7" << "Balíkovač objektů" << 2520 << "Packager";
    QTest::newRow("registry editor") << "Command11" << "Editor registru" << 2760 << "regedit";
    QTest::newRow("hearts") << "Command6" << "Hru Srdce" << 3000 << "MSHEArTs";
    QTest::newRow("solitaire") << "Command9" << "Hru Solitér" << 3240 << "Sol";
    QTest::newRow("minesweeper") << "Command10" << "Hru Hledání min" << 3480 << "winmine";
}

void TestLauncher::buttons()
{
    QFETCH(QString, button);
    QFETCH(int, top);
    QFETCH(QString, commandLine);
    QCOMPARE(LauncherWindow::programButtons().size(), 13u);
    showMain();
    platform::Form *launcher = windows().show(ruk::LauncherWindow::windowName);
    QPushButton *pushButton = launcher->button(button);
    QVERIFY(pushButton);
    QTEST(pushButton->text(), "caption");
    QCOMPARE(pushButton->geometry(), platform::twipsRect(120, top, 2055, 255));
    m_installed = QStringList{commandLine};
    click(launcher, button);
    QCOMPARE(m_started, QStringList{commandLine});
    QCOMPARE(windows().find(ruk::LauncherWindow::windowName), launcher);
}

void TestLauncher::missingProgramChangesNothing()
{
    showMain();
    platform::Form *launcher = windows().show(ruk::LauncherWindow::windowName);
    const QImage before = launcher->grab().toImage();
    click(launcher, QStringLiteral("Command7")); // nothing is installed
    QCOMPARE(m_started, QStringList{"Packager"});
    QCOMPARE(windows().find(ruk::LauncherWindow::windowName), launcher);
    QVERIFY(launcher->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), 2); // no message, no new window
    // The other buttons still work.
    m_installed = QStringList{"Sol"};
    click(launcher, QStringLiteral("Command9"));
    QCOMPARE(m_started.last(), QStringLiteral("Sol"));
    QCOMPARE(launcher->grab().toImage(), before);
}

void TestLauncher::twoClicksStartTwo()
{
    showMain();
    platform::Form *launcher = windows().show(ruk::LauncherWindow::windowName);
    m_installed = QStringList{"winmine"};
    click(launcher, QStringLiteral("Command10"));
    click(launcher, QStringLiteral("Command10"));
    QCOMPARE(m_started, (QStringList{"winmine", "winmine"}));
}

void TestLauncher::zpetClosesAndEditsAreLost()
{
    showMain();
    platform::Form *launcher = windows().show(ruk::LauncherWindow::windowName);
    auto *text = launcher->controlAs<QPlainTextEdit>(QStringLiteral("Text1"));
    text->setFocus();
    QTest::keyClicks(text, QStringLiteral("moje poznamka"));
    click(launcher, QStringLiteral("Command8"));
    QVERIFY(!windows().find(ruk::LauncherWindow::windowName));
    QVERIFY(m_started.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    launcher = windows().show(ruk::LauncherWindow::windowName);
    QVERIFY(!launcher->controlAs<QPlainTextEdit>(QStringLiteral("Text1"))->toPlainText().contains(
        QStringLiteral("moje poznamka")));
}

QTEST_MAIN(TestLauncher)
#include "tst_launcher.moc"
