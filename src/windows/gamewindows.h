// Registers every window of the game with the window manager.
#pragma once

#include <QString>
#include <vector>

namespace ruk {

void registerGameWindows();

namespace window {
// Every window's name, for checks that each one has a window behind it.
const std::vector<QString> &all();
} // namespace window

} // namespace ruk
