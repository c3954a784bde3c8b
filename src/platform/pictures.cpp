// Resource pictures; raster ones carry @2x variants that Qt picks by itself.
#include "pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

namespace platform {

namespace {
qreal screenRatio()
{
    return qApp ? qApp->devicePixelRatio() : 1.0;
}

// QPixmap does not look for the @2x file by itself; QIcon would, but a
// picture control wants the image's natural size.
QPixmap rasterPicture(const QString &path)
{
    if (screenRatio() > 1.0) {
        const int dot = path.lastIndexOf(QLatin1Char('.'));
        QPixmap sharp(path.left(dot) + QLatin1String("@2x") + path.mid(dot));
        if (!sharp.isNull()) {
            sharp.setDevicePixelRatio(2.0);
            return sharp;
        }
    }
    return QPixmap(path);
}

QPixmap drawPicture(const QString &path)
{
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return rasterPicture(path);
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const qreal ratio = screenRatio();
    QPixmap pixmap(renderer.defaultSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    return pixmap;
}
} // namespace

// Each picture is drawn once per screen ratio: forty arrow buttons share six
// arrows, and every drawing costs the window's first frame.
QPixmap picture(const QString &path)
{
    const QString key = path + QLatin1Char('@') + QString::number(screenRatio());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = drawPicture(path);
    if (!pixmap.isNull())
        QPixmapCache::insert(key, pixmap);
    return pixmap;
}

void copyPicture(const QLabel *from, QLabel *to)
{
    to->setPixmap(from->pixmap());
    // Unstretched, the receiving picture takes the image's own size from its
    // corner, its border (if it has one) around the image.
    if (!to->hasScaledContents() && !to->pixmap().isNull()) {
        const int border = 2 * to->frameWidth();
        to->resize(to->pixmap().deviceIndependentSize().toSize() + QSize(border, border));
    }
}

QIcon pictureIcon(const QString &path)
{
    // An icon of its own per button would parse the drawing again at the first paint.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QIcon(picture(path));
    return QIcon(path);
}

QIcon programIcon()
{
    QIcon icon(QStringLiteral(":/icons/ruk.svg"));
    icon.addFile(QStringLiteral(":/icons/ruk-48.png"), QSize(48, 48));
    return icon;
}

} // namespace platform
