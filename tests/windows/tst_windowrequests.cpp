// What the desktop may ask of the game's windows: closing them.
#include "gametest.h"
#include "common/scratchdir.h"
#include "windows/windownames.h"

#include <QPointer>
#include <QWindow>

using namespace gametest;
namespace window = ruk::window;

namespace {

QStringList openWindows()
{
    QStringList open;
    for (const QString &name : window::all)
        if (windows().find(name))
            open << name;
    return open;
}

void addWindowRows()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : window::all)
        QTest::newRow(qPrintable(name)) << name;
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
    if (name == window::Form1)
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

QTEST_MAIN(TestWindowRequests)
#include "tst_windowrequests.moc"
