// The game's own environment: the player's values win, started programs get the player's environment, and only Qt's two notices about the game's own setting are kept quiet.
#include "desktop/ownenvironment.h"
#include "desktop/programs.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

namespace {
// What reached the terminal past the game's filter: category and text.
QStringList g_printed;

void printed(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    g_printed.append(QString::fromLatin1(context.category) + QLatin1Char(' ') + message);
}

Q_LOGGING_CATEGORY(lcWayland, "qt.qpa.wayland")
Q_LOGGING_CATEGORY(lcOther, "qt.qpa.xcb")
} // namespace

class TestOwnEnvironment : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void playersValueWins();
    void startedProgramGetsThePlayersEnvironment();
    void onlyTheOwnSettingsNoticesAreKeptQuiet_data();
    void onlyTheOwnSettingsNoticesAreKeptQuiet();
};

// A player who chose X11's shared memory off and PipeWire's logging up, and
// left Qt's Wayland buffer sharing and OpenAL's logging alone; then the game starts.
void TestOwnEnvironment::initTestCase()
{
    qputenv("QT_XCB_NO_MITSHM", "0");
    qunsetenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION");
    qputenv("PIPEWIRE_DEBUG", "3");
    qunsetenv("ALSOFT_LOGLEVEL");
    qputenv("RUK_PLAYERS_OWN", "kept");
    qInstallMessageHandler(printed);
    setOwnEnvironment();
    // What the music module does when it loads.
    if (!qEnvironmentVariableIsSet("ALSOFT_LOGLEVEL"))
        qputenv("ALSOFT_LOGLEVEL", "0");
}

void TestOwnEnvironment::playersValueWins()
{
    QCOMPARE(qgetenv("QT_XCB_NO_MITSHM"), QByteArray("0"));
    QCOMPARE(qgetenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"), QByteArray("none"));
    QCOMPARE(qgetenv("PIPEWIRE_DEBUG"), QByteArray("3"));
}

void TestOwnEnvironment::startedProgramGetsThePlayersEnvironment()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString written = dir.filePath(QStringLiteral("environment"));
    const QString done = dir.filePath(QStringLiteral("done"));
    // A real start, as the launcher's buttons make one; the started shell
    // writes down what it got.
    QVERIFY(startProgram(QStringLiteral("sh -c \"env > '%1' && touch '%2'\"").arg(written, done)));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 10000);
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    QStringList own;
    for (const QString &line : lines)
        for (const QString &name : ownVariables())
            if (line.startsWith(name + QLatin1Char('=')))
                own.append(line);
    own.sort();
    QCOMPARE(own, (QStringList{"PIPEWIRE_DEBUG=3", "QT_XCB_NO_MITSHM=0"}));
    QVERIFY(lines.contains(QStringLiteral("RUK_PLAYERS_OWN=kept")));
}

void TestOwnEnvironment::onlyTheOwnSettingsNoticesAreKeptQuiet_data()
{
    QTest::addColumn<bool>("wayland");
    QTest::addColumn<bool>("warning");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("shown");

    // The two lines Qt 6.4 prints at every start with the game's setting.
    QTest::newRow("failed to load none") << true << true
                                         << "Failed to load client buffer integration: \"none\"" << false;
    QTest::newRow("the list") << true << true
                              << "Available client buffer integrations: QList(\"wayland-egl\")" << false;
    // Anything else Wayland has to say still reaches the terminal.
    QTest::newRow("another integration failed") << true << true
                                                 << "Failed to load client buffer integration: \"wayland-egl\""
                                                 << true;
    QTest::newRow("compositor bug") << true << true
                                    << "Ignoring unexpected wl_surface.enter received for output" << true;
    QTest::newRow("the list as an error") << true << false
                                          << "Available client buffer integrations: QList()" << true;
    QTest::newRow("the same words elsewhere") << false << true
                                              << "Failed to load client buffer integration: \"none\"" << true;
}

void TestOwnEnvironment::onlyTheOwnSettingsNoticesAreKeptQuiet()
{
    QFETCH(bool, wayland);
    QFETCH(bool, warning);
    QFETCH(QString, message);
    QFETCH(bool, shown);
    g_printed.clear();
    const QLoggingCategory &category = wayland ? lcWayland() : lcOther();
    if (warning)
        qCWarning(category).noquote() << message;
    else
        qCCritical(category).noquote() << message;
    const QString line = QString::fromLatin1(category.categoryName()) + QLatin1Char(' ') + message;
    QCOMPARE(g_printed, shown ? QStringList{line} : QStringList{});
}

QTEST_GUILESS_MAIN(TestOwnEnvironment)
#include "tst_ownenvironment.moc"
