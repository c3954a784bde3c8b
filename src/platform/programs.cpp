// Detached program start; the command line is split, never handed to a shell.
#include "programs.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

bool startProgram(const QString &commandLine)
{
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    const QString found = program.contains(QLatin1Char('/'))
                              ? program
                              : QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    return QProcess::startDetached(found, arguments);
}

} // namespace platform
