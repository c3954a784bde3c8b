// Pictures and icons from the program's resources.
#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace platform {

// Loads a resource picture; SVGs are drawn at the screen's pixel ratio.
QPixmap picture(const QString &path);
QIcon pictureIcon(const QString &path);
// Gives a picture control of one window the image of another's.
void copyPicture(const QLabel *from, QLabel *to);
QIcon programIcon();

} // namespace platform
