// What makes the sound behind a media player control; the sound module implements it.
#pragma once

#include <QString>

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

} // namespace platform
