// The real music player: GStreamer's playbin on a thread of its own, built as a module loaded on first use.
#include "playbinplayer.h"

#include "desktop/gstreamer/soundoutput.h"
#include "desktop/musicfile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <gst/gst.h>

namespace platform {

namespace {

// One thread for all players: a player that goes away hands its clean-up to
// it and nothing waits, even when a pipeline takes its time to stop.
QThread *playerThread = nullptr;

void stopPlayerThread()
{
    if (!playerThread)
        return;
    // Players left over are deleted as the thread finishes.
    playerThread->quit();
    playerThread->wait();
    delete playerThread;
    playerThread = nullptr;
}

QThread *ensurePlayerThread()
{
    if (!playerThread) {
        playerThread = new QThread;
        playerThread->setObjectName(QStringLiteral("music"));
        playerThread->start();
        qAddPostRoutine(stopPlayerThread);
    }
    return playerThread;
}

// playbin's flag for sound, the only one set: no video, subtitle or
// visualisation chain is ever built, nor software volume.
constexpr guint kPlayAudioOnly = 1U << 1;

// A track this short that ends at once again is not music; it is not
// started over and over.
constexpr qint64 kShortestLoopMs = 100;

using MessagePtr = std::shared_ptr<GstMessage>;

} // namespace

struct PlaybinSoundPlayer::Shared {
    mutable QMutex mutex;
    Status status;
    // Only the newest request counts; older ones still queued are passed over.
    std::atomic<quint64> latest{0};
};

namespace {

using Status = PlaybinSoundPlayer::Status;

class PlaybinWorker : public QObject {
public:
    explicit PlaybinWorker(std::shared_ptr<PlaybinSoundPlayer::Shared> shared)
        : m_shared(std::move(shared))
    {
    }

    ~PlaybinWorker() override { dropPlaybin(); }

    void play(const QString &fileName, quint64 request)
    {
        if (request != m_shared->latest.load())
            return;
        const QString path = findInWorkingDirectory(fileName);
        // The new state shows whole before the old track stops: stopping
        // reports "not playing", and a reader must not pair that with the
        // old file.
        update([&](Status &status) { status = Status{.path = path}; });
        stop();
        if (path.isEmpty())
            return;
        if (!m_playbin && !makePlaybin()) {
            update([](Status &status) { status.failed = true; });
            return;
        }
        g_object_set(m_playbin, "uri", QUrl::fromLocalFile(path).toEncoded().constData(), nullptr);
        m_streams = 0;
        start();
    }

private:
    template <class Change>
    void update(Change change)
    {
        QMutexLocker lock(&m_shared->mutex);
        change(m_shared->status);
    }

    bool makePlaybin()
    {
        if (!gst_init_check(nullptr, nullptr, nullptr))
            return false;
        m_playbin = gst_element_factory_make("playbin", nullptr);
        if (!m_playbin)
            return false;
        gst_object_ref_sink(m_playbin);
        g_object_set(m_playbin, "flags", kPlayAudioOnly, nullptr);
        if (GstElement *sink = makeSoundOutput())
            g_object_set(m_playbin, "audio-sink", sink, nullptr);
        GstBus *bus = gst_element_get_bus(m_playbin);
        gst_bus_set_sync_handler(bus, forwardMessage, this, nullptr);
        gst_object_unref(bus);
        return true;
    }

    // The whole pipeline goes to PLAYING from this thread; its first steps
    // (opening the output) happen here, the rest on GStreamer's own threads,
    // which report back through the bus.
    void start()
    {
        m_sinceStart.start();
        if (gst_element_set_state(m_playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
            fail();
    }

    void stop()
    {
        if (!m_playbin)
            return;
        // Waits for GStreamer's threads of this pipeline, so that whatever
        // they still post is older than the next generation.
        gst_element_set_state(m_playbin, GST_STATE_NULL);
        ++m_generation;
    }

    void fail()
    {
        update([](Status &status) {
            status.failed = true;
            status.playing = false;
        });
        stop();
    }

    void dropPlaybin()
    {
        if (!m_playbin)
            return;
        stop();
        GstBus *bus = gst_element_get_bus(m_playbin);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(m_playbin);
        m_playbin = nullptr;
    }

    // Called on whichever thread posts: only what the player acts on is
    // handed to its own thread, so no GLib main loop is needed anywhere.
    static GstBusSyncReply forwardMessage(GstBus *, GstMessage *message, gpointer data)
    {
        auto *worker = static_cast<PlaybinWorker *>(data);
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_STATE_CHANGED:
            if (GST_MESSAGE_SRC(message) != GST_OBJECT(worker->m_playbin))
                break;
            [[fallthrough]];
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_EOS:
        case GST_MESSAGE_STREAM_START: {
            const MessagePtr held(gst_message_ref(message), [](GstMessage *m) { gst_message_unref(m); });
            const quint64 generation = worker->m_generation.load();
            QMetaObject::invokeMethod(
                worker, [worker, held, generation] { worker->handle(held.get(), generation); },
                Qt::QueuedConnection);
            break;
        }
        default:
            break;
        }
        return GST_BUS_DROP;
    }

    void handle(GstMessage *message, quint64 generation)
    {
        if (generation != m_generation.load() || !m_playbin)
            return;
        switch (GST_MESSAGE_TYPE(message)) {
        case GST_MESSAGE_STATE_CHANGED: {
            GstState now = GST_STATE_NULL;
            gst_message_parse_state_changed(message, nullptr, &now, nullptr);
            update([now](Status &status) { status.playing = now == GST_STATE_PLAYING && !status.failed; });
            if (now == GST_STATE_PLAYING)
                reportFirstSound();
            break;
        }
        case GST_MESSAGE_STREAM_START:
            if (++m_streams > 1)
                update([](Status &status) { ++status.restarts; });
            break;
        case GST_MESSAGE_EOS:
            startAgain();
            break;
        case GST_MESSAGE_ERROR:
            fail();
            break;
        default:
            break;
        }
    }

    // At its end a track begins again from the start, the same way for every
    // kind: the pipeline goes back to READY, which keeps the output open, and
    // reads the file anew. Seeking back would not do for MIDI, which cannot
    // seek, and playbin's gapless hand-over to the same file fails for
    // modules (OpenMPT never starts the second copy) and makes the MIDI
    // parser print an assertion at every turn.
    void startAgain()
    {
        if (m_sinceStart.elapsed() < kShortestLoopMs) {
            fail();
            return;
        }
        gst_element_set_state(m_playbin, GST_STATE_READY);
        ++m_generation;
        start();
    }

    // The benchmark's measuring mode: when the first sound of the program
    // flowed, on the wall clock, so it can be set against the program's start.
    static void reportFirstSound()
    {
        static std::atomic<bool> reported{false};
        if (qEnvironmentVariableIntValue("RUK_MEASURE_LATENCY") != 1 || reported.exchange(true))
            return;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "RUK music-playing-at-us %lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    }

    std::shared_ptr<PlaybinSoundPlayer::Shared> m_shared;
    GstElement *m_playbin = nullptr;
    // Bumped whenever the pipeline stops, so that messages it posted before
    // are passed over.
    std::atomic<quint64> m_generation{0};
    int m_streams = 0; // streams begun since the file was asked for
    QElapsedTimer m_sinceStart;
};

} // namespace

PlaybinSoundPlayer::PlaybinSoundPlayer() : m_shared(std::make_shared<Shared>())
{
    m_worker = new PlaybinWorker(m_shared);
    m_worker->moveToThread(ensurePlayerThread());
}

PlaybinSoundPlayer::~PlaybinSoundPlayer()
{
    // Queued requests are passed over, and the worker stops the sound and
    // goes as soon as the player thread gets to it.
    ++m_shared->latest;
    m_worker->deleteLater();
}

void PlaybinSoundPlayer::play(const QString &fileName)
{
    const quint64 request = ++m_shared->latest;
    auto *worker = static_cast<PlaybinWorker *>(m_worker);
    QMetaObject::invokeMethod(
        worker, [worker, fileName, request] { worker->play(fileName, request); },
        Qt::QueuedConnection);
}

PlaybinSoundPlayer::Status PlaybinSoundPlayer::status() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->status;
}

} // namespace platform

// The one entry point the game looks up when it loads this module.
extern "C" Q_DECL_EXPORT platform::SoundPlayer *rukCreateSoundPlayer()
{
    return new platform::PlaybinSoundPlayer;
}
