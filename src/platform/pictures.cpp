// Resource pictures; raster ones carry @2x variants that Qt picks by itself.
#include "pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {

QPixmap picture(const QString &path)
{
    if (!path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return QPixmap(path);
    QSvgRenderer renderer(path);
    if (!renderer.isValid())
        return {};
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(renderer.defaultSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter, QRectF(QPointF(0, 0), renderer.defaultSize()));
    return pixmap;
}

QIcon pictureIcon(const QString &path)
{
    return QIcon(path);
}

QIcon programIcon()
{
    QIcon icon(QStringLiteral(":/icons/ruk.svg"));
    icon.addFile(QStringLiteral(":/icons/ruk-48.png"), QSize(48, 48));
    return icon;
}

} // namespace platform
