// What the desktop may ask of the game's windows: closing them, listing them in the task bar, restoring them from minimised.
#include "common/scratchdir.h"
#include "forms/windowframe.h"
#include "gametest.h"

#include <QLineEdit>
#include <QPointer>
#include <QWindow>

using namespace gametest;
using ruk::MainWindow;

// A click on the button that opens a window.
using Press = std::function<void()>;
Q_DECLARE_METATYPE(Press)

namespace {

// Names come out in the order of ruk::allWindowNames(), so two lists taken at different times
// compare equal only if the same windows are open.
QStringList openWindows()
{
    QStringList open;
    for (const QString &name : ruk::allWindowNames())
        if (windows().find(name))
            open << name;
    return open;
}

// Every window's row: a window without a task bar entry is also kept off pagers.
void addWindowRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inTaskbar");
    // Only these six names expect a task bar entry, and every other row expects false.
    const QStringList listed{MainWindow::windowName,        ruk::ClockWindow::windowName,
                             ruk::HelpWindow::windowName,   ruk::HistoryWindow::windowName,
                             ruk::SaveDialog::windowName,   ruk::LoadDialog::windowName};
    for (const QString &name : ruk::allWindowNames())
        QTest::newRow(qPrintable(name)) << name << listed.contains(name);
}

} // namespace

class TestWindowRequests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    // Each test row gets a fresh scratch directory; cleanup tears down the windows first and drops
    // the directory after them.
    void init() { m_dir = std::make_unique<testfiles::ScratchDirectory>(); }
    void cleanup()
    {
        tearDownWindows();
        m_dir.reset();
    }

    void closeRequestIsRefused_data() { addWindowRows(); }
    void closeRequestIsRefused();
    void taskbarEntries_data() { addWindowRows(); }
    void taskbarEntries();
    void showingRestoresMinimised_data();
    void showingRestoresMinimised();

private:
    std::unique_ptr<testfiles::ScratchDirectory> m_dir;
};

void TestWindowRequests::closeRequestIsRefused()
{
    QFETCH(QString, name);
    showMain();
    // QPointer becomes null if the form is deleted, so the checks after the close can tell a
    // destroyed window from one that was only hidden.
    QPointer<platform::Form> form = windows().show(name);
    QVERIFY(form);
    timers().advance(1);
    QStringList expected = openWindows();
    // The main window asks the quit question instead, as "Konec" does.
    if (name == MainWindow::windowName)
        expected << ruk::QuitQuestion::windowName;

    // The way a window manager's close (Alt+F4, a task bar's menu) arrives.
    QVERIFY(form->windowHandle());
    // QWindow::close() returns false when the close is refused. Flushing deferred deletes
    // afterwards makes any deleteLater the close queued take effect before the QPointer is
    // checked.
    QVERIFY(!form->windowHandle()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(form, "the window was destroyed");
    QCOMPARE(windows().find(name), form.data());
    QVERIFY(form->isVisible());
    QCOMPARE(openWindows(), expected);
    // Refusing the close must also leave endRequests() empty.
    QVERIFY(endRequests().isEmpty());
}

void TestWindowRequests::taskbarEntries()
{
    QFETCH(QString, name);
    QFETCH(bool, inTaskbar);
    showMain();
    platform::Form *form = windows().show(name);
    QVERIFY(form);
    QCOMPARE(form->designTable().inTaskbar, inTaskbar);
    const QList<QByteArray> skip{"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};
    // A window kept off the task bar must carry both skip states, in this order, and a listed
    // window must carry none.
    QCOMPARE(platform::netWmStatesFor(form->designTable()),
             inTaskbar ? QList<QByteArray>() : skip);
}

void TestWindowRequests::showingRestoresMinimised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Press>("press");
    // Turns a MainWindow button getter into a Press that shows the main window and clicks the
    // button only when the press runs, which is after the target window has been minimised.
    const auto onMain = [](QPushButton *(MainWindow::*button)() const) {
        return Press([button] { click((showMain()->*button)()); });
    };
    QTest::newRow("Hudba") << ruk::MusicWindow::windowName << onMain(&MainWindow::musicButton);
    QTest::newRow("Finish") << ruk::NameWindow::windowName << onMain(&MainWindow::finishButton);
    QTest::newRow("Kolbar") << ruk::LauncherWindow::windowName << onMain(&MainWindow::launcherButton);
    QTest::newRow("About") << ruk::AboutWindow::windowName << onMain(&MainWindow::aboutButton);
    QTest::newRow("Nová hra") << ruk::NewGameQuestion::windowName << onMain(&MainWindow::newGameButton);
    QTest::newRow("Konec") << ruk::QuitQuestion::windowName << onMain(&MainWindow::quitButton);
    QTest::newRow("Hodiny, in the task bar") << ruk::ClockWindow::windowName << onMain(&MainWindow::clockButton);
    // The others window is opened from the top five window's button, not from the main window.
    QTest::newRow("Ostatní") << ruk::OthersWindow::windowName
                             << Press([] { click(show<ruk::TopFiveWindow>()->othersButton()); });
    // "Zpět" in the help window shows the main window again.
    QTest::newRow("main window") << MainWindow::windowName
                                 << Press([] { click(show<ruk::HelpWindow>()->closeButton()); });
}

void TestWindowRequests::showingRestoresMinimised()
{
    QFETCH(QString, name);
    QFETCH(Press, press);
    showMain();
    platform::Form *form = windows().show(name);
    QVERIFY(form);
    // Typing a name here lets the test check afterwards that the restored window is the same
    // instance, because a new one would have an empty box.
    if (auto *nameWindow = qobject_cast<ruk::NameWindow *>(form))
        QTest::keyClicks(nameWindow->nameBox(), QStringLiteral("Pepa"));
    form->showMinimized();
    QVERIFY(form->isMinimized());

    press();

    // find() must return the very form that was minimised, not a replacement.
    QCOMPARE(windows().find(name), form);
    QVERIFY(!form->isMinimized());
    QVERIFY(form->isVisible());
    // Brought back as it was left, not made anew.
    if (auto *nameWindow = qobject_cast<ruk::NameWindow *>(form))
        QCOMPARE(nameWindow->nameBox()->text(), QStringLiteral("Pepa"));
}

QTEST_MAIN(TestWindowRequests)
#include "tst_windowrequests.moc"
