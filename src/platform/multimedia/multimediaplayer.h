// The real music player over Qt Multimedia, built as a module of its own.
#pragma once

#include "platform/soundplayer.h"

#include <memory>

class QObject;

namespace platform {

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

} // namespace platform
