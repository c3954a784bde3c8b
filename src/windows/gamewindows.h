// Registers every window of the game with the window manager.
#pragma once

namespace ruk {

void registerGameWindows();

} // namespace ruk
