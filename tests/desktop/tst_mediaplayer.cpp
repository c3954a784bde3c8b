// Media player: lookup in the working directory, the control's lazy start, the real player looping Ogg, WAV, MIDI and MOD tracks without a break, and the one line said when no sound output opens.
#include "common/scratchdir.h"
#include "desktop/gstreamer/midilevel.h"
#include "desktop/gstreamer/playbinplayer.h"
#include "desktop/gstreamer/soundoutput.h"
#include "desktop/mediaplayer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <gst/gst.h>
#include <memory>
#include <vector>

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

// The argument on which this program plays tracks as a game with no sound
// output would, instead of running the tests.
constexpr char kPlayWithNoOutput[] = "--play-with-no-sound-output";

const char *const kNoOutputLine = "RUK: hudba nehraje, nejde otevřít žádný zvukový výstup.";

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

// A WAV file of half a second: a 441 Hz tone, 16-bit mono at 22 050 Hz.
QByteArray toneWav()
{
    const int rate = 22050;
    const int samples = rate / 2;
    QByteArray wav;
    const auto put32 = [&wav](quint32 value) {
        wav.append(reinterpret_cast<const char *>(&(value = qToLittleEndian(value))), 4);
    };
    const auto put16 = [&wav](quint16 value) {
        wav.append(reinterpret_cast<const char *>(&(value = qToLittleEndian(value))), 2);
    };
    wav.append("RIFF");
    put32(36 + samples * 2);
    wav.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav.append("data");
    put32(samples * 2);
    for (int i = 0; i < samples; ++i)
        put16(quint16(qint16(std::lround(8000 * std::sin(2 * M_PI * 441 * i / rate)))));
    return wav;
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

// Pieces of a tone in turn, each at a peak level for a number of seconds.
using Sound = QList<QPair<double, double>>;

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
    void realPlayerLoopsWithoutABreak_data();
    void realPlayerLoopsWithoutABreak();
    void badFilesAreSilentAndNothingWaits_data();
    void badFilesAreSilentAndNothingWaits();
    void noSoundOutputIsSaidOnce();
    void midiLevel_data();
    void midiLevel();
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

void TestMediaPlayer::realPlayerLoopsWithoutABreak_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("file");       // as written in the working directory
    QTest::addColumn<QString>("track");      // as a window asks for it
    QTest::addColumn<int>("lengthMs");
    QTest::addColumn<QStringList>("needs");  // GStreamer elements; "a|b": either

    QFile clip(clipPath());
    QVERIFY2(clip.open(QIODevice::ReadOnly), "assets/music/clip.ogg is missing");
    // Each way a track begins again: a segment seek (Ogg, WAV), the next copy
    // queued (MIDI), the decoder's own loop (modules).
    QTest::newRow("Ogg Vorbis") << clip.readAll() << "Pcorn.SN2" << "pcorn.sn2" << 1500
                                << QStringList{};
    QTest::newRow("WAV") << toneWav() << "y.sn2" << "y.sn2" << 500 << QStringList{};
    QTest::newRow("General MIDI") << tinyMidi() << "Phantom.sn2" << "Phantom.sn2" << 500
                                  << QStringList{"midiparse", "fluiddec"};
    QTest::newRow("four-channel MOD") << fourChannelMod() << "gb.sn2" << "gb.sn2" << 960
                                      << QStringList{"openmptdec"};
}

void TestMediaPlayer::realPlayerLoopsWithoutABreak()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, file);
    QFETCH(QString, track);
    QFETCH(int, lengthMs);
    QFETCH(QStringList, needs);
    const QString missing = missingFor(needs);
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    WorkingDirectory here;
    here.write(file, content);

    PlaybinSoundPlayer player;
    player.play(track);
    QTRY_VERIFY_WITH_TIMEOUT(player.status().playing, 10000);
    QCOMPARE(player.status().path, here.path(file));
    // Through two seams on the sound's own time line, which a busy machine
    // does not stretch: a copy that starts anew instead of joining the last
    // leaves a break however fast it starts.
    QTRY_VERIFY_WITH_TIMEOUT(player.status().unbrokenMs > 2 * lengthMs + 100
                                 || player.status().breaks > 0,
                             20000);
    QCOMPARE(player.status().breaks, 0);
    QVERIFY(player.status().playing);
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

// FluidSynth's output in pieces of 10 ms, as it makes them: a tone at a
// level, or silence, for a while; then the level after the last piece.
void TestMediaPlayer::midiLevel_data()
{
    QTest::addColumn<Sound>("input");
    QTest::addColumn<double>("lowestPeak");                  // of the last piece
    QTest::addColumn<double>("highestPeak");

    const double ceiling = MidiLevel::kCeiling;
    const double quiet = 0.0313; // one piano voice at FluidSynth's own gain
    // Raised by the most gain, 22 dB, not to the ceiling.
    QTest::newRow("a lone voice") << Sound{{quiet, 1}} << 0.39 << 0.40;
    // A band that peaks above full scale: held at the ceiling, never over it.
    QTest::newRow("a band") << Sound{{3.0, 1}} << ceiling - 1e-6 << ceiling;
    QTest::newRow("a band after silence")
        << Sound{{0, 1}, {3.0, 0.01}} << ceiling - 1e-6 << ceiling;
    // After a loud second the gain comes back by 10 dB a second: from
    // about 0.23 to 0.73 in a second, not at once to the most.
    QTest::newRow("a voice after a band, at once")
        << Sound{{3.0, 1}, {quiet, 0.01}} << 0.0070 << 0.0075;
    QTest::newRow("a voice after a band, a second on")
        << Sound{{3.0, 1}, {quiet, 1}} << 0.022 << 0.024;
    QTest::newRow("a voice after a band, five seconds on")
        << Sound{{3.0, 1}, {quiet, 5}} << 0.39 << 0.40;
}

void TestMediaPlayer::midiLevel()
{
    QFETCH(Sound, input);
    QFETCH(double, lowestPeak);
    QFETCH(double, highestPeak);

    MidiLevel level;
    const int frames = 441; // stereo at 44 100 Hz
    long long frame = 0;
    float lastPeak = 0;
    for (const auto &[peak, seconds] : input) {
        for (int piece = 0; piece < int(std::lround(seconds * 100)); ++piece) {
            std::vector<float> samples(2 * frames);
            for (int i = 0; i < frames; ++i, ++frame)
                samples[2 * i] = samples[2 * i + 1] =
                    float(peak * std::sin(2 * M_PI * 441 * double(frame) / 44100));
            level.apply(samples.data(), samples.size(), 0.01);
            lastPeak = 0;
            for (float sample : samples)
                lastPeak = std::max(lastPeak, std::abs(sample));
            QVERIFY2(lastPeak <= MidiLevel::kCeiling, qPrintable(QString::number(lastPeak)));
        }
    }
    QVERIFY2(lastPeak >= lowestPeak && lastPeak <= highestPeak,
             qPrintable(QString::number(lastPeak)));
}

// A game's start with no sound output: the first window's music, another
// track in it, and a new window's.
void TestMediaPlayer::noSoundOutputIsSaidOnce()
{
    WorkingDirectory here;
    QVERIFY(QFile::copy(clipPath(), here.path(QStringLiteral("Pcorn.sn2"))));
    here.write(QStringLiteral("y.sn2"), toneWav());
    QProcess game;
    game.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPlayWithNoOutput)});
    QVERIFY(game.waitForFinished(60000));
    const QString said = QString::fromUtf8(game.readAllStandardError());
    QVERIFY2(game.exitCode() == 0, qPrintable(said));
    QCOMPARE(said.split(QLatin1Char('\n')).count(QString::fromUtf8(kNoOutputLine)), 1);
}

namespace {

bool playsWithin(const PlaybinSoundPlayer &player, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!player.status().playing) {
        if (waited.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

int playWithNoSoundOutput()
{
    pretendNoSoundOutput();
    PlaybinSoundPlayer first;
    first.play(QStringLiteral("pcorn.sn2"));
    if (!playsWithin(first, 10000))
        return 1;
    first.play(QStringLiteral("y.sn2"));
    if (!playsWithin(first, 10000))
        return 2;
    PlaybinSoundPlayer second;
    second.play(QStringLiteral("pcorn.sn2"));
    return playsWithin(second, 10000) ? 0 : 3;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], kPlayWithNoOutput) == 0) {
        QCoreApplication app(argc, argv);
        return playWithNoSoundOutput();
    }
    QApplication app(argc, argv);
    TestMediaPlayer test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mediaplayer.moc"
