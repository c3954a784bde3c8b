// Where a track named by a window is found.
#pragma once

#include <QString>

namespace platform {

// The file in the working directory whose name matches, case aside; an
// exact match wins. Empty when there is none or the name holds a folder.
QString findInWorkingDirectory(const QString &fileName);

} // namespace platform
