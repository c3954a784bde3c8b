// Media player: lookup in the working directory, the control's lazy start, and the real player.
#include "common/scratchdir.h"
#include "platform/mediaplayer.h"
#include "platform/multimedia/multimediaplayer.h"
#include "platform/multimedia/soundoutput.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace platform;

namespace {

// A folder that is the working directory while a test runs.
class WorkingDirectory : public testfiles::ScratchDirectory {
public:
    // Full path of a name inside this folder; the lookup tests compare results against it, so an
    // expected hit must be spelled exactly as the file was written.
    QString path(const QString &name) const { return filePath(name); }
    // The default content of one byte keeps every written file non-empty, so only the bad-file
    // rows can make an empty one.
    void write(const QString &name, const QByteArray &content = "x") const
    {
        testfiles::writeBytes(filePath(name), content);
    }
};

// QFINDTESTDATA gives an empty string when the clip can't be found; realPlayerPlaysAndLoops checks
// for that before using it.
QString clipPath()
{
    return QFINDTESTDATA("../../assets/music/clip.ogg");
}

// How long a zero-time timer takes to fire: the event loop is free when it is short.
qint64 eventLoopDelayMs()
{
    // WaitForMoreEvents sleeps until something arrives, and the zero-time timer is such an event,
    // so the loop ends once it fires; a handler blocking the thread shows up as a large result.
    bool fired = false;
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, [&] { fired = true; });
    while (!fired)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.elapsed();
}

// One log is shared by the test and every FakePlayer it makes: made counts constructions, alive
// counts players not yet destroyed, and played keeps each name in call order, empty names
// included.
struct PlayerLog {
    QStringList played;
    int made = 0;
    int alive = 0;
};

class FakePlayer : public SoundPlayer {
public:
    // The comma operator runs both increments, so made and alive rise together.
    explicit FakePlayer(PlayerLog &log) : m_log(log) { ++m_log.made, ++m_log.alive; }
    ~FakePlayer() override { --m_log.alive; }
    void play(const QString &fileName) override { m_log.played.append(fileName); }

private:
    // The log is held by reference, so it must outlive every player; the test declares it before
    // the window that owns them.
    PlayerLog &m_log;
};

} // namespace

class TestMediaPlayer : public QObject {
    Q_OBJECT
private slots:
    // The real players here play into a silent output that keeps time, so
    // the tests hear the same on every machine, whatever its sound plugins,
    // cards or sound server.
    void initTestCase() { useSilentSoundOutput(); }
    // The factory set in a test captures that test's local log, so an empty factory is put back
    // after each test to keep a later test from reaching it.
    void cleanup() { setSoundPlayerFactory({}); }

    void lookup_data();
    void lookup();
    void controlStartsAfterTheEventLoop_data();
    void controlStartsAfterTheEventLoop();
    void realPlayerPlaysAndLoops();
    void badFilesAreSilentAndNothingWaits_data();
    void badFilesAreSilentAndNothingWaits();
};

// An empty found column means no match is expected; otherwise it names the file the lookup must
// return.
void TestMediaPlayer::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");

    QTest::newRow("exact") << "gb.sn2" << "gb.sn2";
    QTest::newRow("first letter") << "pcorn.sn2" << "Pcorn.sn2";
    QTest::newRow("all capitals") << "PCORN.SN2" << "Pcorn.sn2";
    QTest::newRow("file in capitals") << "y.sn2" << "Y.SN2";
    // Both twice.sn2 and Twice.sn2 exist, so an exact spelling must beat a case-insensitive match.
    QTest::newRow("exact wins") << "Twice.sn2" << "Twice.sn2";
    QTest::newRow("czech letters") << "ŽLUŤOUČKÝ.sn2" << "žluťoučký.sn2";
    QTest::newRow("missing") << "Phantom.sn2" << "";
    QTest::newRow("empty") << "" << "";
    // Rows from here on use a folder, a separator or a parent step; none may resolve, even where a
    // file exists at that place.
    QTest::newRow("a folder, not a file") << "folder.sn2" << "";
    QTest::newRow("in a subfolder") << "sub/inner.sn2" << "";
    QTest::newRow("above") << "../gb.sn2" << "";
    QTest::newRow("backslash") << "sub\\inner.sn2" << "";
}

void TestMediaPlayer::lookup()
{
    QFETCH(QString, name);
    QFETCH(QString, found);
    WorkingDirectory here;
    for (const char *file : {"gb.sn2", "Pcorn.sn2", "Y.SN2", "twice.sn2", "Twice.sn2"})
        here.write(QString::fromLatin1(file));
    here.write(QStringLiteral("žluťoučký.sn2"));
    // QDir() is the working directory, which at this point is the scratch folder.
    QVERIFY(QDir().mkdir(QStringLiteral("folder.sn2")));
    QVERIFY(QDir().mkdir(QStringLiteral("sub")));
    here.write(QStringLiteral("sub/inner.sn2"));

    // A miss must give a null QString, not an empty path.
    QCOMPARE(findInWorkingDirectory(name), found.isEmpty() ? QString() : here.path(found));
}

void TestMediaPlayer::controlStartsAfterTheEventLoop_data()
{
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QStringList>("calls");    // setFileName before the event loop runs
    QTest::addColumn<QStringList>("played");
    // made is the number of players created by the first pass of the event loop.
    QTest::addColumn<int>("made");

    QTest::newRow("designed name") << "pcorn.sn2" << QStringList{} << QStringList{"pcorn.sn2"} << 1;
    // No name, nothing to play: the backend is not even made.
    QTest::newRow("no name") << "" << QStringList{} << QStringList{} << 0;
    // The designed name is replaced before the loop runs, so only gb.sn2 is played and pcorn.sn2
    // never is.
    QTest::newRow("renamed early") << "pcorn.sn2" << QStringList{"gb.sn2"}
                                   << QStringList{"gb.sn2"} << 1;
    QTest::newRow("silenced early") << "pcorn.sn2" << QStringList{""} << QStringList{} << 0;
}

void TestMediaPlayer::controlStartsAfterTheEventLoop()
{
    QFETCH(QString, designed);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, played);
    QFETCH(int, made);

    PlayerLog log;
    setSoundPlayerFactory([&log] { return std::make_unique<FakePlayer>(log); });
    {
        QWidget window;
        auto *control = new MediaPlayerControl(designed, &window);
        for (const QString &name : calls)
            control->setFileName(name);
        // The control only creates its player once the event loop runs, however many names were
        // set before.
        QCOMPARE(log.made, 0);
        // A single pass of the event loop runs the deferred start.
        QCoreApplication::processEvents();
        QCOMPARE(log.played, played);
        QCOMPARE(log.made, made);

        // Later names go straight through; the player ends with its window.
        control->setFileName(QStringLiteral("y.sn2"));
        control->setFileName(QString());
        // Once started, each name goes to the player, empty ones too; in the made 0 rows the
        // player is first created by the y.sn2 call, which is why alive is still 1 there.
        QCOMPARE(log.played, played + QStringList({"y.sn2", ""}));
        QCOMPARE(log.alive, 1);
    }
    // Leaving the block destroys the window, which owns the control and so its player.
    QCOMPARE(log.alive, 0);
}

void TestMediaPlayer::realPlayerPlaysAndLoops()
{
    const QString clip = clipPath();
    QVERIFY2(!clip.isEmpty(), "assets/music/clip.ogg is missing");
    WorkingDirectory here;
    // The copy is spelled Clip.SN2 but played as clip.sn2, so the case-insensitive lookup is
    // exercised and the reported path is the copy's.
    QVERIFY(QFile::copy(clip, here.path(QStringLiteral("Clip.SN2"))));

    MultimediaSoundPlayer player;
    player.play(QStringLiteral("clip.sn2"));
    // QTRY polls while running the event loop, for up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 10000);
    QCOMPARE(player.status().path, here.path(QStringLiteral("Clip.SN2")));
    // The clip lasts 1.5 s; it must begin again by itself.
    QTRY_VERIFY_WITH_TIMEOUT(player.status().restarts >= 1, 10000);
    QVERIFY(player.status().playing);

    // An empty name stops playback and clears the path.
    player.play(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!player.status().playing, 5000);
    QCOMPARE(player.status().path, QString());
}

void TestMediaPlayer::badFilesAreSilentAndNothingWaits_data()
{
    // The missing and empty-file rows both carry empty content; exists tells them apart.
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("exists");

    QByteArray garbage;
    // 20000 bytes from a fixed formula, the same on every run.
    for (int i = 0; i < 20000; ++i)
        garbage.append(char((i * 7919 + 13) % 251));
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("garbage") << garbage << true;
    QTest::newRow("empty file") << QByteArray() << true;
}

void TestMediaPlayer::badFilesAreSilentAndNothingWaits()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    WorkingDirectory here;
    // A good clip is playing first, so the bad file replaces a live source.
    QVERIFY(QFile::copy(clipPath(), here.path(QStringLiteral("clip.sn2"))));
    if (exists)
        here.write(QStringLiteral("bad.sn2"), content);

    MultimediaSoundPlayer player;
    player.play(QStringLiteral("clip.sn2"));
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 10000);

    player.play(QStringLiteral("bad.sn2"));
    // play must return at once; a decoder that blocks the thread would push this past 250 ms.
    QVERIFY(eventLoopDelayMs() < 250);
    // An existing bad file ends in failed; a missing one is not found, so the path is cleared.
    if (exists)
        QTRY_VERIFY_WITH_TIMEOUT(player.status().failed, 10000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(player.status().path, QString(), 10000);
    QVERIFY(!player.status().playing);

    // Past a failure Qt's player blocks on its next source; that must not reach us.
    player.play(QString());
    QVERIFY(eventLoopDelayMs() < 250);
    player.play(QStringLiteral("clip.sn2"));
    QVERIFY(eventLoopDelayMs() < 250);
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 10000);
    // Starting a good clip again clears the earlier failure.
    QVERIFY(!player.status().failed);
}

QTEST_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
