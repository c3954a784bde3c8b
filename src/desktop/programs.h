// Starting another program by its command line, without waiting for it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// Starts a command line written for Windows, as the launcher's buttons and the
// About window's tool are ("Notepad", "sndvol32.exe"), on Linux:
//  - The line is split into a program and its arguments (double quotes group
//    blanks, three quotes make one literal quote) and never handed to a shell,
//    so ; | $() and the like are plain characters of an argument.
//  - A program named with a folder is started only as given.
//  - A bare name is looked up on PATH: first exactly as given, then without
//    a ".exe" or ".com" ending, then that in lower case, so "Notepad",
//    "notepad.exe" and "NOTEPAD" all find a program called "notepad".
//  - If none of these is installed, a short table of desktop programs that
//    do the same job is tried (a text editor for "Notepad", a volume mixer
//    for "sndvol32.exe", ...); the first installed one is started, with the
//    command line's own arguments after its own.
// The program gets the environment the player started the game with, without
// the variables the game set for itself (ownenvironment.h).
// Returns at once; false when nothing was started.
bool startProgram(const QString &commandLine);

// The full path of an installed program, or empty when there is none.
QString findProgram(const QString &name);

// What replaces a Windows program that a command line names, none of which
// is installed on Linux, each as a program followed by its arguments, in order of preference.
// Empty for names the table does not know.
QList<QStringList> programAlternatives(const QString &name);

// Desktop programs that show what the computer is made of, in order of
// preference: they stand in for the Windows information tool that the About
// window's "System Info..." button starts.
QStringList systemInformationTools();
// The first of them that is installed, by its name; empty when none is.
QString installedSystemInformationTool();

// Makes a single program of a path or name that may hold blanks or quotes,
// so the split in startProgram gives it back unchanged.
QString quotedProgram(const QString &path);

// Tests see the command lines instead of programs starting. An empty
// starter brings the real one back.
using ProgramStarter = std::function<bool(const QString &commandLine)>;
void setProgramStarter(ProgramStarter starter);

// Finer seams beneath the command line, for tests of the rules above: which
// programs count as installed (name or path in, full path or empty out) and
// what is started. Empty functions bring the real ones back.
using ProgramFinder = std::function<QString(const QString &nameOrPath)>;
void setProgramFinder(ProgramFinder finder);
using DetachedStarter = std::function<bool(const QString &program, const QStringList &arguments)>;
void setDetachedStarter(DetachedStarter starter);

} // namespace platform
