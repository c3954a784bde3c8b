// In-memory typed registry with open, query and close, and this system's stand-in values.
#include "registry.h"
#include "programs.h"

#include <QStringList>
#include <cstring>

namespace platform {

RegistryValue RegistryValue::text(const QString &text)
{
    // The stored bytes are the UTF-8 text plus one zero byte, so "ab" is stored as three bytes,
    // and the size a reader is given counts that zero.
    QByteArray bytes = text.toUtf8();
    bytes.append('\0');
    return {kRegistryString, bytes};
}

// Each pass takes the next eight bits from the bottom, so 0x01020304 is stored as the bytes 04 03
// 02 01.
RegistryValue RegistryValue::doubleWord(quint32 number)
{
    QByteArray bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((number >> shift) & 0xFF));
    return {kRegistryDoubleWord, bytes};
}

Registry &Registry::instance()
{
    // One store for the whole process; its constructor adds the system values the first time it is
    // used.
    static Registry registry;
    return registry;
}

Registry::Registry()
{
    addSystemValues();
}

void Registry::clear()
{
    m_keys.clear();
}

QString Registry::keyId(RegistryRoot root, const QString &path)
{
    // Keys match by root number and lower-cased path, so "Software\X" and "SOFTWARE\x" under one
    // root are one key, while the same path under another root is a different key.
    return QString::number(static_cast<int>(root)) + QLatin1Char(':') + path.toLower();
}

Registry::Key &Registry::key(RegistryRoot root, const QString &path)
{
    // operator[] creates an empty Key, with all rights, when the id is new; this is how the
    // setters create a missing key.
    return m_keys[keyId(root, path)];
}

void Registry::setValue(RegistryRoot root, const QString &keyPath, const QString &valueName,
                        const RegistryValue &value)
{
    // A fixed value becomes a live value whose function returns the copy the lambda captured here.
    setLiveValue(root, keyPath, valueName, [value] { return std::optional(value); });
}

void Registry::setLiveValue(RegistryRoot root, const QString &keyPath, const QString &valueName,
                            LiveValue value)
{
    // Value names are stored lower-cased, to match the lower-cased look-up in queryRegistryValue.
    key(root, keyPath).values.emplace(valueName.toLower(), std::move(value));
}

void Registry::setKeyRights(RegistryRoot root, const QString &keyPath, quint32 rights)
{
    key(root, keyPath).rights = rights;
}

QStringList systemInformationTools()
{
    return {QStringLiteral("hardinfo"),           QStringLiteral("kinfocenter"),
            QStringLiteral("gnome-system-monitor"), QStringLiteral("plasma-systemmonitor"),
            QStringLiteral("mate-system-monitor"), QStringLiteral("ksysguard"),
            QStringLiteral("xfce4-taskmanager")};
}

void Registry::addSystemValues()
{
    // The tool is chosen again at each read, in the order systemInformationTools gives; nullopt
    // makes the query report kRegistryNotFound.
    setLiveValue(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                 QStringLiteral("PATH"), []() -> std::optional<RegistryValue> {
                     for (const QString &tool : systemInformationTools())
                         if (!findProgram(tool).isEmpty())
                             return RegistryValue::text(tool);
                     return std::nullopt;
                 });
    // The key of the tool's folder exists, but this system keeps no
    // "MSINFO" value in it: there is no MSINFO32.EXE to find.
    key(RegistryRoot::LocalMachine, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"));
}

long openRegistryKey(RegistryRoot root, const QString &path, quint32 rights, RegistryKey *key)
{
    Registry &registry = Registry::instance();
    *key = 0;
    // The caller's key was zeroed just above, so every failure below returns with no handle.
    const QString id = Registry::keyId(root, path);
    const auto found = registry.m_keys.constFind(id);
    if (found == registry.m_keys.cend())
        return kRegistryNotFound;
    // Every bit asked for must be among the key's rights: a key that grants only kKeyQueryValue,
    // asked for kKeyQueryValue | kKeySetValue, leaves 0x0002 over and is denied.
    if ((rights & ~found->rights) != 0)
        return kRegistryAccessDenied;
    *key = registry.m_nextHandle++;
    // Each open takes the counter's next number, even for a key that is already open, and the
    // handle maps to the key's id rather than to the Key itself.
    registry.m_open.insert(*key, id);
    return kRegistryOk;
}

long queryRegistryValue(RegistryKey key, const QString &valueName, quint32 *type, char *data,
                        quint32 *size)
{
    Registry &registry = Registry::instance();
    const auto open = registry.m_open.constFind(key);
    if (open == registry.m_open.cend())
        return kRegistryBadKey;
    // The handle holds only an id, and clear() leaves open handles in place, so a key forgotten
    // after it was opened gives kRegistryNotFound, not kRegistryBadKey.
    const auto found = registry.m_keys.constFind(*open);
    if (found == registry.m_keys.cend())
        return kRegistryNotFound;
    const auto value = found->values.constFind(valueName.toLower());
    if (value == found->values.cend())
        return kRegistryNotFound;
    // The live value is computed at each query, so two queries through the same handle can give
    // different answers.
    const std::optional<RegistryValue> current = (*value)();
    if (!current)
        return kRegistryNotFound;
    const auto needed = static_cast<quint32>(current->data.size());
    // A buffer that is too small gets the needed size, and its data and type are left untouched: a
    // 6-byte value read with *size 4 returns kRegistryMoreData and sets *size to 6.
    if (needed > *size) {
        *size = needed;
        return kRegistryMoreData;
    }
    // An empty value copies nothing, but its type and its zero size are still reported.
    if (needed > 0)
        std::memcpy(data, current->data.constData(), needed);
    *type = current->type;
    *size = needed;
    return kRegistryOk;
}

long closeRegistryKey(RegistryKey key)
{
    // remove tells whether the handle was open, so a second close of the same handle gives
    // kRegistryBadKey.
    return Registry::instance().m_open.remove(key) ? kRegistryOk : kRegistryBadKey;
}

} // namespace platform
