// The game's own environment variables, recorded in one table so that started programs can be spared them.
#include "ownenvironment.h"

#include <QHash>
#include <cstring>

namespace platform {

namespace {
struct OwnVariable {
    const char *name;
    // What setOwnEnvironment sets; null for those the music module sets itself.
    const char *valueAtStart;
};

// Entries with a null valueAtStart are never set by setOwnEnvironment, yet ownVariables still
// lists them, so playerEnvironment also restores or strips them for started programs.
constexpr OwnVariable kOwnVariables[] = {
    {"QT_XCB_NO_MITSHM", "1"},
    {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none"},
    {"ALSOFT_LOGLEVEL", nullptr},
    {"PIPEWIRE_DEBUG", nullptr},
};

// The recorded flag tells apart "setOwnEnvironment never ran" from "ran, and the player had set
// none of the variables".
struct PlayerValues {
    bool recorded = false;
    // Only the variables the player set, empty ones included.
    QHash<QString, QString> values;
};

PlayerValues &playerValues()
{
    static PlayerValues values;
    return values;
}

// Holds the handler that was installed before keepOwnNoticesOut; every message other than the two
// Wayland notices is passed on to it.
QtMessageHandler nextHandler = nullptr;

void keepOwnNoticesOut(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!isOwnSettingNotice(type, context.category, message))
        nextHandler(type, context, message);
}
} // namespace

QStringList ownVariables()
{
    QStringList names;
    for (const OwnVariable &variable : kOwnVariables)
        names.append(QString::fromLatin1(variable.name));
    return names;
}

void setOwnEnvironment()
{
    PlayerValues &player = playerValues();
    // Recording happens once: a second call would otherwise take the game's own values for the
    // player's.
    if (player.recorded)
        return;
    player.recorded = true;
    for (const OwnVariable &variable : kOwnVariables) {
        // A value the player set, even an empty one, is kept as the player's and the game's value
        // is not applied.
        if (qEnvironmentVariableIsSet(variable.name)) {
            player.values.insert(QString::fromLatin1(variable.name), qEnvironmentVariable(variable.name));
            continue;
        }
        if (!variable.valueAtStart)
            continue;
        qputenv(variable.name, variable.valueAtStart);
        // The filter goes in only when the game itself chose "none", since only then are the two
        // notices the game's doing.
        if (std::strcmp(variable.name, "QT_WAYLAND_CLIENT_BUFFER_INTEGRATION") == 0)
            nextHandler = qInstallMessageHandler(keepOwnNoticesOut);
    }
}

QProcessEnvironment playerEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const PlayerValues &player = playerValues();
    if (!player.recorded)
        return environment;
    // Each own variable either gets back the player's value or is removed: QT_XCB_NO_MITSHM unset
    // by the player but set to 1 by the game is dropped, while ALSOFT_LOGLEVEL=3 from the player
    // is passed on as 3.
    for (const QString &name : ownVariables()) {
        if (player.values.contains(name))
            environment.insert(name, player.values.value(name));
        else
            environment.remove(name);
    }
    return environment;
}

bool isOwnSettingNotice(QtMsgType type, const char *category, const QString &message)
{
    // A null category never matches, and neither does any type other than a warning.
    if (type != QtWarningMsg || !category || std::strcmp(category, "qt.qpa.wayland") != 0)
        return false;
    return message == QLatin1String("Failed to load client buffer integration: \"none\"")
        || message.startsWith(QLatin1String("Available client buffer integrations: "));
}

} // namespace platform
