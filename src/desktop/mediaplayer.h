// The media player control a window plays its music through.
#pragma once

#include "musicfile.h"
#include "soundplayer.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

namespace platform {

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

} // namespace platform
