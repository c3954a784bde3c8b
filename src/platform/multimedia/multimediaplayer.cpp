// The real music player: Qt Multimedia on a thread of its own, built as a module loaded on first use.
#include "multimediaplayer.h"

#include "platform/multimedia/soundoutput.h"
#include "platform/musicfile.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <cstdio>

namespace platform {

namespace {

// One thread for all players: a player that goes away hands its clean-up to
// it and nothing waits, even when the backend takes its time.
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
        // Qt's ffmpeg backend crashes where there is no sound device, so
        // the player never picks it up from the environment.
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        quietSoundLibraries();
        playerThread = new QThread;
        playerThread->setObjectName(QStringLiteral("music"));
        playerThread->start();
        qAddPostRoutine(stopPlayerThread);
    }
    return playerThread;
}

} // namespace

struct MultimediaSoundPlayer::Shared {
    mutable QMutex mutex;
    Status status;
    // Only the newest request counts; older ones still queued are passed over.
    std::atomic<quint64> latest{0};
};

namespace {

using Status = MultimediaSoundPlayer::Status;

class PlayerWorker : public QObject {
public:
    explicit PlayerWorker(std::shared_ptr<MultimediaSoundPlayer::Shared> shared)
        : m_shared(std::move(shared))
    {
    }

    ~PlayerWorker() override { dropPlayer(); }

    void play(const QString &fileName, quint64 request)
    {
        if (request != m_shared->latest.load())
            return;
        const QString path = findInWorkingDirectory(fileName);
        // The new state shows whole before the old source stops: stopping
        // reports "not playing" at once, and a reader must not pair that
        // with the old file.
        update([&](Status &status) { status = Status{.path = path}; });
        if (m_player && m_failed) {
            // Qt's player blocks on any new source after an error and keeps
            // the error; a fresh one is both quicker and clean.
            dropPlayer();
        } else if (m_player) {
            m_player->setSource(QUrl());
        }
        m_failed = false;
        m_lastPosition = 0;
        if (path.isEmpty())
            return;
        if (!m_player)
            createPlayer();
        m_player->setSource(QUrl::fromLocalFile(path));
        m_player->play();
    }

private:
    template <class Change>
    void update(Change change)
    {
        QMutexLocker lock(&m_shared->mutex);
        change(m_shared->status);
    }

    void createPlayer()
    {
        chooseSoundOutput();
        m_player = new QMediaPlayer(this);
        // Without an audio output the backend reports a stream error and plays nothing.
        m_player->setAudioOutput(new QAudioOutput(m_player));
        m_player->setLoops(QMediaPlayer::Infinite);
        connect(m_player, &QMediaPlayer::errorOccurred, this,
                [this](QMediaPlayer::Error error) {
                    if (error == QMediaPlayer::NoError)
                        return;
                    m_failed = true;
                    update([](Status &status) {
                        status.failed = true;
                        status.playing = false;
                    });
                });
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
                [this](QMediaPlayer::MediaStatus media) {
                    showPlaying();
                    if (media == QMediaPlayer::EndOfMedia && !m_failed)
                        QMetaObject::invokeMethod(this, [this] { startAgain(); }, Qt::QueuedConnection);
                });
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] { showPlaying(); });
        connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
            if (position < m_lastPosition)
                update([](Status &status) { ++status.restarts; });
            m_lastPosition = position;
        });
    }

    // Qt loops a track by seeking back to its start, and gives up where the
    // stream says it cannot seek, as GStreamer's MIDI parser does: such a
    // track ends, and is started again here from the beginning.
    void startAgain()
    {
        if (!m_player || m_player->mediaStatus() != QMediaPlayer::EndOfMedia)
            return;
        m_player->play();
    }

    void showPlaying()
    {
        const auto media = m_player->mediaStatus();
        const bool flowing = m_player->playbackState() == QMediaPlayer::PlayingState
                             && (media == QMediaPlayer::LoadedMedia
                                 || media == QMediaPlayer::BufferingMedia
                                 || media == QMediaPlayer::BufferedMedia)
                             && !m_failed;
        update([flowing](Status &status) { status.playing = flowing; });
        if (flowing)
            reportFirstSound();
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

    void dropPlayer()
    {
        if (!m_player)
            return;
        m_player->disconnect(this);
        m_player->stop();
        delete m_player;
        m_player = nullptr;
    }

    std::shared_ptr<MultimediaSoundPlayer::Shared> m_shared;
    QMediaPlayer *m_player = nullptr;
    bool m_failed = false;
    qint64 m_lastPosition = 0;
};

} // namespace

MultimediaSoundPlayer::MultimediaSoundPlayer() : m_shared(std::make_shared<Shared>())
{
    m_worker = new PlayerWorker(m_shared);
    m_worker->moveToThread(ensurePlayerThread());
}

MultimediaSoundPlayer::~MultimediaSoundPlayer()
{
    // Queued requests are passed over, and the worker stops the sound and
    // goes as soon as the player thread gets to it.
    ++m_shared->latest;
    m_worker->deleteLater();
}

void MultimediaSoundPlayer::play(const QString &fileName)
{
    const quint64 request = ++m_shared->latest;
    auto *worker = static_cast<PlayerWorker *>(m_worker);
    QMetaObject::invokeMethod(
        worker, [worker, fileName, request] { worker->play(fileName, request); },
        Qt::QueuedConnection);
}

MultimediaSoundPlayer::Status MultimediaSoundPlayer::status() const
{
    QMutexLocker lock(&m_shared->mutex);
    return m_shared->status;
}

} // namespace platform

// The one entry point the game looks up when it loads this module.
extern "C" Q_DECL_EXPORT platform::SoundPlayer *rukCreateSoundPlayer()
{
    return new platform::MultimediaSoundPlayer;
}
