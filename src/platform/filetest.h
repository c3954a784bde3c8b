// The file test: does a file exist at a path, and what is its name.
#pragma once

#include <QString>

namespace platform {

// The file's name without its folder when a file (not a folder) exists at
// the path, else empty text.
QString fileTest(const QString &path);

} // namespace platform
