// Every window name the game uses has a window registered behind it.
#include "gametest.h"
#include "windows/windownames.h"

using namespace gametest;

// Sets up the game once, then checks every name that ruk::window::all() returns against the window
// manager.
class TestWindowNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpGame(); }
    void everyNameIsRegistered_data();
    void everyNameIsRegistered();
    void namesAreDistinct();
    void unknownNameIsReported();
};

// One row per name, titled by that name, so a failing row shows which name has no window behind
// it.
void TestWindowNames::everyNameIsRegistered_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : ruk::window::all())
        QTest::newRow(qPrintable(name)) << name;
}

void TestWindowNames::everyNameIsRegistered()
{
    QFETCH(QString, name);
    QVERIFY2(windows().isRegistered(name), qPrintable(name + QStringLiteral(" has no window")));
}

void TestWindowNames::namesAreDistinct()
{
    const QStringList names(ruk::window::all().begin(), ruk::window::all().end());
    // A set drops repeats, so equal sizes mean no name occurs twice; the second compare pins the
    // count at 16, so adding or removing a name means changing this number.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    QCOMPARE(names.size(), 16);
}

void TestWindowNames::unknownNameIsReported()
{
#ifdef QT_NO_DEBUG
    // In a release build, showing an unregistered name logs exactly this text and returns null;
    // the text must match exactly for the message to be taken as expected.
    QTest::ignoreMessage(QtCriticalMsg,
                         "WindowManager: no window is registered under the name \"Nowhere\"");
    QVERIFY(!windows().show(QStringLiteral("Nowhere")));
#else
    QSKIP("a debug build stops at the assertion instead");
#endif
}

QTEST_MAIN(TestWindowNames)
#include "tst_windownames.moc"
