// Starting another program by its command line, without waiting for it.
#pragma once

#include <QString>
#include <functional>

namespace platform {

// The program is looked up on PATH when named without a folder. Returns
// false when nothing could be started.
bool startProgram(const QString &commandLine);

// Tests see the command lines instead of programs starting. An empty
// starter brings the real one back.
using ProgramStarter = std::function<bool(const QString &commandLine)>;
void setProgramStarter(ProgramStarter starter);

} // namespace platform
