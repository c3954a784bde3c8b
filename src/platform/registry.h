// Read-only lookup of named system values, standing in for a system registry.
#pragma once

#include <QString>
#include <optional>

namespace platform {

// Values live in a small read-only table the program is given at start;
// there is no system-wide store on this platform, so most lookups find nothing.
std::optional<QString> registryValue(const QString &key, const QString &valueName);
void setRegistryValue(const QString &key, const QString &valueName, const QString &value);

} // namespace platform
