// In-memory value table keyed by (key, value name).
#include "registry.h"

#include <QHash>

namespace platform {

namespace {
QHash<QString, QString> &table()
{
    static QHash<QString, QString> values;
    return values;
}

QString entry(const QString &key, const QString &valueName)
{
    return key.toLower() + QLatin1Char('\n') + valueName.toLower();
}
} // namespace

std::optional<QString> registryValue(const QString &key, const QString &valueName)
{
    const auto found = table().constFind(entry(key, valueName));
    if (found == table().cend())
        return std::nullopt;
    return *found;
}

void setRegistryValue(const QString &key, const QString &valueName, const QString &value)
{
    table().insert(entry(key, valueName), value);
}

} // namespace platform
