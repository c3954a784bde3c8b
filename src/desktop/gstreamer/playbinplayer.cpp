// The real music player: GStreamer's playbin on a thread of its own, built as a module loaded on first use.
#include "playbinplayer.h"

#include "desktop/gstreamer/midilevel.h"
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
#include <cstring>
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
constexpr GstClockTime kShortestLoop = kShortestLoopMs * GST_MSECOND;

// Sound that does not follow on from the sound before it within this, on
// the track's own time line, is a break: a gap, or a new start.
constexpr GstClockTime kLongestJoin = GST_MSECOND;

// The first seek of a loop drops what the output holds (only the first
// sound, not yet heard); each next one, sent as the file has been read to
// its end, follows on from it. Both end in a message, not in the end of the
// stream, and the decoder cuts the sound at the segment's ends exactly.
constexpr auto kFirstSeek =
    GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_SEGMENT | GST_SEEK_FLAG_ACCURATE);
constexpr auto kNextSeek = GstSeekFlags(GST_SEEK_FLAG_SEGMENT | GST_SEEK_FLAG_ACCURATE);

using MessagePtr = std::shared_ptr<GstMessage>;

bool madeBy(GstElement *element, const char *factoryName)
{
    GstElementFactory *factory = gst_element_get_factory(element);
    return factory
           && std::strcmp(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory)), factoryName)
                  == 0;
}

} // namespace

struct PlaybinSoundPlayer::Shared {
    mutable QMutex mutex;
    Status status;
    // The unbroken stretch of sound the output was last handed, on the
    // pipeline's running time; under the mutex.
    GstClockTime heardFrom = GST_CLOCK_TIME_NONE;
    GstClockTime heardUntil = GST_CLOCK_TIME_NONE;
    // Only the newest request counts; older ones still queued are passed over.
    std::atomic<quint64> latest{0};
};

namespace {

using Status = PlaybinSoundPlayer::Status;

// How a track begins again at its end, chosen once it has its first sound
// ready. Each way but the last joins the copies without a break.
enum class Loop {
    Undecided,
    // The file is read again from its start while its end still plays: a
    // segment seek, where the file can seek (Ogg, MP3, WAV, FLAC).
    Segment,
    // The next copy is queued as the one playing runs out (MIDI, which
    // cannot seek).
    Queue,
    // The decoder plays the song over itself (modules, through OpenMPT).
    Decoder,
    // Anything else: at its end the pipeline goes back to READY, which keeps
    // the output open, and plays the file anew.
    Restart,
};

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
        {
            // The old track's sound may have been counted until it stopped.
            QMutexLocker lock(&m_shared->mutex);
            m_shared->heardFrom = m_shared->heardUntil = GST_CLOCK_TIME_NONE;
            m_shared->status.unbrokenMs = 0;
            m_shared->status.breaks = 0;
        }
        if (path.isEmpty())
            return;
        if (!m_playbin && !makePlaybin()) {
            update([](Status &status) { status.failed = true; });
            return;
        }
        g_object_set(m_playbin, "uri", QUrl::fromLocalFile(path).toEncoded().constData(), nullptr);
        m_loop = Loop::Undecided;
        m_midi = false;
        m_songLength = GST_CLOCK_TIME_NONE;
        m_decoderLoops = false;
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
        if (GstElement *sink = makeSoundOutput()) {
            if (GstPad *input = gst_element_get_static_pad(sink, "sink")) {
                gst_pad_add_probe(input,
                                  GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER
                                                  | GST_PAD_PROBE_TYPE_EVENT_FLUSH),
                                  followSound, m_shared.get(), nullptr);
                gst_object_unref(input);
            }
            g_object_set(m_playbin, "audio-sink", sink, nullptr);
        }
        g_signal_connect(m_playbin, "element-setup", G_CALLBACK(setUpElement), this);
        g_signal_connect(m_playbin, "about-to-finish", G_CALLBACK(queueNextCopy), this);
        GstBus *bus = gst_element_get_bus(m_playbin);
        gst_bus_set_sync_handler(bus, forwardMessage, this, nullptr);
        gst_object_unref(bus);
        return true;
    }

    // The whole pipeline goes to PLAYING from this thread; its first steps
    // (opening the output) happen here, the rest on GStreamer's own threads,
    // which report back through the bus. Before the way to loop is chosen it
    // goes only as far as PAUSED: the first sound is then ready and the
    // pipeline knows what it plays, and a seek costs nothing audible.
    void start()
    {
        m_sinceStart.start();
        const GstState target = m_loop == Loop::Undecided ? GST_STATE_PAUSED : GST_STATE_PLAYING;
        if (gst_element_set_state(m_playbin, target) == GST_STATE_CHANGE_FAILURE)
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
        g_signal_handlers_disconnect_by_data(m_playbin, this);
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
        case GST_MESSAGE_ASYNC_DONE:
        case GST_MESSAGE_SEGMENT_DONE:
            if (GST_MESSAGE_SRC(message) != GST_OBJECT(worker->m_playbin))
                break;
            [[fallthrough]];
        case GST_MESSAGE_ERROR:
        case GST_MESSAGE_EOS: {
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
        case GST_MESSAGE_ASYNC_DONE:
            if (m_loop == Loop::Undecided) {
                chooseLoop();
                if (gst_element_set_state(m_playbin, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE)
                    fail();
            }
            break;
        case GST_MESSAGE_SEGMENT_DONE:
            if (m_loop == Loop::Segment) {
                // A file whose length was not known may turn out too short.
                GstFormat format = GST_FORMAT_UNDEFINED;
                gint64 end = -1;
                gst_message_parse_segment_done(message, &format, &end);
                if (format == GST_FORMAT_TIME && end >= 0 && GstClockTime(end) < kShortestLoop)
                    fail();
                else
                    seekToStart(kNextSeek);
            }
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

    // Modules loop in their decoder, MIDI by queueing, whatever can seek by
    // segment seeks; and what cannot, or is too short to be music, starts
    // again from READY. playbin's queueing of the same file is kept to MIDI:
    // with modules OpenMPT never starts the second copy.
    void chooseLoop()
    {
        gint64 duration = -1;
        if (!gst_element_query_duration(m_playbin, GST_FORMAT_TIME, &duration))
            duration = -1;
        m_length = duration >= 0 ? GstClockTime(duration) : GST_CLOCK_TIME_NONE;
        const bool tooShort = m_length != GST_CLOCK_TIME_NONE && m_length < kShortestLoop;
        m_loop = Loop::Restart;
        if (m_decoderLoops) {
            m_loop = Loop::Decoder;
        } else if (m_midi) {
            if (queuesNextCopy())
                m_loop = Loop::Queue;
        } else if (!tooShort && canSeek() && seekToStart(kFirstSeek)) {
            m_loop = Loop::Segment;
        }
    }

    bool canSeek() const
    {
        GstQuery *query = gst_query_new_seeking(GST_FORMAT_TIME);
        gboolean seekable = FALSE;
        if (gst_element_query(m_playbin, query))
            gst_query_parse_seeking(query, nullptr, &seekable, nullptr, nullptr);
        gst_query_unref(query);
        return seekable;
    }

    // The segment ends where the track does: an MP3 decoder drops the
    // encoder's padding, but the parser would still count it into the next
    // copy's start, a silence of tens of milliseconds at every seam. Without
    // a known length the segment runs to the end of the file.
    bool seekToStart(GstSeekFlags flags)
    {
        const bool ends = m_length != GST_CLOCK_TIME_NONE;
        return gst_element_seek(m_playbin, 1.0, GST_FORMAT_TIME, flags, GST_SEEK_TYPE_SET, 0,
                                ends ? GST_SEEK_TYPE_SET : GST_SEEK_TYPE_NONE,
                                ends ? gint64(m_length) : -1);
    }

    // The ways above join the copies; when the file ends after all, it is
    // played anew from READY.
    void startAgain()
    {
        if (m_sinceStart.elapsed() < kShortestLoopMs) {
            fail();
            return;
        }
        if (m_loop == Loop::Undecided)
            m_loop = Loop::Restart;
        gst_element_set_state(m_playbin, GST_STATE_READY);
        ++m_generation;
        start();
    }

    // On a streaming thread, or this one, as playbin makes each element.
    static void setUpElement(GstElement *, GstElement *element, gpointer data)
    {
        auto *worker = static_cast<PlaybinWorker *>(data);
        if (madeBy(element, "openmptdec")) {
            // Forever, and steady: the song goes on from its end into its
            // start (or the restart position the module names), its notes
            // and echoes ringing on across the join.
            g_object_set(element, "num-loops", -1, nullptr);
            worker->m_decoderLoops = true;
        } else if (madeBy(element, "midiparse")) {
            if (GstPad *output = gst_element_get_static_pad(element, "src")) {
                gst_pad_add_probe(output,
                                  GstPadProbeType(GST_PAD_PROBE_TYPE_QUERY_UPSTREAM
                                                  | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                                  watchMidiParser, worker, nullptr);
                gst_object_unref(output);
            }
            worker->m_midi = true;
        } else if (madeBy(element, "fluiddec")) {
            if (GstPad *output = gst_element_get_static_pad(element, "src")) {
                gst_pad_add_probe(output, GST_PAD_PROBE_TYPE_BUFFER, evenMidiLevel, new MidiLevel,
                                  [](gpointer level) { delete static_cast<MidiLevel *>(level); });
                gst_object_unref(output);
            }
        }
    }

    // On a streaming thread, at the MIDI parser's output. The song's length
    // comes with its segment, before its first note and long before playbin
    // asks for the next copy.
    //
    // The parser answers a duration or position question in any format with
    // a time, which GStreamer reports on the terminal as a critical error;
    // playbin asks in bytes as it queues each copy. Such questions are
    // turned away before they reach it.
    static GstPadProbeReturn watchMidiParser(GstPad *, GstPadProbeInfo *info, gpointer data)
    {
        if (info->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
            GstEvent *event = GST_PAD_PROBE_INFO_EVENT(info);
            if (GST_EVENT_TYPE(event) == GST_EVENT_SEGMENT) {
                const GstSegment *segment = nullptr;
                gst_event_parse_segment(event, &segment);
                static_cast<PlaybinWorker *>(data)->m_songLength = segment->duration;
            }
            return GST_PAD_PROBE_OK;
        }
        GstQuery *query = GST_PAD_PROBE_INFO_QUERY(info);
        GstFormat format = GST_FORMAT_TIME;
        if (GST_QUERY_TYPE(query) == GST_QUERY_DURATION)
            gst_query_parse_duration(query, &format, nullptr);
        else if (GST_QUERY_TYPE(query) == GST_QUERY_POSITION)
            gst_query_parse_position(query, &format, nullptr);
        return format == GST_FORMAT_TIME ? GST_PAD_PROBE_OK : GST_PAD_PROBE_DROP;
    }

    // On a streaming thread, at FluidSynth's output: samples of 32-bit float,
    // the only kind it makes.
    static GstPadProbeReturn evenMidiLevel(GstPad *pad, GstPadProbeInfo *info, gpointer data)
    {
        GstCaps *caps = gst_pad_get_current_caps(pad);
        const bool floats =
            caps && gst_caps_get_size(caps) > 0
            && g_strcmp0(gst_structure_get_string(gst_caps_get_structure(caps, 0), "format"),
                         G_BYTE_ORDER == G_LITTLE_ENDIAN ? "F32LE" : "F32BE")
                   == 0;
        if (caps)
            gst_caps_unref(caps);
        if (!floats)
            return GST_PAD_PROBE_OK;
        GstBuffer *buffer = gst_buffer_make_writable(GST_PAD_PROBE_INFO_BUFFER(info));
        GST_PAD_PROBE_INFO_DATA(info) = buffer;
        GstMapInfo map;
        if (!gst_buffer_map(buffer, &map, GST_MAP_READWRITE))
            return GST_PAD_PROBE_OK;
        const double seconds = GST_BUFFER_DURATION_IS_VALID(buffer)
                                   ? double(GST_BUFFER_DURATION(buffer)) / GST_SECOND
                                   : 0;
        static_cast<MidiLevel *>(data)->apply(reinterpret_cast<float *>(map.data),
                                              map.size / sizeof(float), seconds);
        gst_buffer_unmap(buffer, &map);
        return GST_PAD_PROBE_OK;
    }

    // A song of no length would be queued again and again at once.
    bool queuesNextCopy() const
    {
        const GstClockTime length = m_songLength;
        return m_midi && length != GST_CLOCK_TIME_NONE && length >= kShortestLoop;
    }

    // On a streaming thread, as the file playing has been read whole, which
    // for a short file may be before it plays at all.
    static void queueNextCopy(GstElement *playbin, gpointer data)
    {
        if (!static_cast<PlaybinWorker *>(data)->queuesNextCopy())
            return;
        gchar *uri = nullptr;
        g_object_get(playbin, "current-uri", &uri, nullptr);
        g_object_set(playbin, "uri", uri, nullptr);
        g_free(uri);
    }

    // On a streaming thread, as the output is handed each piece of sound:
    // where the unbroken stretch of sound began and how far it goes, on the
    // pipeline's running time, on which the copies of a track joined without
    // a break follow each other exactly. A flush (the first seek, a stop)
    // starts the count again.
    static GstPadProbeReturn followSound(GstPad *pad, GstPadProbeInfo *info, gpointer data)
    {
        auto *shared = static_cast<PlaybinSoundPlayer::Shared *>(data);
        if (info->type & GST_PAD_PROBE_TYPE_EVENT_FLUSH) {
            if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_FLUSH_STOP) {
                QMutexLocker lock(&shared->mutex);
                shared->heardFrom = shared->heardUntil = GST_CLOCK_TIME_NONE;
            }
            return GST_PAD_PROBE_OK;
        }
        GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
        GstEvent *segmentEvent = gst_pad_get_sticky_event(pad, GST_EVENT_SEGMENT, 0);
        if (!segmentEvent || !GST_BUFFER_PTS_IS_VALID(buffer)) {
            if (segmentEvent)
                gst_event_unref(segmentEvent);
            return GST_PAD_PROBE_OK;
        }
        const GstSegment *segment = nullptr;
        gst_event_parse_segment(segmentEvent, &segment);
        const GstClockTime from =
            gst_segment_to_running_time(segment, GST_FORMAT_TIME, GST_BUFFER_PTS(buffer));
        gst_event_unref(segmentEvent);
        if (from == GST_CLOCK_TIME_NONE)
            return GST_PAD_PROBE_OK;
        const GstClockTime until =
            from + (GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 0);

        QMutexLocker lock(&shared->mutex);
        Status &status = shared->status;
        const bool joins = shared->heardUntil != GST_CLOCK_TIME_NONE
                           && from + kLongestJoin >= shared->heardUntil
                           && from <= shared->heardUntil + kLongestJoin;
        if (!joins) {
            if (shared->heardUntil != GST_CLOCK_TIME_NONE)
                ++status.breaks;
            shared->heardFrom = from;
        }
        shared->heardUntil = until;
        status.unbrokenMs = qint64((until - shared->heardFrom) / GST_MSECOND);
        return GST_PAD_PROBE_OK;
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
    QElapsedTimer m_sinceStart;
    Loop m_loop = Loop::Undecided;
    GstClockTime m_length = GST_CLOCK_TIME_NONE; // of the track, where known
    // Set on GStreamer's threads as the elements are made and start.
    std::atomic<bool> m_midi{false};
    std::atomic<GstClockTime> m_songLength{GST_CLOCK_TIME_NONE};
    std::atomic<bool> m_decoderLoops{false};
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
