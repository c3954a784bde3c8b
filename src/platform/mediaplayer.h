// The media player control a window plays its music through.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

// What makes the sound behind a media player control. play() with an empty
// name falls silent; a name is looked up in the working directory only,
// without regard to case. A missing or unplayable file leaves it silent.
// Nothing here may block the caller.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &fileName) = 0;
};

// Tests hand in a fake so windows need no audio; an empty factory brings
// the real player back.
using SoundPlayerFactory = std::function<std::unique_ptr<SoundPlayer>()>;
void setSoundPlayerFactory(SoundPlayerFactory factory);

// The control on a window: it starts the file it is given at once and repeats
// it without end. It never draws anything; hide() and show() only change
// whether it counts as visible. Its sound ends with it.
class MediaPlayerControl : public QWidget {
    Q_OBJECT
public:
    explicit MediaPlayerControl(const QString &fileName, QWidget *parent = nullptr);
    ~MediaPlayerControl() override;

    // Empty: silence. The same name again starts the file from its beginning.
    void setFileName(const QString &fileName);

private:
    void ensurePlayer();

    std::unique_ptr<SoundPlayer> m_player;
    QString m_pending;
    bool m_started = false;
};

// The real player over Qt Multimedia. All its work happens on a thread of
// its own: the backend is slow to start, and after a bad file Qt's player
// blocks for about a second when its source is changed.
class MultimediaSoundPlayer : public SoundPlayer {
public:
    // What the player thread last saw, for tests and diagnosis.
    struct Status {
        QString path;          // the file found for the last name, else empty
        bool playing = false;  // sound is flowing (not merely "playing" after an error)
        bool failed = false;   // the file could not be played
        int restarts = 0;      // times the file ran to its end and began again
    };

    MultimediaSoundPlayer();
    ~MultimediaSoundPlayer() override;
    void play(const QString &fileName) override;
    Status status() const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    QObject *m_worker = nullptr; // lives on the player thread
};

// The file in the working directory whose name matches, case aside; an
// exact match wins. Empty when there is none or the name holds a folder.
QString findInWorkingDirectory(const QString &fileName);

} // namespace platform
