// The window registry: every window of the game, shown by its name.
#pragma once

#include <QString>
#include <vector>

namespace ruk {

void registerGameWindows();

// Every window's name, for checks that each one has a window behind it.
const std::vector<QString> &allWindowNames();

} // namespace ruk
