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

// Keeps the file name and plays nothing: the player for machines without sound.
class SilentMediaPlayer : public MediaPlayer {
public:
    void setFileName(const QString &path) override { m_fileName = path; }
    QString fileName() const override { return m_fileName; }
    void stop() override {}

private:
    QString m_fileName;
};

} // namespace platform
