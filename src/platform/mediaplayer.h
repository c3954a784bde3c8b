// The media player the main window plays its music through.
#pragma once

#include <QString>

namespace platform {

// Plays one sound file in a loop. Failures are passed over: a file that is
// missing or unplayable leaves the player silent, and nothing waits on it.
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString &path) = 0;
    virtual QString fileName() const = 0;
    virtual void stop() = 0;
};

} // namespace platform
