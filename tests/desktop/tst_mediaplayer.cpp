// Media player: lookup in the working directory, the control's lazy start, and the real player with Ogg, MIDI and MOD tracks.
#include "common/scratchdir.h"
#include "desktop/gstreamer/playbinplayer.h"
#include "desktop/gstreamer/soundoutput.h"
#include "desktop/mediaplayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <gst/gst.h>
#include <memory>

using namespace platform;

namespace {

// A folder that is the working directory while a test runs.
class WorkingDirectory : public testfiles::ScratchDirectory {
public:
    QString path(const QString &name) const { return filePath(name); }
    void write(const QString &name, const QByteArray &content = "x") const
    {
        testfiles::writeBytes(filePath(name), content);
    }
};

QString clipPath()
{
    return QFINDTESTDATA("../../assets/music/clip.ogg");
}

// How long a zero-time timer takes to fire: the event loop is free when it is short.
qint64 eventLoopDelayMs()
{
    bool fired = false;
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, [&] { fired = true; });
    while (!fired)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.elapsed();
}

// A General MIDI file of 37 bytes: one track, one middle C on a piano for a
// beat, half a second at the default tempo.
QByteArray tinyMidi()
{
    const unsigned char bytes[] = {
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, // format 0, one track, 96 ticks a beat
        'M', 'T', 'r', 'k', 0, 0, 0, 15,
        0x00, 0xC0, 0x00,       // piano
        0x00, 0x90, 0x3C, 0x64, // middle C on
        0x60, 0x80, 0x3C, 0x40, // off a beat later
        0x00, 0xFF, 0x2F, 0x00, // end of track
    };
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// A four-channel ProTracker module ("M.K."), 2140 bytes: one looped
// square-wave sample, one pattern whose first row plays it and whose eighth
// row breaks off the song, so it lasts about a second.
QByteArray fourChannelMod()
{
    QByteArray mod("ruk test");
    mod.resize(20, '\0'); // title
    const auto put16 = [&mod](int value) { mod.append(char(value >> 8)).append(char(value)); };
    for (int sample = 1; sample <= 31; ++sample) {
        const bool used = sample == 1;
        mod.append(QByteArray(22, '\0')); // name
        put16(used ? 16 : 0);              // length in words
        mod.append('\0');                 // finetune
        mod.append(char(used ? 64 : 0));   // volume
        put16(0);                          // loop start
        put16(used ? 16 : 1);              // loop length in words
    }
    mod.append(char(1)).append(char(127)); // one pattern in the song
    mod.append(QByteArray(128, '\0'));     // the order: pattern 0
    mod.append("M.K.");
    QByteArray pattern(64 * 4 * 4, '\0');  // 64 rows of four channels, four bytes a note
    const int period = 428;                // C-3
    pattern[0] = char(period >> 8);
    pattern[1] = char(period & 0xff);
    pattern[2] = char(0x10); // sample 1, no effect
    const int breakAt = (7 * 4 + 1) * 4;  // row 7, channel 2
    pattern[breakAt + 2] = char(0x0D);    // pattern break: the song ends here
    mod.append(pattern);
    mod.append(QByteArray(16, char(100))).append(QByteArray(16, char(-100)));
    return mod;
}

// What is missing for a track to play, named by the Debian package that brings it; empty when nothing is.
QString missingFor(const QStringList &elements)
{
    if (!gst_init_check(nullptr, nullptr, nullptr))
        return QStringLiteral("GStreamer does not start");
    for (const QString &choice : elements) {
        bool found = false;
        for (const QString &element : choice.split(QLatin1Char('|'))) {
            if (GstElementFactory *factory = gst_element_factory_find(qPrintable(element))) {
                gst_object_unref(factory);
                found = true;
            }
        }
        if (!found)
            return QStringLiteral("GStreamer element %1 is missing: install gstreamer1.0-plugins-bad")
                .arg(QString(choice).replace(QLatin1Char('|'), QLatin1String(" or ")));
    }
    // FluidSynth takes the first sound font in the system's sf2 folder.
    if (elements.contains(QStringLiteral("fluiddec"))
        && QDir(QStringLiteral("/usr/share/sounds/sf2"))
               .entryList({QStringLiteral("*.sf2")}, QDir::Files)
               .isEmpty())
        return QStringLiteral("no General MIDI sound font in /usr/share/sounds/sf2: install "
                              "timgm6mb-soundfont");
    return {};
}

struct PlayerLog {
    QStringList played;
    int made = 0;
    int alive = 0;
};

class FakePlayer : public SoundPlayer {
public:
    explicit FakePlayer(PlayerLog &log) : m_log(log) { ++m_log.made, ++m_log.alive; }
    ~FakePlayer() override { --m_log.alive; }
    void play(const QString &fileName) override { m_log.played.append(fileName); }

private:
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
    void cleanup() { setSoundPlayerFactory({}); }

    void lookup_data();
    void lookup();
    void controlStartsAfterTheEventLoop_data();
    void controlStartsAfterTheEventLoop();
    void realPlayerPlaysAndLoops_data();
    void realPlayerPlaysAndLoops();
    void badFilesAreSilentAndNothingWaits_data();
    void badFilesAreSilentAndNothingWaits();
};

void TestMediaPlayer::lookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("found");

    QTest::newRow("exact") << "gb.sn2" << "gb.sn2";
    QTest::newRow("first letter") << "pcorn.sn2" << "Pcorn.sn2";
    QTest::newRow("all capitals") << "PCORN.SN2" << "Pcorn.sn2";
    QTest::newRow("file in capitals") << "y.sn2" << "Y.SN2";
    QTest::newRow("exact wins") << "Twice.sn2" << "Twice.sn2";
    QTest::newRow("czech letters") << "ŽLUŤOUČKÝ.sn2" << "žluťoučký.sn2";
    QTest::newRow("missing") << "Phantom.sn2" << "";
    QTest::newRow("empty") << "" << "";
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
    QVERIFY(QDir().mkdir(QStringLiteral("folder.sn2")));
    QVERIFY(QDir().mkdir(QStringLiteral("sub")));
    here.write(QStringLiteral("sub/inner.sn2"));

    QCOMPARE(findInWorkingDirectory(name), found.isEmpty() ? QString() : here.path(found));
}

void TestMediaPlayer::controlStartsAfterTheEventLoop_data()
{
    QTest::addColumn<QString>("designed");
    QTest::addColumn<QStringList>("calls");    // setFileName before the event loop runs
    QTest::addColumn<QStringList>("played");
    QTest::addColumn<int>("made");

    QTest::newRow("designed name") << "pcorn.sn2" << QStringList{} << QStringList{"pcorn.sn2"} << 1;
    // No name, nothing to play: the backend is not even made.
    QTest::newRow("no name") << "" << QStringList{} << QStringList{} << 0;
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
        QCOMPARE(log.made, 0);
        QCoreApplication::processEvents();
        QCOMPARE(log.played, played);
        QCOMPARE(log.made, made);

        // Later names go straight through; the player ends with its window.
        control->setFileName(QStringLiteral("y.sn2"));
        control->setFileName(QString());
        QCOMPARE(log.played, played + QStringList({"y.sn2", ""}));
        QCOMPARE(log.alive, 1);
    }
    QCOMPARE(log.alive, 0);
}

void TestMediaPlayer::realPlayerPlaysAndLoops_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("file");       // as written in the working directory
    QTest::addColumn<QString>("track");      // as a window asks for it
    QTest::addColumn<QStringList>("needs");  // GStreamer elements; "a|b": either

    QFile clip(clipPath());
    QVERIFY2(clip.open(QIODevice::ReadOnly), "assets/music/clip.ogg is missing");
    // The clip lasts 1.5 s, the tune of the MIDI file half a second and the module about one.
    QTest::newRow("Ogg Vorbis") << clip.readAll() << "Pcorn.SN2" << "pcorn.sn2" << QStringList{};
    QTest::newRow("General MIDI") << tinyMidi() << "Phantom.sn2" << "Phantom.sn2"
                                  << QStringList{"midiparse", "fluiddec"};
    QTest::newRow("four-channel MOD") << fourChannelMod() << "gb.sn2" << "gb.sn2"
                                      << QStringList{"openmptdec|modplug"};
}

void TestMediaPlayer::realPlayerPlaysAndLoops()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, file);
    QFETCH(QString, track);
    QFETCH(QStringList, needs);
    const QString missing = missingFor(needs);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    WorkingDirectory here;
    here.write(file, content);

    PlaybinSoundPlayer player;
    player.play(track);
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 10000);
    QCOMPARE(player.status().path, here.path(file));
    // It must begin again by itself, and go on (a track that cannot seek
    // stops for a moment at its end).
    QTRY_VERIFY_WITH_TIMEOUT(player.status().restarts >= 2, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 5000);
    QVERIFY(!player.status().failed);

    player.play(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!player.status().playing, 5000);
    QCOMPARE(player.status().path, QString());
}

void TestMediaPlayer::badFilesAreSilentAndNothingWaits_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("exists");

    QByteArray garbage;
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
    QVERIFY(QFile::copy(clipPath(), here.path(QStringLiteral("clip.sn2"))));
    if (exists)
        here.write(QStringLiteral("bad.sn2"), content);

    PlaybinSoundPlayer player;
    player.play(QStringLiteral("clip.sn2"));
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 10000);

    player.play(QStringLiteral("bad.sn2"));
    QVERIFY(eventLoopDelayMs() < 250);
    if (exists)
        QTRY_VERIFY_WITH_TIMEOUT(player.status().failed, 10000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(player.status().path, QString(), 10000);
    QVERIFY(!player.status().playing);

    // Stopping a pipeline after a failure may take its time; that must not reach us.
    player.play(QString());
    QVERIFY(eventLoopDelayMs() < 250);
    player.play(QStringLiteral("clip.sn2"));
    QVERIFY(eventLoopDelayMs() < 250);
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 10000);
    QVERIFY(!player.status().failed);
}

QTEST_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
