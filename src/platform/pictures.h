// Pictures and icons from the program's resources.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace platform {

// Loads a resource picture; SVGs are drawn at the screen's pixel ratio.
QPixmap picture(const QString &path);
QIcon pictureIcon(const QString &path);
QIcon programIcon();

} // namespace platform
