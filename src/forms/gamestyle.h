// The one look of every window: Fusion, with the focus shown as plainly as on the old desktop.
#pragma once

#include <QStyle>

namespace platform {

// A new style for QApplication::setStyle, which takes it over.
QStyle *createGameStyle();

// Before the application object: no desktop theme plugin, since the game draws
// every window, message and tip itself. A theme the player names in
// QT_QPA_PLATFORMTHEME is still loaded, and Qt then behaves as it always does.
void keepDesktopThemeOut();

// After the application object: the game's style, its colours, and its font
// in message boxes and tips, the two things Qt would otherwise dress in the
// desktop's.
void useGameLook();

} // namespace platform
