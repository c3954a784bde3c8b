// The file test on the local file system.
#include "filetest.h"

#include <QFileInfo>

namespace platform {

QString fileTest(const QString &path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    return file.isFile() ? file.fileName() : QString();
}

} // namespace platform
