// Music files: found in the working directory, whatever the case of their names.
#include "musicfile.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString findInWorkingDirectory(const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/'))
        || fileName.contains(QLatin1Char('\\')))
        return {};
    const QDir here = QDir::current();
    if (QFileInfo(here, fileName).isFile())
        return here.absoluteFilePath(fileName);
    const QStringList names =
        here.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString &name : names)
        if (name.compare(fileName, Qt::CaseInsensitive) == 0)
            return here.absoluteFilePath(name);
    return {};
}

} // namespace platform
