// Starting another program by its command line, without waiting for it.
#pragma once

#include <QString>

namespace platform {

// The program is looked up on PATH when named without a folder. Returns
// false when nothing could be started.
bool startProgram(const QString &commandLine);

} // namespace platform
