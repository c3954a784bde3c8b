// Music through Qt Multimedia on a thread of its own, and the invisible control that drives it.
#include "mediaplayer.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <atomic>

namespace platform {

namespace {

SoundPlayerFactory &factory()
{
    static SoundPlayerFactory fake;
    return fake;
}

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
        if (m_player && m_failed) {
            // Qt's player blocks on any new source after an error and keeps
            // the error; a fresh one is both quicker and clean.
            dropPlayer();
        } else if (m_player) {
            m_player->setSource(QUrl());
        }
        m_failed = false;
        m_lastPosition = 0;
        update([&](Status &status) { status = Status{.path = path}; });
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
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this] { showPlaying(); });
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, [this] { showPlaying(); });
        connect(m_player, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
            if (position < m_lastPosition)
                update([](Status &status) { ++status.restarts; });
            m_lastPosition = position;
        });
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

void setSoundPlayerFactory(SoundPlayerFactory fake)
{
    factory() = std::move(fake);
}

QString findInWorkingDirectory(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')))
        return {};
    const QDir here = QDir::current();
    if (QFileInfo(here, fileName).isFile())
        return here.absoluteFilePath(fileName);
    const QStringList names =
        here.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return here.absoluteFilePath(name);
    return {};
}

MediaPlayerControl::MediaPlayerControl(const QString &fileName, QWidget *parent)
    : QWidget(parent), m_pending(fileName)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // The sound starts once the window has had its first chance to appear;
    // starting the backend first would hold the window back.
    QTimer::singleShot(0, this, [this] {
        m_started = true;
        if (!m_pending.isEmpty())
            setFileName(m_pending);
    });
}

MediaPlayerControl::~MediaPlayerControl() = default;

void MediaPlayerControl::setFileName(const QString &fileName)
{
    m_pending = fileName;
    if (!m_started)
        return;
    if (!m_player && fileName.isEmpty())
        return;
    ensurePlayer();
    if (m_player)
        m_player->play(fileName);
}

void MediaPlayerControl::ensurePlayer()
{
    if (m_player)
        return;
    m_player = factory() ? factory()() : std::make_unique<MultimediaSoundPlayer>();
}

} // namespace platform
