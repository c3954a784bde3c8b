// The window registry: every window of the game, shown by its name.
#pragma once

#include "board/board.h"
#include "platform/mediaplayer.h"

#include <QString>
#include <optional>
#include <vector>

namespace ruk {

// The main window's name, kept here until the main window has a constant of its own.
inline const QString mainWindowName = QStringLiteral("Form1");

void registerGameWindows();

// Every window's name, for checks that each one has a window behind it.
const std::vector<QString> &allWindowNames();

// What other windows use of the main window without knowing it: nothing
// while there is no main window. The save and load dialogs read and write
// its board, the name window files its score, the music window plays on its player.
const Board *mainBoard();
void setMainBoard(const Board &board);
std::optional<QString> mainScore();
platform::MediaPlayerControl *mainMusicPlayer();

} // namespace ruk
