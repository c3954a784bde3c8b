// A small read-only store of typed named values under keys, standing in for a system registry.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users };

// Value types by the numbers the old registry gave them.
inline constexpr quint32 kRegistryString = 1;
inline constexpr quint32 kRegistryBinary = 3;
inline constexpr quint32 kRegistryDoubleWord = 4;

// Rights asked for when a key is opened, one bit each.
inline constexpr quint32 kKeyQueryValue = 0x0001;
inline constexpr quint32 kKeySetValue = 0x0002;
inline constexpr quint32 kKeyCreateSubKey = 0x0004;
inline constexpr quint32 kKeyListSubKeys = 0x0008;
inline constexpr quint32 kKeyNotify = 0x0010;
inline constexpr quint32 kKeyCreateLink = 0x0020;
inline constexpr quint32 kKeyReadSecurity = 0x20000;
inline constexpr quint32 kKeyAllRights = 0xF003F;

// Results; 0 is success.
inline constexpr long kRegistryOk = 0;
inline constexpr long kRegistryNotFound = 2;
inline constexpr long kRegistryAccessDenied = 5;
inline constexpr long kRegistryBadKey = 6;
inline constexpr long kRegistryMoreData = 234;

using RegistryKey = quint32; // 0 is no key

// Opens a key path (folders split by "\", any letter case) under a root.
// Fails when the key does not exist or does not grant every right asked for.
long openRegistryKey(RegistryRoot root, const QString &path, quint32 rights, RegistryKey *key);
// Reads one value into data, which holds *size bytes. On success *type is
// the value's type and *size the number of bytes written. A value larger
// than the buffer gives kRegistryMoreData and the size it needs.
long queryRegistryValue(RegistryKey key, const QString &valueName, quint32 *type, char *data,
                        quint32 *size);
long closeRegistryKey(RegistryKey key);

struct RegistryValue {
    quint32 type = kRegistryString;
    QByteArray data;

    // Text in the system's encoding (UTF-8), with its ending zero byte.
    static RegistryValue text(const QString &text);
    // Four bytes, the lowest first.
    static RegistryValue doubleWord(quint32 number);
};

// The store behind the functions above. It starts with what this system
// offers (see addSystemValues); tests clear it and fill it themselves.
class Registry {
public:
    static Registry &instance();

    // Forgets every key and value, the system's own too.
    void clear();
    // Each of these creates the key when it is missing.
    void setValue(RegistryRoot root, const QString &keyPath, const QString &valueName,
                  const RegistryValue &value);
    // A value worked out afresh at each read; nullopt: the value is absent.
    using LiveValue = std::function<std::optional<RegistryValue>()>;
    void setLiveValue(RegistryRoot root, const QString &keyPath, const QString &valueName,
                      LiveValue value);
    // The rights a key grants; all of them unless set.
    void setKeyRights(RegistryRoot root, const QString &keyPath, quint32 rights);

    // The game asks the registry for the system information tool. Here its
    // "PATH" holds the command of an installed desktop tool that shows what
    // the computer is made of, looked up at each read, and is absent when
    // none is installed.
    void addSystemValues();

private:
    friend long openRegistryKey(RegistryRoot, const QString &, quint32, RegistryKey *);
    friend long queryRegistryValue(RegistryKey, const QString &, quint32 *, char *, quint32 *);
    friend long closeRegistryKey(RegistryKey);

    struct Key {
        quint32 rights = kKeyAllRights;
        QHash<QString, LiveValue> values; // by lower-case name
    };
    Registry();
    static QString keyId(RegistryRoot root, const QString &path);
    Key &key(RegistryRoot root, const QString &path);

    QHash<QString, Key> m_keys;
    QHash<RegistryKey, QString> m_open; // handle to key id
    RegistryKey m_nextHandle = 1;
};

// Desktop programs that show the computer's system information, in order of
// preference: the first installed one stands in for the old system's tool.
QStringList systemInformationTools();

} // namespace platform
