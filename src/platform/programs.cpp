// Detached program start; the command line is split, never handed to a shell.
#include "programs.h"

#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
ProgramStarter &starter()
{
    // One function object shared by every call; it stays empty until a test sets one, and while it
    // is empty startProgram does the real start.
    static ProgramStarter fake;
    return fake;
}
} // namespace

void setProgramStarter(ProgramStarter fake)
{
    starter() = std::move(fake);
}

bool startProgram(const QString &commandLine)
{
    // A set starter receives the whole command line, unsplit, and its answer is returned as it is.
    if (starter())
        return starter()(commandLine);
    QStringList arguments = QProcess::splitCommand(commandLine);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    // A first word that contains a slash is used as a path as it stands; otherwise an empty result
    // from the PATH search gives false.
    const QString found = program.contains(QLatin1Char('/'))
                              ? program
                              : QStandardPaths::findExecutable(program);
    if (found.isEmpty())
        return false;
    return QProcess::startDetached(found, arguments);
}

} // namespace platform
