// What other windows may use of the main window without its header: its name, game and music.
#pragma once

#include <QString>

namespace platform {
class MediaPlayerControl;
} // namespace platform

namespace ruk {

class Game;

// The name the main window is shown, found and made anew under.
const QString &mainWindowName();
// The game the main window shows; none while there is no main window.
Game *currentGame();
// The player the main window plays its music with; none while there is no main window.
platform::MediaPlayerControl *currentMusicPlayer();
// A count as its label shows it: plain decimal, "0", "42", "-3".
QString numberText(int value);

} // namespace ruk
