// The real music player: GStreamer's playbin on a thread of its own, built as a module loaded on first use.
#pragma once

#include "desktop/soundplayer.h"

#include <memory>

class QObject;

namespace platform {

// The real player over GStreamer's playbin, sound only. All its work happens
// on a thread of its own: opening an output and stopping a pipeline may take
// their time, and the window must not wait for them.
class PlaybinSoundPlayer : public SoundPlayer {
public:
    // What the player thread last saw, for tests and diagnosis.
    struct Status {
        QString path;          // the file found for the last name, else empty
        bool playing = false;  // sound is flowing (not merely asked for)
        bool failed = false;   // the file could not be played
        // How long the sound handed to the output has gone on without a
        // break, on the track's own time line (so whatever the machine's
        // load), and how often it broke since the track began: a new start
        // from READY is a break, a copy joined to the last is none.
        qint64 unbrokenMs = 0;
        int breaks = 0;
    };

    PlaybinSoundPlayer();
    ~PlaybinSoundPlayer() override;
    void play(const QString &fileName) override;
    Status status() const;

    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    QObject *m_worker = nullptr; // lives on the player thread
};

} // namespace platform
