// Copies of the main window's background: the picture it handed over, while it is open.
#include "background.h"
#include "currentgame.h"
#include "forms/form.h"
#include "forms/pictures.h"
#include "forms/windowmanager.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

namespace ruk {

namespace {
QPointer<const QLabel> &mainPicture()
{
    static QPointer<const QLabel> picture;
    return picture;
}
} // namespace

void setMainBackground(const QLabel *picture)
{
    mainPicture() = picture;
}

void copyMainBackground(QLabel *to)
{
    // A main window that has been closed but not yet deleted is no longer there to copy.
    const QLabel *picture = mainPicture();
    if (picture && picture->window() == platform::WindowManager::instance().find(mainWindowName()))
        platform::copyPicture(picture, to);
}

QString backgroundName()
{
    return QCoreApplication::translate("Background", "Obrázek v pozadí");
}

QString backgroundDescription()
{
    return QCoreApplication::translate("Background",
                                       "Obrázek pozadí z hlavního okna, jen pro ozdobu.");
}

} // namespace ruk
