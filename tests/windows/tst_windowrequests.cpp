// What the desktop may ask of the game's windows: closing them, listing them in the task bar, restoring them from minimised.
#include "gametest.h"
#include "common/scratchdir.h"
#include "platform/windowframe.h"
#include "windows/windownames.h"

#include <QLineEdit>
#include <QPointer>
#include <QWindow>

using namespace gametest;
using ruk::MainWindow;
namespace window = ruk::window;

// A click on the button that opens a window.
using Press = std::function<void()>;
Q_DECLARE_METATYPE(Press)

namespace {

QStringList openWindows()
{
    QStringList open;
    for (const QString &name : window::all())
        if (windows().find(name))
            open << name;
    return open;
}

// Every window's row: a window without a task bar entry is also kept off pagers.
void addWindowRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("inTaskbar");
    const QStringList listed{MainWindow::windowName, window::Form5, window::FormHlp,
                             window::Form4,          window::Form2, window::oppen};
    for (const QString &name : window::all())
        QTest::newRow(qPrintable(name)) << name << listed.contains(name);
}

} // namespace

class TestWindowRequests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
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
    QPointer<platform::Form> form = windows().show(name);
    QVERIFY(form);
    timers().advance(1);
    QStringList expected = openWindows();
    // The main window asks the quit question instead, as "Konec" does.
    if (name == MainWindow::windowName)
        expected << window::Konec;

    // The way a window manager's close (Alt+F4, a task bar's menu) arrives.
    QVERIFY(form->windowHandle());
    QVERIFY(!form->windowHandle()->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY2(form, "the window was destroyed");
    QCOMPARE(windows().find(name), form.data());
    QVERIFY(form->isVisible());
    QCOMPARE(openWindows(), expected);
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
    QCOMPARE(platform::netWmStatesFor(form->designTable()),
             inTaskbar ? QList<QByteArray>() : skip);
}

void TestWindowRequests::showingRestoresMinimised_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Press>("press");
    const auto onMain = [](QPushButton *(MainWindow::*button)() const) {
        return Press([button] { click((showMain()->*button)()); });
    };
    const auto on = [](const QString &opener, const char *button) {
        return Press([opener, button] { click(windows().show(opener), QString::fromLatin1(button)); });
    };
    QTest::newRow("Hudba") << window::Form8 << onMain(&MainWindow::musicButton);
    QTest::newRow("Finish") << window::Form9 << onMain(&MainWindow::finishButton);
    QTest::newRow("Kolbar") << window::Form7 << onMain(&MainWindow::launcherButton);
    QTest::newRow("About") << window::frmAbout << onMain(&MainWindow::aboutButton);
    QTest::newRow("Nová hra") << window::Form3 << onMain(&MainWindow::newGameButton);
    QTest::newRow("Konec") << window::Konec << onMain(&MainWindow::quitButton);
    QTest::newRow("Hodiny, in the task bar") << window::Form5 << onMain(&MainWindow::clockButton);
    QTest::newRow("Ostatní") << window::Form11 << on(window::Form10, "Command1");
    // "Zpět" in the help window shows the main window again.
    QTest::newRow("main window") << MainWindow::windowName << on(window::FormHlp, "Command1");
}

void TestWindowRequests::showingRestoresMinimised()
{
    QFETCH(QString, name);
    QFETCH(Press, press);
    showMain();
    platform::Form *form = windows().show(name);
    QVERIFY(form);
    auto *nameBox = form->controlAs<QLineEdit>(QStringLiteral("Text1"));
    if (name == window::Form9)
        QTest::keyClicks(nameBox, QStringLiteral("Pepa"));
    form->showMinimized();
    QVERIFY(form->isMinimized());

    press();

    QCOMPARE(windows().find(name), form);
    QVERIFY(!form->isMinimized());
    QVERIFY(form->isVisible());
    // Brought back as it was left, not made anew.
    if (name == window::Form9)
        QCOMPARE(nameBox->text(), QStringLiteral("Pepa"));
}

QTEST_MAIN(TestWindowRequests)
#include "tst_windowrequests.moc"
