// The variables the game sets in its own environment, and the player's environment kept for the programs it starts.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform {

// Every variable the game sets for itself, each only where the player set
// nothing (a value the player set, even an empty one, wins):
//  - QT_XCB_NO_MITSHM=1, set at start: see setOwnEnvironment.
//  - QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none, set at start: see setOwnEnvironment.
//  - ALSOFT_LOGLEVEL=0 and PIPEWIRE_DEBUG=0, set by the music module when it
//    loads, so that the sound libraries keep quiet about outputs that are missing.
// A program the game starts gets none of them: what suits a game that paints
// in software and plays through one output may not suit a launcher or a volume
// control, some of which draw with OpenGL.
QStringList ownVariables();

// Remembers the player's own values of the variables above, then sets those
// the game needs before its application object is made. Call first in main().
//  - With shared-memory images every repaint, even the credit line's blink,
//    wakes a second thread for the X server's completion event; the window is
//    small enough to send its pixels over the connection instead.
//  - Qt 6.4's Wayland plugin sets up its OpenGL buffer sharing at start, which
//    maps Mesa's EGL, its software driver and LLVM (some 50 MiB), into a game
//    that paints nothing with OpenGL. Qt then says twice that it loaded no such
//    sharing (isOwnSettingNotice); those two lines are kept off the terminal,
//    and nothing else Qt says.
void setOwnEnvironment();

// The environment as the player started the game: the game's own with each
// variable above as the player had it, or left out where the player had none.
// Before setOwnEnvironment, the game's environment as it is.
QProcessEnvironment playerEnvironment();

// True for the two lines of category qt.qpa.wayland that Qt 6.4 prints at
// every start when the buffer sharing is "none" as the game set it: that it
// failed to load it, and the list of those there are.
bool isOwnSettingNotice(QtMsgType type, const char *category, const QString &message);

} // namespace platform
