// The one look of every window: Fusion, with the focus shown as plainly as on the old desktop.
#pragma once

#include <QStyle>

namespace platform {

// A new style for QApplication::setStyle, which takes it over.
QStyle *createGameStyle();

} // namespace platform
