// Detached program start; the command line is split, never handed to a shell.
#include "programs.h"

#include "ownenvironment.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

namespace {
// Each seam is a function-local static; while it holds an empty function, the real lookup or start
// below is used.
ProgramStarter &starter()
{
    static ProgramStarter fake;
    return fake;
}

ProgramFinder &finder()
{
    static ProgramFinder fake;
    return fake;
}

DetachedStarter &detachedStarter()
{
    static DetachedStarter fake;
    return fake;
}

// Only '/' counts as a folder, so a name holding a backslash is still looked up on PATH.
bool hasFolder(const QString &program)
{
    return program.contains(QLatin1Char('/'));
}

// A bare name is searched on PATH; a path must be an existing executable regular file and comes
// back absolute, otherwise empty.
QString realFind(const QString &nameOrPath)
{
    if (!hasFolder(nameOrPath))
        return QStandardPaths::findExecutable(nameOrPath);
    const QFileInfo file(nameOrPath);
    return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

bool realStart(const QString &program, const QStringList &arguments)
{
    // startDetached runs the program itself with these arguments: no shell.
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // As the player started the game, not as the game set itself up.
    process.setProcessEnvironment(playerEnvironment());
    return process.startDetached();
}

// A Windows program by its bare lower-case name, without ".exe": Windows
// finds "NOTEPAD.EXE" when asked for "notepad", and the command lines rely on it.
QString baseName(const QString &program)
{
    QString base = program;
    // Both endings are checked in turn and case is kept here: "NOTEPAD.EXE" becomes "NOTEPAD";
    // lowering is left to the callers.
    for (const char *ending : {".exe", ".com"})
        if (base.endsWith(QLatin1String(ending), Qt::CaseInsensitive))
            base.chop(4);
    return base;
}

// "Notepad.exe" gives "Notepad.exe", "Notepad", "notepad"; repeats are skipped, so "notepad" alone
// gives one name, and ".exe" adds no empty name.
QStringList namesToTry(const QString &program)
{
    QStringList names{program};
    if (hasFolder(program))
        return names;
    const QString base = baseName(program);
    for (const QString &name : {base, base.toLower()})
        if (!name.isEmpty() && !names.contains(name))
            names.append(name);
    return names;
}

const QHash<QString, QList<QStringList>> &alternativesTable()
{
    // Desktop programs that do the job of the Windows programs the command
    // lines name, first preferred. Names without a sensible counterpart (the object
    // packager) are left out, so starting them simply fails.
    static const QHash<QString, QList<QStringList>> table = [] {
        // Keys are lower-case bare names, matching what programAlternatives looks up; the table is
        // built once on first use.
        const QList<QStringList> editors{{"gedit"},    {"gnome-text-editor"}, {"kate"},
                                         {"kwrite"},   {"mousepad"},          {"xed"},
                                         {"pluma"},    {"featherpad"},        {"leafpad"}};
        const QList<QStringList> fileManagers{{"nautilus"}, {"dolphin"},     {"thunar"},
                                              {"pcmanfm"},  {"pcmanfm-qt"},  {"caja"},
                                              {"nemo"}};
        QList<QStringList> wordProcessors{{"abiword"}};
        wordProcessors += editors;
        return QHash<QString, QList<QStringList>>{
            {"notepad", editors},
            {"write", wordProcessors},
            {"wordpad", wordProcessors},
            {"pbrush", {{"kolourpaint"}, {"pinta"}, {"mtpaint"}, {"gimp"}}},
            {"mspaint", {{"kolourpaint"}, {"pinta"}, {"mtpaint"}, {"gimp"}}},
            {"explorer", fileManagers},
            {"winfile", fileManagers},
            {"charmap", {{"gucharmap"}, {"kcharselect"}, {"gnome-characters"}}},
            {"regedit", {{"dconf-editor"}}},
            {"winhelp", {{"yelp"}, {"khelpcenter"}}},
            {"winhlp32", {{"yelp"}, {"khelpcenter"}}},
            {"progman", {{"xfce4-appfinder"}}},
            {"sol", {{"sol"}, {"kpat"}}},
            {"winmine", {{"gnome-mines"}, {"kmines"}}},
            {"mshearts", {{"gnome-hearts"}}},
            {"sndvol32", {{"pavucontrol"}, {"pavucontrol-qt"}, {"kmix"},
                          {"gnome-control-center", "sound"}, {"mate-volume-control"}}},
        };
    }();
    return table;
}
} // namespace

void setProgramStarter(ProgramStarter fake)
{
    starter() = std::move(fake);
}

void setProgramFinder(ProgramFinder fake)
{
    finder() = std::move(fake);
}

void setDetachedStarter(DetachedStarter fake)
{
    detachedStarter() = std::move(fake);
}

QString findProgram(const QString &name)
{
    // An empty name returns empty without asking the finder seam.
    if (name.isEmpty())
        return {};
    return finder() ? finder()(name) : realFind(name);
}

QList<QStringList> programAlternatives(const QString &name)
{
    if (hasFolder(name))
        return {};
    // "SNDVOL32.EXE" is looked up as "sndvol32"; an unknown name yields an empty list.
    return alternativesTable().value(baseName(name).toLower());
}

QStringList systemInformationTools()
{
    return {QStringLiteral("hardinfo"),           QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("plasma-systemmonitor"),
            QStringLiteral("mate-system-monitor"), QStringLiteral("ksysguard"),
            QStringLiteral("xfce4-taskmanager")};
}

QString installedSystemInformationTool()
{
    // Preference follows the order of systemInformationTools, and each lookup goes through
    // findProgram, so a finder seam applies here too.
    for (const QString &tool : systemInformationTools())
        if (!findProgram(tool).isEmpty())
            return tool;
    return {};
}

QString quotedProgram(const QString &path)
{
    QString inner = path;
    // Each quote becomes three, which the split turns back into one literal quote; the whole is
    // then wrapped in quotes, so /opt/my app becomes "/opt/my app".
    inner.replace(QLatin1String("\""), QLatin1String("\"\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

bool startProgram(const QString &commandLine)
{
    // A starter seam receives the whole line, and none of the splitting or lookup below runs.
    if (starter())
        return starter()(commandLine);
    QStringList arguments = QProcess::splitCommand(commandLine);
    // An empty or all-blank line splits into nothing and starts nothing.
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    auto start = [](const QString &found, const QStringList &args) {
        return detachedStarter() ? detachedStarter()(found, args) : realStart(found, args);
    };
    // The first name found is started and its result returned as is; if that start fails, the
    // alternatives are not tried.
    for (const QString &name : namesToTry(program))
        if (const QString found = findProgram(name); !found.isEmpty())
            return start(found, arguments);
    for (const QStringList &alternative : programAlternatives(program)) {
        // The alternatives are tried in order; the command line's arguments follow the
        // alternative's own, so "sndvol32.exe /x" with gnome-control-center gets "sound", "/x".
        if (const QString found = findProgram(alternative.front()); !found.isEmpty())
            return start(found, alternative.mid(1) + arguments);
    }
    return false;
}

} // namespace platform
